#pragma once
// The patience table as plain data: single-deck Klondike with one card drawn
// at a time. Cards are numbered in the order they were added; piles are
// numbered 0..6 for the tableau (left to right), 7..10 for the foundations,
// 11 for the stock and 12 for the waste. The table holds the placing and
// turning rules, the deal, the stock draw and recycle, the end check and the
// auto-complete step; the scene only shows what it says.
#include <span>
#include <utility>
#include <vector>

#include "games/puzzle/klondike/rules/card_kinds.h"
#include "games/puzzle/klondike/rules/list_methods.h"

namespace tb {

enum class PileKind { Tableau, Foundation, Stock, Waste };

struct TableCard {
    int value = 1;  // 1 (ace) to 13 (king)
    CardType type = CardType::None;
    CardSide side = CardSide::Front;
    int pile = -1;  // none before the deal

    bool operator==(const TableCard&) const = default;
};

enum class EndCheck { Playing, Finished, ReadyForAutoComplete };

struct AutoCompleteStep {
    enum class Kind { Moved, Won, Stuck };
    Kind kind = Kind::Stuck;
    int card = -1;        // Moved: the card sent home
    int foundation = -1;  // Moved: 0..3
};

class PatienceTable {
public:
    static constexpr int kTableauPiles = 7;
    static constexpr int kFoundations = 4;
    static constexpr int kStock = kTableauPiles + kFoundations;
    static constexpr int kWaste = kStock + 1;
    static constexpr int kPileCount = kWaste + 1;
    static constexpr int kFullFoundation = 13;
    static constexpr int kDeckSize = 52;

    static constexpr int tableauPile(int index) { return index; }
    static constexpr int foundationPile(int index) { return kTableauPiles + index; }
    static PileKind kindOf(int pile);

    // The 52 (value, suit) pairs in deck order: spades, hearts, diamonds,
    // clubs, each from the ace up.
    static std::vector<std::pair<int, CardType>> standardDeck();
    // A table holding the standard deck, every card face up with no pile.
    static PatienceTable withStandardDeck();

    // The same cards on the same piles, in the same order and showing the
    // same sides, with the same foundation suits.
    bool operator==(const PatienceTable&) const = default;

    // A new card, face up with no pile; answers its number.
    int addCard(int value, CardType type);
    int cardCount() const { return static_cast<int>(cards_.size()); }
    const TableCard& card(int id) const { return cards_.at(static_cast<std::size_t>(id)); }
    const std::vector<int>& pile(int pile) const { return piles_.at(static_cast<std::size_t>(pile)); }
    // The last card of the pile, or -1.
    int topCard(int pile) const;
    // The suit a foundation (0..3) has taken, None while it has none.
    CardType foundationSuit(int foundation) const { return suits_.at(static_cast<std::size_t>(foundation)); }
    // The first card of that suit and value, or -1.
    int findCard(CardType type, int value) const;

    // ---- rules ----
    // Tableau: a face-up card; foundation: any card; stock: none; waste: the top card.
    bool isDraggable(int card) const;
    // Dropping on an empty pile's own area: a king on an empty tableau pile,
    // an ace on an empty foundation.
    bool canPutOnEmpty(int pile, int card) const;
    // Dropping `top` on `bottom`, by the rules of bottom's pile.
    bool canPutOnCard(int bottom, int top) const;
    // Whether cards lie on this one in its tableau pile.
    bool carriesCards(int card) const;
    // The card and the cards that lie on it in its pile (only a tableau
    // pile stacks cards on one another), bottom first.
    std::vector<int> cardAndRun(int card) const;

    // ---- changes ----
    // Puts a card with no pile on top of `pile`: a foundation takes the
    // suit of its first card, the stock shows the back, the waste the
    // front. A card that still lies in a pile is moved instead.
    void add(int pile, int card);
    // Takes the card (and, from a tableau pile, the cards on it) out of its
    // pile and answers them, bottom first. A tableau pile turns its new top
    // card face up; a foundation that empties gives up its suit.
    std::vector<int> remove(int card);
    // Moves the card with the cards on it onto `pile`, in order.
    void move(int card, int pile);
    // The deal of one tableau pile: every card but the last face down.
    void addInitialCards(int pile, std::span<const int> cards);
    // Turns one card.
    void turn(int card, CardSide side);
    // Empties a pile: its cards leave the table (no pile).
    void clear(int pile);
    // A tap on the stock: its top card to the waste, or with an empty stock
    // the whole waste back.
    void drawFromStock();
    // Every waste card back to the stock, from the waste's top down, so the
    // stock deals again in the order of the first pass.
    void recycleWaste();
    // A new game with every card, also on a table already played: shuffled
    // with `random`, 1 to 7 cards per tableau pile with only the last face
    // up, the other 24 face down on the stock. The test layout deals the
    // unshuffled deck, reversed, 13 cards each to the first four tableau
    // piles.
    void deal(bool testMode, RandomGenerator& random);

    // ---- end ----
    bool allFoundationsFull() const;
    // Clubs, diamonds, hearts, spades, minus every suit a foundation took.
    std::vector<CardType> missingCardTypes() const;
    // The card a foundation (0..3) needs next, or -1 when there is none.
    int missingCard(int foundation) const;
    // The foundation with the fewest cards (the first on a tie).
    int smallestFoundation() const;
    // No tableau card shows its back.
    bool allRevealed() const;
    // Finished when every foundation is full; ready for auto-complete when
    // the stock and waste are empty and every tableau card shows its front.
    EndCheck endCheck() const;
    // One card home to the emptiest foundation; Won once all are full;
    // Stuck (nothing moves) when the card needed is missing or covered.
    AutoCompleteStep autoCompleteStep();

private:
    void append(int pile, int card);

    std::vector<TableCard> cards_;
    std::vector<std::vector<int>> piles_ = std::vector<std::vector<int>>(kPileCount);
    std::vector<CardType> suits_ = std::vector<CardType>(kFoundations, CardType::None);
};

// Auto-complete against a clock: the first card goes home at once, then
// one every interval, and the run ends with the win (or when stuck).
class AutoCompletion {
public:
    static constexpr double kStepInterval = 0.2;

    bool running() const { return running_; }
    // Starts the run and takes its first step.
    AutoCompleteStep start(PatienceTable& table);
    // Lets `seconds` pass and takes every step that came due, in order.
    std::vector<AutoCompleteStep> advance(PatienceTable& table, double seconds);
    void stop() { running_ = false; }

private:
    AutoCompleteStep step(PatienceTable& table);

    bool running_ = false;
    double sinceStep_ = 0.0;
};

}  // namespace tb
