// The table model: placing rules, the deal, the stock, the end check and
// auto-complete against its clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/math/random_generator.h"
#include "games/puzzle/klondike/rules/list_methods.h"
#include "games/puzzle/klondike/rules/patience_table.h"
#include "tests/games/puzzle/klondike/rules/table_fixture.h"

namespace tb::test {
namespace {

// Checks the rules on two kinds of table: a fixture whose cards are laid by hand, so that one
// condition at a time decides the result, and a standard deck dealt from a seeded generator, where
// counts, order and repeatability matter. Cards are known by the integer ids that adding them
// returns, and expectations compare ids or look up side, type and pile through them. Placing rules
// are questions asked separately: a move carries out what it is told, which several tests use to
// build positions that play could not reach.
TEST(PatienceTableRules, PlacingRulesTable) {
    Fixture f;
    // Same value and suit as the face-up seven on the next pile, so in the cases below only the
    // side explains why one refuses the black six and the other takes it.
    const int downSeven = f.lay(0, 7, CardType::Hearts, CardSide::Back);
    const int redSeven = f.lay(1, 7, CardType::Hearts);
    // A black eight would take a red seven by colour and value; the seven laid on it next is the
    // only reason for the refusal.
    const int coveredEight = f.lay(2, 8, CardType::Spades);
    f.lay(2, 7, CardType::Hearts);
    const int ace = f.lay(F0, 1, CardType::Diamonds);
    // This card and the four after it belong to no pile. The placing check accepts them as the
    // upper card all the same.
    const int blackSix = f.card(6, CardType::Clubs);
    const int redSix = f.card(6, CardType::Diamonds);
    const int blackFive = f.card(5, CardType::Spades);
    const int twoOfDiamonds = f.card(2, CardType::Diamonds);
    const int twoOfHearts = f.card(2, CardType::Hearts);
    struct Case {
        const char* what;
        int bottom, top;
        bool accepted;
    } cases[] = {
        {"black six on a face-up red seven", redSeven, blackSix, true},
        {"six of the same colour", redSeven, redSix, false},
        {"one too low", redSeven, blackFive, false},
        {"on a face-down seven", downSeven, blackSix, false},
        {"on a covered card", coveredEight, redSeven, false},
        {"next card of the foundation's suit", ace, twoOfDiamonds, true},
        {"next value of another suit", ace, twoOfHearts, false},
    };
    for (const Case& c : cases) EXPECT_EQ(f.table.canPutOnCard(c.bottom, c.top), c.accepted) << c.what;

    // A foundation never takes a card that carries others.
    const int run = f.lay(3, 3, CardType::Diamonds);
    // Laying by hand checks no rule, so a red two may lie on a red three. All that matters is that
    // the three now carries a card.
    f.lay(3, 2, CardType::Diamonds);
    // With ace and two home, the three of diamonds is the right suit and value for the foundation,
    // which leaves the carried card as the only ground for refusing it.
    f.table.move(twoOfDiamonds, F0);
    EXPECT_TRUE(f.table.carriesCards(run));
    EXPECT_FALSE(f.table.canPutOnCard(twoOfDiamonds, run));

    // Empty piles: a tableau pile only a king (with a run or not), a foundation only an ace of any suit.
    const int king = f.lay(4, 13, CardType::Clubs);
    f.lay(4, 12, CardType::Hearts);
    EXPECT_TRUE(f.table.canPutOnEmpty(5, king));
    EXPECT_FALSE(f.table.canPutOnEmpty(5, redSeven));
    EXPECT_FALSE(f.table.canPutOnEmpty(1, king));  // not empty
    EXPECT_TRUE(f.table.canPutOnEmpty(T::foundationPile(1), f.card(1, CardType::Spades)));
    EXPECT_FALSE(f.table.canPutOnEmpty(T::foundationPile(1), twoOfHearts));
    // Stock and waste are both empty here, so the refusal comes from the kind of pile and not from
    // cards lying in it.
    EXPECT_FALSE(f.table.canPutOnEmpty(kStock, king));
    EXPECT_FALSE(f.table.canPutOnEmpty(kWaste, king));
}

// A move names the lowest card of the run and takes along those above it in the same order. Pile 0
// goes from nine, eight, seven to the nine alone, which the move itself turns face up; pile 1 then
// reads nine, eight, seven from bottom to top.
TEST(PatienceTableRules, MovingARunTurnsTheExposedCardAndCarriesTheRun) {
    Fixture f;
    const int hidden = f.lay(0, 9, CardType::Clubs, CardSide::Back);
    const int eight = f.lay(0, 8, CardType::Hearts);
    const int seven = f.lay(0, 7, CardType::Spades);
    const int nine = f.lay(1, 9, CardType::Spades);
    ASSERT_TRUE(f.table.canPutOnCard(nine, eight));
    f.table.move(eight, 1);
    EXPECT_EQ(f.table.pile(1), (std::vector<int>{nine, eight, seven}));
    EXPECT_EQ(f.table.pile(0), std::vector<int>{hidden});
    EXPECT_EQ(f.table.card(hidden).side, CardSide::Front);
    EXPECT_TRUE(f.table.isDraggable(hidden));
}

TEST(PatienceTableRules, WhatCanBeDragged) {
    Fixture f;
    const int down = f.lay(0, 4, CardType::Clubs, CardSide::Back);
    const int up = f.lay(0, 3, CardType::Hearts);
    const int home = f.lay(F0, 1, CardType::Clubs);
    // Laid with the default front side, yet found face down below: adding a card to the stock
    // turns it.
    const int stocked = f.lay(kStock, 5, CardType::Clubs);
    std::vector<int> waste;
    for (int v = 1; v <= 4; ++v) waste.push_back(f.lay(kWaste, v + 5, CardType::Spades));
    EXPECT_FALSE(f.table.isDraggable(down));
    EXPECT_TRUE(f.table.isDraggable(up));
    EXPECT_TRUE(f.table.isDraggable(home));
    EXPECT_FALSE(f.table.isDraggable(stocked));
    EXPECT_EQ(f.table.card(stocked).side, CardSide::Back);
    // Of the four waste cards only the last one laid, index 3, may be dragged; the three under it
    // are locked although they were laid face up.
    for (std::size_t i = 0; i < waste.size(); ++i) EXPECT_EQ(f.table.isDraggable(waste[i]), i + 1 == waste.size());
}

TEST(PatienceTableDeal, NewGameLayout) {
    RandomGenerator rng(7);
    T table = T::withStandardDeck();
    table.deal(false, rng);
    std::set<int> seen;
    for (int p = 0; p < T::kTableauPiles; ++p) {
        const std::vector<int>& cards = table.pile(p);
        // Pile p gets p + 1 cards, so the tableau takes 1 + 2 + ... + 7 = 28 of the 52 and leaves
        // 24 for the stock.
        ASSERT_EQ(cards.size(), static_cast<std::size_t>(p + 1));
        for (std::size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(table.card(cards[i]).side, i + 1 == cards.size() ? CardSide::Front : CardSide::Back);
            seen.insert(cards[i]);
        }
    }
    EXPECT_EQ(table.pile(kStock).size(), 24u);
    for (int id : table.pile(kStock)) {
        EXPECT_EQ(table.card(id).side, CardSide::Back);
        seen.insert(id);
    }
    // The set drops repeated ids, so 52 entries from 28 + 24 places prove that no card was dealt
    // twice or left out.
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_TRUE(table.pile(kWaste).empty());
    for (int f = 0; f < T::kFoundations; ++f) {
        EXPECT_TRUE(table.pile(T::foundationPile(f)).empty());
        EXPECT_EQ(table.foundationSuit(f), CardType::None);
    }

    // The same seed deals the same game; another seed another one.
    RandomGenerator again(7);
    // A fresh deck numbers its cards the same way, which is what lets two tables be compared by
    // the ids in their stocks.
    T same = T::withStandardDeck();
    same.deal(false, again);
    EXPECT_EQ(same.pile(kStock), table.pile(kStock));
    RandomGenerator other(8);
    T different = T::withStandardDeck();
    different.deal(false, other);
    EXPECT_NE(different.pile(kStock), table.pile(kStock));
}

// The fixed layout takes the whole deck in four piles of 13, king at the front (the bottom) and
// ace on top. With every card on the tableau and none in stock or waste, the table is ready for
// auto-complete straight after the deal.
TEST(PatienceTableDeal, TestLayoutDealsTheReversedDeckToFourPiles) {
    T table = T::withStandardDeck();
    RandomGenerator unused;
    table.deal(true, unused);
    for (int p = 0; p < 4; ++p) {
        ASSERT_EQ(table.pile(p).size(), 13u);
        EXPECT_EQ(table.card(table.pile(p).front()).value, 13);
        EXPECT_EQ(table.card(table.topCard(p)).value, 1);
    }
    EXPECT_EQ(table.card(table.topCard(0)).type, CardType::Clubs);
    EXPECT_TRUE(table.pile(kStock).empty());
    EXPECT_EQ(table.endCheck(), EndCheck::ReadyForAutoComplete);
}

TEST(PatienceTableStock, DrawAndRecycleKeepTheOrder) {
    RandomGenerator rng(3);
    T table = T::withStandardDeck();
    table.deal(false, rng);
    std::vector<int> firstPass;
    // 24 is the size of the stock after a deal, so the loop empties it exactly and the next draw
    // is the one that recycles.
    for (int i = 0; i < 24; ++i) {
        table.drawFromStock();
        firstPass.push_back(table.topCard(kWaste));
        EXPECT_EQ(table.card(firstPass.back()).side, CardSide::Front);
    }
    EXPECT_TRUE(table.pile(kStock).empty());
    table.drawFromStock();  // the empty stock takes the whole waste back
    EXPECT_TRUE(table.pile(kWaste).empty());
    EXPECT_EQ(table.pile(kStock).size(), 24u);
    // Recycling reverses the waste: the first card drawn lay at its bottom and is now on top of
    // the stock, so the second pass repeats the order of the first.
    EXPECT_EQ(table.topCard(kStock), firstPass.front());
    for (int id : table.pile(kStock)) EXPECT_EQ(table.card(id).side, CardSide::Back);
    table.drawFromStock();
    EXPECT_EQ(table.topCard(kWaste), firstPass.front());
    table.drawFromStock();
    EXPECT_EQ(table.topCard(kWaste), firstPass[1]);

    // A deck that was not dealt has its cards in no pile, so stock and waste both start empty and
    // recycling must leave them so.
    T empty = T::withStandardDeck();
    empty.recycleWaste();  // nothing to recycle
    EXPECT_TRUE(empty.pile(kStock).empty());
}

// A foundation whose ace went back to the tableau gives up its suit: it takes
// any ace, and auto-complete asks it for the first suit no foundation holds.
TEST(PatienceTableFoundation, EmptiedFoundationForgetsItsSuit) {
    Fixture f;
    const int heartAce = f.lay(0, 1, CardType::Hearts);
    f.table.move(heartAce, F0);
    EXPECT_EQ(f.table.foundationSuit(0), CardType::Hearts);
    f.table.move(heartAce, 1);
    EXPECT_EQ(f.table.foundationSuit(0), CardType::None);
    const int clubAce = f.lay(2, 1, CardType::Clubs);
    EXPECT_TRUE(f.table.canPutOnEmpty(F0, clubAce));
    // No foundation holds a suit at this point, so the search starts at the front of the suit
    // order, where clubs come before hearts.
    EXPECT_EQ(f.table.missingCard(0), clubAce);

    f.table.move(heartAce, T::foundationPile(1));
    EXPECT_EQ(f.table.missingCard(0), clubAce);  // hearts are taken now
}

TEST(PatienceTableEnd, EndCheck) {
    T table = T::withStandardDeck();
    RandomGenerator rng(1);
    table.deal(false, rng);
    EXPECT_EQ(table.endCheck(), EndCheck::Playing);
    // Turns the tableau face up without moving anything, which removes hidden cards as a reason
    // for the game to go on. Turning changes a card's side and not the pile being walked.
    auto revealAll = [&table] {
        for (int p = 0; p < T::kTableauPiles; ++p)
            for (int id : table.pile(p)) table.turn(id, CardSide::Front);
    };
    revealAll();
    EXPECT_EQ(table.endCheck(), EndCheck::Playing);  // the stock still holds cards
    // One card goes to the waste and the loop after it puts the remaining 23 on pile 0, so that
    // the waste alone can hold the check back.
    table.drawFromStock();
    while (!table.pile(kStock).empty()) table.move(table.topCard(kStock), 0);
    revealAll();
    EXPECT_EQ(table.endCheck(), EndCheck::Playing);  // the waste still holds one
    table.move(table.topCard(kWaste), 1);
    // Pile 0 now holds stock cards in shuffled order, so readiness does not depend on the piles
    // being sorted, only on nothing being hidden or left in stock or waste.
    EXPECT_EQ(table.endCheck(), EndCheck::ReadyForAutoComplete);

}

// From a table whose cards all lie face up in order: one card home at once,
// then one every 0.2 s, empty foundations taking clubs, diamonds, hearts and
// spades in turn, and the win 0.2 s after the 52nd card.
TEST(PatienceTableAutoComplete, RunsToTheWinOnItsClock) {
    T table = T::withStandardDeck();
    RandomGenerator unused;
    table.deal(true, unused);
    AutoCompletion run;
    // Starting already moves the first card and returns that step, so it has to be counted with
    // the steps the clock gives later.
    AutoCompleteStep first = run.start(table);
    ASSERT_EQ(first.kind, AutoCompleteStep::Kind::Moved);
    EXPECT_EQ(table.card(first.card).type, CardType::Clubs);
    EXPECT_EQ(first.foundation, 0);
    EXPECT_TRUE(run.advance(table, 0.19).empty());

    std::vector<AutoCompleteStep> steps{first};
    // The other 51 cards need 51 x 0.2 = 10.2 s and the win comes at about 10.4 s; the limit of 12
    // s leaves room and still ends the loop if the run never does.
    for (int frame = 0; frame < 60 * 12 && run.running(); ++frame)
        for (const AutoCompleteStep& s : run.advance(table, 1.0 / 60.0)) steps.push_back(s);
    // 52 moves and the closing win.
    ASSERT_EQ(steps.size(), 53u);
    EXPECT_EQ(steps.back().kind, AutoCompleteStep::Kind::Won);
    EXPECT_FALSE(run.running());
    EXPECT_EQ(table.endCheck(), EndCheck::Finished);
    const CardType order[] = {CardType::Clubs, CardType::Diamonds, CardType::Hearts, CardType::Spades};
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(table.foundationSuit(f), order[f]);
        // The first four steps are the four aces, one for each foundation in turn, so step f and
        // foundation f share a suit.
        EXPECT_EQ(table.card(steps[static_cast<std::size_t>(f)].card).type, order[f]);
    }
}

TEST(PatienceTableAutoComplete, StopsRatherThanMoveACoveredCard) {
    Fixture f;
    const int clubAce = f.lay(0, 1, CardType::Clubs);
    f.lay(0, 5, CardType::Hearts);  // lies on the ace
    AutoCompletion run;
    // The empty foundation asks for the club ace, which lies under the five. The run ends on this
    // first step and the ace stays in pile 0.
    EXPECT_EQ(run.start(f.table).kind, AutoCompleteStep::Kind::Stuck);
    EXPECT_FALSE(run.running());
    EXPECT_EQ(f.table.card(clubAce).pile, 0);
    // So does a needed card that does not exist.
    T bare;
    EXPECT_EQ(bare.autoCompleteStep().kind, AutoCompleteStep::Kind::Stuck);
}

TEST(ListMethods, ShuffleAndGrab) {
    RandomGenerator rng(5);
    // A single element has nothing to change places with and must come through unchanged.
    std::vector<int> one{42};
    ExtensionMethods_Generic::CardsShuffle(one, rng);
    EXPECT_EQ(one, std::vector<int>{42});
    std::vector<int> many(52);
    for (int i = 0; i < 52; ++i) many[static_cast<std::size_t>(i)] = i;
    ExtensionMethods_Generic::CardsShuffle(many, rng);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.front(), 0);
    EXPECT_EQ(sorted.back(), 51);
    // 52 sorted integers from 0 to 51 with no equal neighbours can only be each number once, so
    // the shuffle neither lost nor doubled a card.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());

    std::vector<int> list{1, 2, 3, 4, 5};
    // Grabbing removes what it returns, so each call sees a shorter list: 1 3 4 5 after this one,
    // 1 5 after the next, then 1 alone. Index 4 is past the end by then, which gives 0 and leaves
    // the list as it is.
    EXPECT_EQ(ExtensionMethods_Generic::Grab(list, 1), 2);
    EXPECT_EQ(ExtensionMethods_Generic::Grab(list, 1, 2), (std::vector<int>{3, 4}));
    EXPECT_EQ(ExtensionMethods_Generic::Grab(list, 1, 9), std::vector<int>{5});  // as far as the list reaches
    EXPECT_EQ(ExtensionMethods_Generic::Grab(list, 4), 0);
    EXPECT_EQ(list, std::vector<int>{1});
}

}  // namespace
}  // namespace tb::test
