// Where a tapped card goes, and the way back through a game.
#include <gtest/gtest.h>

#include "engine/math/random_generator.h"
#include "games/puzzle/klondike/rules/best_pile.h"
#include "games/puzzle/klondike/rules/patience_table.h"
#include "games/puzzle/klondike/rules/table_history.h"
#include "tests/games/puzzle/klondike/rules/table_fixture.h"

namespace tb::test {
namespace {

TEST(BestPile, WhereATapSendsACard) {
    Fixture f;
    // Pile 0: a hidden card under a red ace. Piles 1 and 3: black threes.
    // Pile 2: a face-down card under a red two, which fits on either three.
    f.lay(0, 9, CardType::Clubs, CardSide::Back);
    const int ace = f.lay(0, 1, CardType::Hearts);
    f.lay(1, 3, CardType::Spades);
    const int hidden = f.lay(2, 10, CardType::Clubs, CardSide::Back);
    const int two = f.lay(2, 2, CardType::Hearts);
    f.lay(3, 3, CardType::Clubs);
    // Pile 4: a king under a black queen; piles 5 and 6 empty.
    const int king = f.lay(4, 13, CardType::Diamonds);
    const int queen = f.lay(4, 12, CardType::Spades);
    // The waste: a covered two of spades under a free red jack.
    const int coveredTwo = f.lay(kWaste, 2, CardType::Spades);
    const int jack = f.lay(kWaste, 11, CardType::Hearts);
    const int stocked = f.lay(kStock, 5, CardType::Clubs);

    EXPECT_EQ(bestPileFor(f.table, ace), F0) << "an ace goes to the first empty foundation";
    EXPECT_EQ(bestPileFor(f.table, two), 1) << "no foundation takes it yet: the leftmost three";
    f.table.move(ace, F0);
    EXPECT_EQ(bestPileFor(f.table, two), F0) << "the foundation comes before the tableau";

    struct Case {
        const char* what;
        int card;
        int pile;
    } cases[] = {
        {"a king with its run goes to the leftmost empty pile", king, 5},
        {"a black queen finds no free red king", queen, -1},
        {"the waste's top card onto the black queen", jack, 4},
        {"a face-down card does not move", hidden, -1},
        {"a covered waste card does not move", coveredTwo, -1},
        {"a stock card does not move", stocked, -1},
        {"no card at all", 99, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(bestPileFor(f.table, c.card), c.pile) << c.what;

    // From a foundation a card comes back to the tableau, never to another foundation.
    f.table.move(two, F0);
    EXPECT_EQ(bestPileFor(f.table, two), 1);
    Fixture g;
    const int homeAce = g.lay(F0, 1, CardType::Spades);
    EXPECT_EQ(bestPileFor(g.table, homeAce), -1) << "not to the empty foundation beside it";
}

TEST(BestPile, ACardCarryingOthersNeverGoesToAFoundation) {
    Fixture f;
    f.lay(F0, 1, CardType::Clubs);
    const int two = f.lay(0, 2, CardType::Clubs);
    f.lay(0, 1, CardType::Hearts);  // laid by hand on the two, so the two carries a card
    f.lay(1, 3, CardType::Hearts);
    EXPECT_EQ(bestPileFor(f.table, two), 1);
}

TEST(TableHistory, WalksBackThroughDrawsRecyclesAndMovesToTheDeal) {
    RandomGenerator rng(5);
    T table = T::withStandardDeck();
    table.deal(false, rng);
    const T dealt = table;
    TableHistory history;
    EXPECT_FALSE(history.undo(table)) << "nothing to go back to";
    EXPECT_EQ(table, dealt);

    std::vector<T> before;
    auto change = [&](auto&& what) {
        before.push_back(table);
        history.record(table);
        what();
    };
    for (int i = 0; i < 24; ++i) change([&] { table.drawFromStock(); });
    change([&] { table.drawFromStock(); });  // the recycle
    ASSERT_TRUE(table.pile(kWaste).empty());
    change([&] { table.drawFromStock(); });
    // A move that turns up the card below (the history does not judge moves).
    const int top = table.topCard(6);
    change([&] { table.move(top, 5); });
    ASSERT_EQ(table.card(table.topCard(6)).side, CardSide::Front);
    ASSERT_EQ(history.size(), before.size());

    while (!before.empty()) {
        ASSERT_TRUE(history.undo(table));
        EXPECT_EQ(table, before.back()) << "after undo " << before.size();
        before.pop_back();
    }
    EXPECT_EQ(table, dealt);
    EXPECT_TRUE(history.empty());
}

TEST(TableHistory, UndoTurnsTheUncoveredCardBackDownAndGivesTheSuitBack) {
    Fixture f;
    const int hidden = f.lay(0, 9, CardType::Clubs, CardSide::Back);
    const int ace = f.lay(0, 1, CardType::Hearts);
    TableHistory history;
    history.record(f.table);
    f.table.move(ace, F0);
    ASSERT_EQ(f.table.card(hidden).side, CardSide::Front);
    ASSERT_EQ(f.table.foundationSuit(0), CardType::Hearts);
    ASSERT_TRUE(history.undo(f.table));
    EXPECT_EQ(f.table.card(hidden).side, CardSide::Back);
    EXPECT_EQ(f.table.card(ace).pile, 0);
    EXPECT_EQ(f.table.foundationSuit(0), CardType::None);
}

}  // namespace
}  // namespace tb::test
