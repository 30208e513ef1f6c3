/*
 * Answers questions about the foundations by putting them to the table model through the running
 * manager, and keeps a shared list of the foundations for the queries that span them. Each
 * foundation adds itself to that list when it wakes, so the manager, which empties the list in its
 * own awake, has to wake first or entries are lost.
 */
#include "games/puzzle/klondike/discard_pile.h"

#include "engine/core/handle_codec.h"
#include "games/puzzle/klondike/game_manager_solitaire.h"
#include "games/puzzle/klondike/rules/patience_table.h"

namespace tb {

void DiscardPile::reflect(Reflection<DiscardPile>& r) {
    InteractableCardPile::reflect(r);
    r.field("MyCardType", &DiscardPile::MyCardType);
    r.property<DiscardPile, Handle<Card>>("GetMissingCard",
                                          [](const DiscardPile& p) { return Handle<Card>(p.GetMissingCard()); });
    r.property<DiscardPile, bool>("AllAreFull", [](const DiscardPile&) { return AllAreFull(); });
    r.property<DiscardPile, std::vector<CardType>>("GetMissingCardTypes",
                                                   [](const DiscardPile&) { return GetMissingCardTypes(); });
}

void DiscardPile::awake() {
    InteractableCardPile::awake();
    allDiscardPiles.push_back(this);
}

// Model pile numbers run across the whole table, so the first foundation's number is subtracted to
// count from 0. An unbound pile holds -1 and has no valid index, which is why the callers test
// tablePile_ first.
int DiscardPile::foundationIndex() const { return tablePile_ - PatienceTable::foundationPile(0); }

Card* DiscardPile::GetMissingCard() const {
    GameManagerSolitaire* manager = GameManagerSolitaire::Instance.get();
    if (!manager || tablePile_ < 0) return nullptr;
    return manager->cardAt(manager->table().missingCard(foundationIndex()));
}

bool DiscardPile::AllAreFull() {
    for (const Handle<DiscardPile>& pile : allDiscardPiles)
        if (pile && static_cast<int>(pile->Cards.size()) != PatienceTable::kFullFoundation) return false;
    return true;
}

std::vector<CardType> DiscardPile::GetMissingCardTypes() {
    GameManagerSolitaire* manager = GameManagerSolitaire::Instance.get();
    return manager ? manager->table().missingCardTypes() : std::vector<CardType>{};
}

DiscardPile* DiscardPile::GetSmallest(Card*& missingCard) {
    missingCard = nullptr;
    DiscardPile* smallest = nullptr;
    // The strict comparison keeps the earlier pile on a tie: with sizes 3, 2, 2, 5 the second pile
    // is chosen.
    for (const Handle<DiscardPile>& pile : allDiscardPiles)
        if (pile && (!smallest || pile->Cards.size() < smallest->Cards.size())) smallest = pile.get();
    if (smallest) missingCard = smallest->GetMissingCard();
    return smallest;
}

void DiscardPile::placeCards(float) {
    GameManagerSolitaire* manager = GameManagerSolitaire::Instance.get();
    // The suit is read again from the model at each layout, so an undo or a new deal corrects it
    // without any code of its own.
    if (manager && tablePile_ >= 0) MyCardType = manager->table().foundationSuit(foundationIndex());
    for (const Handle<Card>& card : Cards)
        if (card) put(*card, object(), transform().position());
}

}  // namespace tb
