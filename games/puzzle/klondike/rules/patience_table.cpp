/*
 * Holds the rules model of the game: cards known by their index, piles as lists of those indices
 * from bottom to top, and a suit for each foundation. Adding and removing keep a card's pile
 * number and the pile lists in step, turning cards and setting or clearing suits on the way;
 * drawing, dealing and automatic completion are built on them. endCheck tells when the table can
 * finish itself, and AutoCompletion then plays one step per interval until a step moves nothing.
 */
#include "games/puzzle/klondike/rules/patience_table.h"

#include <algorithm>

namespace tb {

// Pile numbers run tableau, foundations, stock, waste. A card in no pile has -1, which would read
// as tableau here, so callers rule that out first.
PileKind PatienceTable::kindOf(int pile) {
    if (pile < kTableauPiles) return PileKind::Tableau;
    if (pile < kStock) return PileKind::Foundation;
    return pile == kStock ? PileKind::Stock : PileKind::Waste;
}

std::vector<std::pair<int, CardType>> PatienceTable::standardDeck() {
    std::vector<std::pair<int, CardType>> deck;
    deck.reserve(kDeckSize);
    // This order fixes the ids of a standard deck: the ace of spades is 0, its king 12, the ace of
    // hearts 13. The test deal relies on it.
    for (CardType type : {CardType::Spades, CardType::Hearts, CardType::Diamonds, CardType::Clubs})
        for (int value = 1; value <= 13; ++value) deck.emplace_back(value, type);
    return deck;
}

PatienceTable PatienceTable::withStandardDeck() {
    PatienceTable table;
    for (const auto& [value, type] : standardDeck()) table.addCard(value, type);
    return table;
}

// The id is the card's index in cards_, so cards must not be reordered or erased later. A new card
// lies in no pile.
int PatienceTable::addCard(int value, CardType type) {
    cards_.push_back({value, type, CardSide::Front, -1});
    return cardCount() - 1;
}

int PatienceTable::topCard(int pile) const {
    const std::vector<int>& cards = this->pile(pile);
    return cards.empty() ? -1 : cards.back();
}

int PatienceTable::findCard(CardType type, int value) const {
    for (int id = 0; id < cardCount(); ++id)
        if (cards_[static_cast<std::size_t>(id)].type == type && cards_[static_cast<std::size_t>(id)].value == value)
            return id;
    return -1;
}

bool PatienceTable::isDraggable(int id) const {
    const TableCard& c = card(id);
    if (c.pile < 0) return false;
    switch (kindOf(c.pile)) {
        case PileKind::Tableau: return c.side == CardSide::Front;
        case PileKind::Foundation: return true;
        case PileKind::Stock: return false;
        case PileKind::Waste: return topCard(c.pile) == id;
    }
    return false;
}

bool PatienceTable::canPutOnEmpty(int pile, int id) const {
    if (!this->pile(pile).empty()) return false;
    switch (kindOf(pile)) {
        case PileKind::Tableau: return card(id).value == 13;
        case PileKind::Foundation: return card(id).value == 1;
        default: return false;
    }
}

bool PatienceTable::canPutOnCard(int bottomId, int topId) const {
    const TableCard& bottom = card(bottomId);
    const TableCard& top = card(topId);
    if (bottom.pile < 0) return false;
    switch (kindOf(bottom.pile)) {
        case PileKind::Tableau:
            // A face-up black 7 with nothing on it takes a red 6, but neither a black 6 nor a red
            // 5.
            return bottom.side == CardSide::Front && colorOf(bottom.type) != colorOf(top.type) &&
                   bottom.value == top.value + 1 && topCard(bottom.pile) == bottomId;
        case PileKind::Foundation:
            // A card with others on it is refused because a move would take the whole run along.
            return top.type == foundationSuit(bottom.pile - kTableauPiles) && top.value == bottom.value + 1 &&
                   !carriesCards(topId);
        default: return false;
    }
}

bool PatienceTable::carriesCards(int id) const {
    const TableCard& c = card(id);
    return c.pile >= 0 && kindOf(c.pile) == PileKind::Tableau && topCard(c.pile) != id;
}

// In a tableau pile holding 4, 9, 17 the id 9 gives 9 and 17. In the other piles a card travels
// alone, whatever lies above it.
std::vector<int> PatienceTable::cardAndRun(int id) const {
    const TableCard& c = card(id);
    if (c.pile < 0) return {id};
    const std::vector<int>& cards = pile(c.pile);
    const auto at = std::find(cards.begin(), cards.end(), id);
    if (kindOf(c.pile) != PileKind::Tableau) return {id};
    return {at, cards.end()};
}

// Only records where the card lies; turning it and setting a foundation's suit are left to the
// caller.
void PatienceTable::append(int pile, int id) {
    cards_[static_cast<std::size_t>(id)].pile = pile;
    piles_[static_cast<std::size_t>(pile)].push_back(id);
}

void PatienceTable::add(int pile, int id) {
    if (card(id).pile >= 0) {
        // move takes the card out and calls add again; its pile is then -1, so the second call
        // goes on to the append below.
        move(id, pile);
        return;
    }
    switch (kindOf(pile)) {
        case PileKind::Foundation:
            if (this->pile(pile).empty()) suits_[static_cast<std::size_t>(pile - kTableauPiles)] = card(id).type;
            break;
        case PileKind::Stock: turn(id, CardSide::Back); break;
        case PileKind::Waste: turn(id, CardSide::Front); break;
        case PileKind::Tableau: break;
    }
    append(pile, id);
}

std::vector<int> PatienceTable::remove(int id) {
    const int from = card(id).pile;
    if (from < 0) return {};
    // The run has to be found before the erase and before the pile numbers are reset, since
    // cardAndRun reads both. It comes back bottom card first, the order in which move adds it
    // again.
    std::vector<int> taken = cardAndRun(id);
    std::vector<int>& cards = piles_[static_cast<std::size_t>(from)];
    const auto at = std::find(cards.begin(), cards.end(), id);
    cards.erase(at, at + static_cast<std::ptrdiff_t>(taken.size()));
    for (int t : taken) cards_[static_cast<std::size_t>(t)].pile = -1;
    // Uncovering a face-down card turns it up: when the run on it leaves, the new top card shows
    // its front.
    if (kindOf(from) == PileKind::Tableau && !cards.empty() && card(cards.back()).side == CardSide::Back)
        turn(cards.back(), CardSide::Front);
    // An empty foundation takes whatever ace comes next, so it must not keep
    // the suit of the ace that left it.
    if (kindOf(from) == PileKind::Foundation && cards.empty())
        suits_[static_cast<std::size_t>(from - kTableauPiles)] = CardType::None;
    return taken;
}

void PatienceTable::move(int id, int pile) {
    // Without this test a move onto the card's own pile would turn up the card beneath it before
    // the run came back.
    if (card(id).pile == pile) return;
    for (int t : remove(id)) add(pile, t);
}

void PatienceTable::addInitialCards(int pile, std::span<const int> cards) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int id = cards[i];
        if (card(id).pile >= 0) remove(id);
        // The last card is not turned and keeps the side it has, which is the front after deal has
        // reset every card.
        if (i + 1 < cards.size()) turn(id, CardSide::Back);
        append(pile, id);
    }
}

void PatienceTable::turn(int id, CardSide side) { cards_.at(static_cast<std::size_t>(id)).side = side; }

void PatienceTable::clear(int pile) {
    for (int id : piles_[static_cast<std::size_t>(pile)]) cards_[static_cast<std::size_t>(id)].pile = -1;
    piles_[static_cast<std::size_t>(pile)].clear();
    if (kindOf(pile) == PileKind::Foundation) suits_[static_cast<std::size_t>(pile - kTableauPiles)] = CardType::None;
}

// An empty stock only takes the waste back; the next call draws the first card. With both piles
// empty nothing changes.
void PatienceTable::drawFromStock() {
    if (pile(kStock).empty())
        recycleWaste();
    else
        move(topCard(kStock), kWaste);
}

// Taking cards from the top reverses the waste: 5, 8, 2 becomes a stock of 2, 8, 5, so the card
// drawn first before is drawn first again.
void PatienceTable::recycleWaste() {
    while (!pile(kWaste).empty()) move(topCard(kWaste), kStock);
}

void PatienceTable::deal(bool testMode, RandomGenerator& random) {
    // Every card starts face up, as on a table never played, so that a
    // second deal turns exactly the cards the first one did.
    for (int p = 0; p < kPileCount; ++p) clear(p);
    for (TableCard& c : cards_) c.side = CardSide::Front;
    // Starting from id order makes the shuffle depend on the generator alone, not on how the last
    // game ended.
    std::vector<int> working(static_cast<std::size_t>(cardCount()));
    for (int id = 0; id < cardCount(); ++id) working[static_cast<std::size_t>(id)] = id;
    if (testMode) {
        // With a standard deck the first pile gets the clubs from king down to ace and the fourth
        // the spades, all face up, since add turns no card in the tableau.
        std::reverse(working.begin(), working.end());
        for (int p = 0; p < 4; ++p)
            for (int n = 0; n < 13 && !working.empty(); ++n)
                add(tableauPile(p), ExtensionMethods_Generic::Grab(working, 0));
        return;
    }
    ExtensionMethods_Generic::CardsShuffle(working, random);
    // Pile k takes k cards, so seven piles use 28 of 52 and leave 24 for the stock.
    for (int k = 1; k <= kTableauPiles; ++k) {
        const std::vector<int> laid = ExtensionMethods_Generic::Grab(working, 0, k);
        addInitialCards(tableauPile(k - 1), laid);
    }
    for (int id : working) add(kStock, id);
}

bool PatienceTable::allFoundationsFull() const {
    for (int f = 0; f < kFoundations; ++f)
        if (static_cast<int>(pile(foundationPile(f)).size()) != kFullFoundation) return false;
    return true;
}

std::vector<CardType> PatienceTable::missingCardTypes() const {
    std::vector<CardType> missing;
    // missingCard takes the first entry, so this order decides which suit an empty foundation asks
    // for: clubs before diamonds, hearts and spades.
    for (CardType type : {CardType::Clubs, CardType::Diamonds, CardType::Hearts, CardType::Spades})
        if (std::find(suits_.begin(), suits_.end(), type) == suits_.end()) missing.push_back(type);
    return missing;
}

int PatienceTable::missingCard(int foundation) const {
    CardType type = foundationSuit(foundation);
    if (type == CardType::None) {
        const std::vector<CardType> missing = missingCardTypes();
        if (missing.empty()) return -1;
        type = missing.front();
    }
    const std::vector<int>& cards = pile(foundationPile(foundation));
    // An empty foundation asks for an ace, one topped by a 7 for the 8 of its suit, and one topped
    // by a king for nothing, answered with -1.
    const int value = cards.empty() ? 1 : card(cards.back()).value + 1;
    return value > 13 ? -1 : findCard(type, value);
}

// Ties go to the lowest index: sizes 3, 2, 2, 4 give foundation 1.
int PatienceTable::smallestFoundation() const {
    int smallest = 0;
    for (int f = 1; f < kFoundations; ++f)
        if (pile(foundationPile(f)).size() < pile(foundationPile(smallest)).size()) smallest = f;
    return smallest;
}

bool PatienceTable::allRevealed() const {
    for (int p = 0; p < kTableauPiles; ++p)
        for (int id : pile(tableauPile(p)))
            if (card(id).side == CardSide::Back) return false;
    return true;
}

EndCheck PatienceTable::endCheck() const {
    // Tested first because a finished table also has an empty stock and waste and no hidden card.
    if (allFoundationsFull()) return EndCheck::Finished;
    if (pile(kStock).empty() && pile(kWaste).empty() && allRevealed()) return EndCheck::ReadyForAutoComplete;
    return EndCheck::Playing;
}

AutoCompleteStep PatienceTable::autoCompleteStep() {
    if (allFoundationsFull()) return {AutoCompleteStep::Kind::Won, -1, -1};
    // Feeding the smallest foundation keeps the wanted card free when the tableau piles run
    // downward: if it holds 4 cards it needs a 5, and the lower cards that could lie on that 5 are
    // already home.
    const int foundation = smallestFoundation();
    const int id = missingCard(foundation);
    // Only a free card goes home: moving a covered one would carry the
    // cards on it onto the foundation.
    if (id < 0 || card(id).pile < 0 || kindOf(card(id).pile) == PileKind::Stock || topCard(card(id).pile) != id)
        return {AutoCompleteStep::Kind::Stuck, -1, -1};
    move(id, foundationPile(foundation));
    return {AutoCompleteStep::Kind::Moved, id, foundation};
}

// The first step is played at once and returned here, so advance reports only the later ones.
AutoCompleteStep AutoCompletion::start(PatienceTable& table) {
    running_ = true;
    sinceStep_ = 0.0;
    return step(table);
}

std::vector<AutoCompleteStep> AutoCompletion::advance(PatienceTable& table, double seconds) {
    std::vector<AutoCompleteStep> steps;
    if (!running_) return steps;
    sinceStep_ += seconds;
    // Frame times rarely add up exactly; a step is due once the interval is
    // reached to within a microsecond.
    constexpr double kSlack = 1e-6;
    while (running_ && sinceStep_ + kSlack >= kStepInterval) {
        // Subtracting the interval keeps the remainder: two and a half intervals in one call give
        // two steps and leave half an interval for the next.
        sinceStep_ -= kStepInterval;
        steps.push_back(step(table));
    }
    return steps;
}

AutoCompleteStep AutoCompletion::step(PatienceTable& table) {
    const AutoCompleteStep s = table.autoCompleteStep();
    // Won and Stuck both end the run, which also stops the loop in advance; that last step is
    // still in the list it returns.
    if (s.kind != AutoCompleteStep::Kind::Moved) running_ = false;
    return s;
}

}  // namespace tb
