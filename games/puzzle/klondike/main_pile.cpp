/*
 * Links a tableau pile in the scene to the rules table and places its cards as a chain of parents.
 * The deal goes into the table model first, and the manager then lays the scene out from it. Each
 * pile enters a shared list when it awakes, and the static query over all piles walks that list.
 */
#include "games/puzzle/klondike/main_pile.h"

#include "engine/core/scene_object.h"
#include "games/puzzle/klondike/game_manager_solitaire.h"
#include "games/puzzle/klondike/rules/patience_table.h"

namespace tb {

void MainPile::reflect(Reflection<MainPile>& r) {
    InteractableCardPile::reflect(r);
    r.method("IsRevealedCompletely", &MainPile::IsRevealedCompletely);
    r.property<MainPile, bool>("AllAreRevealedCompletely", [](const MainPile&) { return AllAreRevealedCompletely(); });
}

void MainPile::awake() {
    InteractableCardPile::awake();
    allMainPiles.push_back(this);
}

void MainPile::AddInitialCards(std::span<Card* const> cards) {
    GameManagerSolitaire* manager = GameManagerSolitaire::Instance.get();
    if (!manager || tablePile_ < 0) return;
    std::vector<int> ids;
    // Null cards and cards without a table index are left out. The rest keep their order, so the
    // last id that passes is the one left unturned.
    for (Card* card : cards)
        if (card && card->tableIndex() >= 0) ids.push_back(card->tableIndex());
    manager->table().addInitialCards(tablePile_, ids);
    manager->layOutTable(false);
}

bool MainPile::IsRevealedCompletely() const {
    for (const Handle<Card>& card : Cards)
        if (card && card->CurrentlyShowingSide == CardSide::Back) return false;
    return true;
}

// Piles that no longer exist are passed over, and an empty list answers true.
bool MainPile::AllAreRevealedCompletely() {
    for (const Handle<MainPile>& pile : allMainPiles)
        if (pile && !pile->IsRevealedCompletely()) return false;
    return true;
}

void MainPile::placeCards(float cardOffset) {
    const Vec3 origin = transform().position();
    for (std::size_t i = 0; i < Cards.size(); ++i) {
        Card* card = Cards[i].get();
        if (!card) continue;
        // Face-up cards hang from the card below so that they travel as a run;
        // dealt cards and a pile's bottom card hang from the pile.
        Card* below = i > 0 ? Cards[i - 1].get() : nullptr;
        SceneObject& parent = below && below->CurrentlyShowingSide == CardSide::Front ? below->object() : object();
        // The offset counts from the pile, not from the parent: at an offset of 0.4 the card at
        // index 3 lies 1.2 below the origin.
        put(*card, parent, origin - Vec3{0.0f, cardOffset * static_cast<float>(i), 0.0f});
    }
}

}  // namespace tb
