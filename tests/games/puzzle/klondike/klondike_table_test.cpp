// The patience table in a scene: the deal as shown, dragging and dropping
// with a finger, the stock, auto-complete to the win, and a whole game
// played through the driver.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "games/puzzle/klondike/closed_draw_pile.h"
#include "games/puzzle/klondike/discard_pile.h"
#include "games/puzzle/klondike/game_manager_solitaire.h"
#include "games/puzzle/klondike/main_pile.h"
#include "games/puzzle/klondike/mouse_drag_manager.h"
#include "games/puzzle/klondike/open_draw_pile.h"
#include "games/puzzle/klondike/template.h"
#include "tests/games/puzzle/klondike/greedy_player.h"
#include "tests/support/game_scene.h"
#include "tests/support/scene_driver.h"

namespace tb::test {
namespace {

const std::string kGame = "Game 18 Klondike";
// The spawned copy carries the template's name with (Clone) added, and the driver's paths have to
// use that name.
const std::string kCopy = kGame + "(Clone)";

class KlondikeTableTest : public ::testing::Test {
protected:
    // Spawns the game as the hub does and lets its first frame deal.
    void launch(bool testMode, std::uint64_t seed = 1) {
        random().setSeed(seed);
        scene.spawn(klondikeTemplate(kGame));
        manager = GameManagerSolitaire::Instance.get();
        ASSERT_NE(manager, nullptr);
        manager->testMode = testMode;
        scene.frame(kFrame);
    }
    // Presses a card in the strip of it that shows, carries it so that its
    // centre comes to `to`, and lets go.
    void drag(const Card& card, Vec3 to) {
        const Vec3 grip{0.0f, 0.5f, 0.0f};
        const Vec3 from = card.transform().position() + grip;
        touch(scene, TouchPhase::Began, screenOf(scene, from));
        touch(scene, TouchPhase::Moved, screenOf(scene, (from + to + grip) * 0.5f));
        touch(scene, TouchPhase::Moved, screenOf(scene, to + grip));
        touch(scene, TouchPhase::Ended, screenOf(scene, to + grip));
    }
    // Lets the cards glide to their places (and no longer: auto-complete
    // takes its next step 0.2 seconds after the last).
    void settle() { run(scene, Card::kGlideSeconds + 0.02f); }
    MainPile& tableau(int i) const { return *manager->mainPiles.at(static_cast<std::size_t>(i)); }
    DiscardPile& foundation(int i) const { return *manager->discardPiles.at(static_cast<std::size_t>(i)); }
    SceneObject* celebration() const { return manager->partic.get(); }

    Scene scene;
    // Not owned: it belongs to the spawned game in the scene, and it is null until launch has run.
    GameManagerSolitaire* manager = nullptr;
};

TEST_F(KlondikeTableTest, NewGameShowsTheDeal) {
    launch(false, 11);
    // The size is half the height of the view: 4 * 1920 / 1080 is about 7.11, which makes the view
    // 8 units wide on a 1080 by 1920 screen.
    EXPECT_FLOAT_EQ(Camera::main(scene)->orthographicSize, 4.0f * 1920.0f / 1080.0f);
    EXPECT_EQ(MainPile::allMainPiles.size(), 7u);
    EXPECT_EQ(DiscardPile::allDiscardPiles.size(), 4u);
    ASSERT_EQ(manager->cardInstances.size(), 52u);
    for (int p = 0; p < 7; ++p) {
        const MainPile& pile = tableau(p);
        // Pile p gets p + 1 cards, 28 in all, which leaves 52 - 28 = 24 for the stock.
        ASSERT_EQ(pile.Cards.size(), static_cast<std::size_t>(p + 1));
        for (std::size_t i = 0; i < pile.Cards.size(); ++i) {
            const Card& card = *pile.Cards[i];
            const bool last = i + 1 == pile.Cards.size();
            EXPECT_EQ(card.CurrentlyShowingSide, last ? CardSide::Front : CardSide::Back);
            EXPECT_EQ(card.renderer()->sprite, last ? card.sprite : manager->cardBack);
            EXPECT_EQ(card.SortingOrder(), static_cast<int>(i));
            EXPECT_NEAR(card.transform().position().y, pile.transform().position().y - 0.4f * static_cast<float>(i), 1e-4f);
            // Dealt cards all hang directly under their pile; a run that has been dragged forms a
            // chain of cards instead, as the drop test shows.
            EXPECT_EQ(card.object().parent(), &pile.object());
        }
    }
    const ClosedDrawPile& stock = *manager->closedDrawPile;
    EXPECT_EQ(stock.Cards.size(), 24u);
    for (const Handle<Card>& card : stock.Cards) EXPECT_EQ(card->CurrentlyShowingSide, CardSide::Back);
    EXPECT_TRUE(manager->openDrawPile->Cards.empty());
    for (int f = 0; f < 4; ++f) EXPECT_TRUE(foundation(f).Cards.empty());
    EXPECT_FALSE(celebration()->activeSelf());
}

TEST_F(KlondikeTableTest, StockTapsDrawFanAndRecycle) {
    launch(false, 11);
    ClosedDrawPile& stock = *manager->closedDrawPile;
    OpenDrawPile& waste = *manager->openDrawPile;
    const Vec3 stockSpot = stock.transform().position();
    const Card* first = stock.TopCard();
    tap(scene, screenOf(scene, stockSpot));
    ASSERT_EQ(waste.Cards.size(), 1u);
    EXPECT_EQ(waste.TopCard(), first);
    EXPECT_EQ(first->CurrentlyShowingSide, CardSide::Front);
    for (int i = 0; i < 3; ++i) tap(scene, screenOf(scene, stockSpot));
    settle();
    // Four on the waste: the top three fanned, only the top one draggable.
    const Vec3 spot = waste.transform().position();
    const float offsets[] = {0.0f, 0.0f, 0.4f, 0.8f};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(waste.Cards[i]->transform().position().x - spot.x, offsets[i], 1e-4f) << i;
        EXPECT_EQ(waste.Cards[i]->IsDragable(), i == 3) << i;
    }
    for (int i = 0; i < 20; ++i) tap(scene, screenOf(scene, stockSpot));
    EXPECT_TRUE(stock.Cards.empty());
    tap(scene, screenOf(scene, stockSpot));
    EXPECT_EQ(stock.Cards.size(), 24u);
    EXPECT_TRUE(waste.Cards.empty());
    EXPECT_EQ(stock.TopCard(), first);
    EXPECT_FALSE(manager->IsAutoCompleting);
}

TEST_F(KlondikeTableTest, DropsReturnOrGoToTheNearerPile) {
    launch(true);
    // Nothing takes the diamond ace in the middle of the table: it comes back.
    Card& ace = *tableau(1).TopCard();
    const Vec3 start = ace.transform().position();
    drag(ace, {0.0f, -5.5f, 0.0f});
    settle();
    EXPECT_EQ(ace.transform().position(), start);
    EXPECT_EQ(ace.SortingOrder(), 12);
    EXPECT_EQ(ace.CardPile(), &tableau(1));
    EXPECT_EQ(MouseDragManager::instance->currentlyDraggedCard.get(), nullptr);

    // The club king with its run of twelve, let go between two empty piles
    // but nearer the sixth: the whole run goes there. That drop leaves the
    // table solved, so auto-complete sends the run's ace home at once.
    Card& king = *tableau(0).Cards.front();
    const Vec3 five = tableau(4).transform().position();
    const Vec3 six = tableau(5).transform().position();
    drag(king, five * 0.35f + six * 0.65f);
    settle();
    EXPECT_TRUE(tableau(0).Cards.empty());
    ASSERT_EQ(tableau(5).Cards.size(), 12u);
    EXPECT_EQ(tableau(5).Cards.front().get(), &king);
    EXPECT_EQ(king.transform().position(), six);
    EXPECT_NEAR(tableau(5).TopCard()->transform().position().y, six.y - 11 * 0.4f, 1e-4f);
    EXPECT_EQ(tableau(5).TopCard()->object().parent(), &tableau(5).Cards[10]->object());
    EXPECT_EQ(foundation(0).Cards.size(), 1u);
    EXPECT_TRUE(manager->IsAutoCompleting);
    EXPECT_TRUE(tableau(0).boxCollider->enabled());
    EXPECT_FALSE(tableau(5).boxCollider->enabled());
}

TEST_F(KlondikeTableTest, AutoCompleteFinishesTheTableAndCelebrates) {
    launch(true);
    Card& clubAce = *tableau(0).TopCard();
    drag(clubAce, foundation(0).transform().position());
    // The drop sent the club ace home and auto-complete the diamond ace at once.
    EXPECT_TRUE(manager->IsAutoCompleting);
    EXPECT_FALSE(MouseDragManager::instance->draggingEnabled);
    EXPECT_EQ(foundation(0).MyCardType, CardType::Clubs);
    EXPECT_EQ(foundation(1).MyCardType, CardType::Diamonds);
    run(scene, 0.2f);
    EXPECT_EQ(foundation(2).MyCardType, CardType::Hearts);
    run(scene, 0.2f * 48);
    EXPECT_FALSE(celebration()->activeSelf());
    run(scene, 0.2f * 2);
    EXPECT_TRUE(DiscardPile::AllAreFull());
    EXPECT_TRUE(celebration()->activeSelf());
    EXPECT_FALSE(manager->IsAutoCompleting);
    EXPECT_EQ(foundation(3).MyCardType, CardType::Spades);

    // Pressing while dragging is off does nothing.
    Card& king = *foundation(0).TopCard();
    drag(king, tableau(0).transform().position());
    EXPECT_EQ(king.CardPile(), &foundation(0));
}

// A seeded deal played to the end with the driver's gestures by a simple
// player; auto-complete takes the last cards home and the win panel shows.
TEST_F(KlondikeTableTest, WholeGameThroughTheDriver) {
    launch(false, 15);
    SceneDriver driver(scene);
    auto pixels = [this](Vec3 world) {
        const Vec2 s = screenOf(scene, world);
        return Json::array({s.x, s.y});
    };
    auto send = [&driver](const Json& request) { return driver.ok(request); };
    test::GreedyPlayer player;
    const PatienceTable& table = manager->table();
    int plays = 0;
    for (; plays < 600 && table.endCheck() == EndCheck::Playing; ++plays) {
        const test::Play play = player.next(table);
        ASSERT_NE(play.kind, test::Play::Kind::None) << "the player is stuck after " << plays << " plays";
        if (play.kind == test::Play::Kind::Draw) {
            const Vec2 at = screenOf(scene, manager->closedDrawPile->transform().position());
            driver.tap(at);
            send({{"cmd", "step"}, {"seconds", 0.2}});
            continue;
        }
        Card& card = *manager->cardAt(play.card);
        const int top = table.topCard(play.pile);
        const Vec3 target = top >= 0 ? manager->cardAt(top)->transform().position()
                            : play.pile < PatienceTable::kTableauPiles
                                ? tableau(play.pile).transform().position()
                                : foundation(play.pile - PatienceTable::kTableauPiles).transform().position();
        const Vec3 grip{0.0f, card.CardPile() == manager->openDrawPile.get() ? 0.0f : 0.5f, 0.0f};
        send({{"cmd", "swipe"},
              {"from", pixels(card.transform().position() + grip)},
              {"to", pixels(target + grip)},
              {"seconds", 0.1}});
        send({{"cmd", "step"}, {"seconds", 0.2}});  // the card glides home
        ASSERT_EQ(table.card(play.card).pile, play.pile) << "play " << plays;
    }
    ASSERT_NE(table.endCheck(), EndCheck::Playing);
    EXPECT_EQ(send({{"cmd", "get"}, {"component", "GameManagerSolitaire"}, {"field", "IsAutoCompleting"}})["value"],
              true);
    const Json won = send({{"cmd", "wait"}, {"path", kCopy + "/partic"}, {"active", true}, {"seconds", 15}});
    EXPECT_GT(won["frames"].get<int>(), 0);
    EXPECT_EQ(send({{"cmd", "get"}, {"path", kCopy + "/DiscardPile 1"}, {"component", "DiscardPile"},
                    {"field", "AllAreFull"}})["value"],
              true);
    EXPECT_EQ(send({{"cmd", "get"}, {"component", "GameManagerSolitaire"}, {"field", "IsAutoCompleting"}})["value"],
              false);
}

}  // namespace
}  // namespace tb::test
