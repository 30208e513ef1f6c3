// The table through the driver as a player meets it: a tap sends a card
// where it fits, undo walks back through draws and moves, and a new deal
// starts over, also from the win and from an auto-complete under way.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/random.h"
#include "games/puzzle/klondike/game_manager_solitaire.h"
#include "games/puzzle/klondike/rules/best_pile.h"
#include "games/puzzle/klondike/template.h"
#include "tests/support/game_scene.h"

namespace tb::test {
namespace {

const std::string kCopy = "Game 18 Klondike(Clone)";
const std::string kUndo = kCopy + "/Canvas/TableButtons/UndoButton";
const std::string kNewDeal = kCopy + "/Canvas/TableButtons/NewDealButton";

struct PileAt {
    std::string object;
    std::string component;
};

// Every pile of the table: the seven tableau piles, the four foundations, the stock and the waste.
std::vector<PileAt> allPiles() {
    std::vector<PileAt> piles;
    for (int i = 1; i <= 7; ++i) piles.push_back({kCopy + "/MainPile " + std::to_string(i), "MainPile"});
    for (int i = 1; i <= 4; ++i) piles.push_back({kCopy + "/DiscardPile " + std::to_string(i), "DiscardPile"});
    piles.push_back({kCopy + "/ClosedDrawPile", "ClosedDrawPile"});
    piles.push_back({kCopy + "/OpenDrawPile", "OpenDrawPile"});
    return piles;
}

class KlondikeTapUndoTest : public ::testing::Test {
protected:
    void SetUp() override {
        random().setSeed(4);
        game.spawn(klondikeTemplate("Game 18 Klondike"));
        manager = GameManagerSolitaire::Instance.get();
        ASSERT_NE(manager, nullptr);
    }

    Json get(const std::string& path, const std::string& component, const std::string& field) {
        return game.send({{"cmd", "get"}, {"path", path}, {"component", component}, {"field", field}})["value"];
    }
    Json managerField(const std::string& field) {
        return game.send({{"cmd", "get"}, {"component", "GameManagerSolitaire"}, {"field", field}})["value"];
    }
    Json find(const std::string& path) { return game.send({{"cmd", "find"}, {"path", path}})["object"]; }
    Vec2 screen(const std::string& path) {
        const Json at = find(path)["position"];
        return game.screenOf({at[0].get<float>(), at[1].get<float>(), at[2].get<float>()});
    }
    // The card paths of a pile, bottom first.
    std::vector<std::string> cards(const PileAt& pile) {
        std::vector<std::string> paths;
        for (const Json& card : get(pile.object, pile.component, "Cards")) paths.push_back(card["path"]);
        return paths;
    }
    std::string topCard(int tableau) {
        const std::vector<std::string> all = cards(allPiles()[static_cast<std::size_t>(tableau)]);
        return all.empty() ? "" : all.back();
    }
    // What a player sees of the table: each pile's cards by name, the side
    // each shows and where it lies.
    Json snapshot() {
        Json table = Json::array();
        for (const PileAt& pile : allPiles()) {
            Json shown = Json::array();
            for (const std::string& path : cards(pile)) {
                const Json object = find(path);
                shown.push_back({path.substr(path.rfind('/') + 1), get(path, "Card", "CurrentlyShowingSide"),
                                 object["position"]});
            }
            table.push_back(shown);
        }
        return table;
    }
    // The glide of the cards to their places.
    void settle() { game.seconds(0.2); }
    void tap(Vec2 at) {
        game.tap(at);
        settle();
    }
    void click(const std::string& path) {
        game.send({{"cmd", "click"}, {"path", path}});
        settle();
    }
    bool undoPressable() { return get(kUndo, "Button", "interactable").get<bool>(); }

    GameScene game;
    GameManagerSolitaire* manager = nullptr;
};

TEST_F(KlondikeTapUndoTest, ATapSendsAnAceHomeAndAStuckCardShakes) {
    // New deals until an ace lies on top of a tableau pile.
    int pile = -1;
    for (int deal = 0; deal < 60 && pile < 0; ++deal) {
        for (int t = 0; t < 7 && pile < 0; ++t)
            if (get(topCard(t), "Card", "value") == 1) pile = t;
        if (pile < 0) click(kNewDeal);
    }
    ASSERT_GE(pile, 0) << "no deal with an ace on top";
    const std::string ace = topCard(pile);
    // The face-down card under the ace, which the move turns up.
    const std::vector<std::string> under = cards(allPiles()[static_cast<std::size_t>(pile)]);
    const Json hidden = pile > 0 ? Json(under[static_cast<std::size_t>(pile - 1)]) : Json();
    tap(screen(ace));

    const PileAt foundation = allPiles()[7];
    const std::vector<std::string> home = cards(foundation);
    ASSERT_EQ(home.size(), 1u);
    EXPECT_EQ(home[0].substr(home[0].rfind('/')), ace.substr(ace.rfind('/')));
    EXPECT_EQ(get(foundation.object, "DiscardPile", "MyCardType"), get(home[0], "Card", "type"));
    EXPECT_EQ(find(home[0])["position"], find(foundation.object)["position"]) << "it glided onto the foundation";
    if (!hidden.is_null()) {
        EXPECT_EQ(get(hidden.get<std::string>(), "Card", "CurrentlyShowingSide"), 0) << "turned up";
    }
    EXPECT_EQ(managerField("UndoSteps"), 1);

    // The bottom card of the last pile is face down: a tap shakes it and changes nothing.
    const std::string buried = cards(allPiles()[6]).front();
    const Json before = snapshot();
    const Vec3 grip{0.0f, 0.55f, 0.0f};  // the strip of it that shows
    const Json place = find(buried)["position"];
    game.tap(screen(buried) + Vec2{0.0f, game.screenOf(grip).y - game.screenOf({}).y});
    game.step(4);
    EXPECT_NE(find(buried)["position"], place) << "it shakes";
    game.seconds(0.4);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(managerField("UndoSteps"), 1);
}

TEST_F(KlondikeTapUndoTest, UndoWalksBackThroughDrawsAndMovesToTheDeal) {
    EXPECT_FALSE(undoPressable());
    const PatienceTable dealtTable = manager->table();
    std::vector<Json> seen{snapshot()};
    // A draw, then draws until a card can move (a tap sends it) and the move; twice.
    const Vec2 stock = screen(kCopy + "/ClosedDrawPile");
    tap(stock);
    seen.push_back(snapshot());
    for (int moves = 0; moves < 2;) {
        int movable = -1;
        for (int id = 0; id < manager->table().cardCount() && movable < 0; ++id)
            if (bestPileFor(manager->table(), id) >= 0) movable = id;
        if (movable < 0) {
            tap(stock);
        } else {
            // The strip of the card that shows even when cards lie on it.
            tap(game.screenOf(manager->cardAt(movable)->transform().position() + Vec3{0.0f, 0.55f, 0.0f}));
            ++moves;
        }
        seen.push_back(snapshot());
        ASSERT_NE(seen.back(), seen[seen.size() - 2]) << "the tap changed nothing";
        ASSERT_LT(seen.size(), 40u) << "no card ever moved";
    }
    EXPECT_TRUE(undoPressable());

    for (std::size_t back = seen.size() - 1; back-- > 0;) {
        click(kUndo);
        EXPECT_EQ(snapshot(), seen[back]) << "undo back to step " << back;
    }
    EXPECT_TRUE(manager->table() == dealtTable);
    EXPECT_EQ(managerField("UndoSteps"), 0);
    game.step();
    EXPECT_FALSE(undoPressable());
    click(kUndo);  // nothing left to take back
    EXPECT_EQ(snapshot(), seen.front());
}

TEST_F(KlondikeTapUndoTest, NewDealStartsAFreshGame) {
    const Json first = snapshot();
    tap(screen(kCopy + "/ClosedDrawPile"));
    click(kNewDeal);
    const Json fresh = snapshot();
    EXPECT_NE(fresh, first) << "shuffled anew";
    for (int t = 0; t < 7; ++t) {
        ASSERT_EQ(fresh[t].size(), static_cast<std::size_t>(t + 1));
        for (int i = 0; i <= t; ++i) EXPECT_EQ(fresh[t][i][1], i == t ? 0 : 1) << "pile " << t << " card " << i;
    }
    for (int f = 7; f < 11; ++f) EXPECT_TRUE(fresh[f].empty());
    EXPECT_EQ(fresh[11].size(), 24u);
    EXPECT_TRUE(fresh[12].empty());
    EXPECT_EQ(managerField("UndoSteps"), 0);

    // The test layout: one tap sends the club ace home and the table
    // finishes itself. A new deal midway stops that and gives the table back.
    game.send({{"cmd", "set"}, {"component", "GameManagerSolitaire"}, {"field", "testMode"}, {"value", true}});
    click(kNewDeal);
    tap(screen(topCard(0)));
    EXPECT_EQ(managerField("IsAutoCompleting"), true);
    click(kNewDeal);
    EXPECT_EQ(managerField("IsAutoCompleting"), false);
    EXPECT_EQ(game.send({{"cmd", "get"}, {"component", "MouseDragManager"}, {"field", "draggingEnabled"}})["value"], true);
    game.seconds(1.0);
    for (int f = 7; f < 11; ++f) EXPECT_TRUE(snapshot()[f].empty()) << "auto-complete stopped";

    // Played to the win: the panel offers the next deal in place of the buttons under the table.
    tap(screen(topCard(0)));
    game.seconds(11.0);
    EXPECT_TRUE(game.activeSelf(kCopy + "/partic"));
    EXPECT_FALSE(game.activeSelf(kCopy + "/Canvas/TableButtons"));
    click(kCopy + "/partic/WinCanvas/NewDealButton");
    EXPECT_FALSE(game.activeSelf(kCopy + "/partic"));
    EXPECT_TRUE(game.activeSelf(kCopy + "/Canvas/TableButtons"));
    EXPECT_EQ(snapshot()[0].size(), 13u);
}

}  // namespace
}  // namespace tb::test
