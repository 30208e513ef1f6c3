#pragma once
// A tableau pile: cards fanned downward by the table's card offset, each
// face-up card parented to the one below it, so a run moves with the card
// it lies on. Takes a king when empty, else a card of the other colour one
// lower on its face-up top card.
#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "games/puzzle/klondike/card_pile.h"

namespace tb {

class MainPile : public InteractableCardPile {
public:
    // Every live tableau pile in creation order (the manager empties it for each table).
    inline static std::vector<Handle<MainPile>> allMainPiles = [] {
        std::vector<Handle<MainPile>> piles;
        piles.reserve(7);
        return piles;
    }();

    static void reflect(Reflection<MainPile>& r);

    // Registers the pile.
    void awake() override;

    // The deal: the cards in order, every one but the last face down.
    void AddInitialCards(std::span<Card* const> cards);
    // No card of this pile shows its back.
    bool IsRevealedCompletely() const;
    // No tableau pile holds a card showing its back.
    static bool AllAreRevealedCompletely();

protected:
    void placeCards(float cardOffset) override;
};

}  // namespace tb
