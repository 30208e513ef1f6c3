#pragma once
// Something a dragged card can be dropped on: another card, or the own
// area of an empty tableau pile or foundation.
namespace tb {

class Card;
class CardPile;

class ICardEndDragTarget {
public:
    virtual ~ICardEndDragTarget() = default;
    // The pile that would receive the card.
    virtual tb::CardPile* CardPile() = 0;
    virtual bool CardCanBePutOnHere(Card& cardToPutOn) = 0;
};

}  // namespace tb
