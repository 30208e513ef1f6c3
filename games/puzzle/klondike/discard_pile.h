#pragma once
// A foundation: its cards stacked on one spot, one suit from the ace up.
// It takes the suit of its first ace and gives the suit up when it empties.
#include <vector>

#include "engine/core/handle.h"
#include "games/puzzle/klondike/card_pile.h"

namespace tb {

class DiscardPile : public InteractableCardPile {
public:
    // Every live foundation in creation order (the manager empties it for each table).
    inline static std::vector<Handle<DiscardPile>> allDiscardPiles = [] {
        std::vector<Handle<DiscardPile>> piles;
        piles.reserve(4);
        return piles;
    }();

    CardType MyCardType = CardType::None;  // the suit taken, None while there is none

    static void reflect(Reflection<DiscardPile>& r);

    // Registers the pile.
    void awake() override;

    // The card this foundation needs next, or none.
    Card* GetMissingCard() const;
    // Every foundation holds 13 cards (also when there are none).
    static bool AllAreFull();
    // Clubs, diamonds, hearts, spades, minus every suit a foundation took.
    static std::vector<CardType> GetMissingCardTypes();
    // The foundation with the fewest cards (the earliest on a tie) and the card it needs.
    static DiscardPile* GetSmallest(Card*& missingCard);

protected:
    void placeCards(float cardOffset) override;
    int foundationIndex() const;
};

}  // namespace tb
