#pragma once
// The waste: cards drawn from the stock, face up, the top three fanned to
// the right; only its top card can be dragged.
#include "engine/core/handle.h"
#include "games/puzzle/klondike/card_pile.h"

namespace tb {

class ClosedDrawPile;

class OpenDrawPile : public tb::CardPile {
public:
    Handle<ClosedDrawPile> closedDrawPile;  // its stock

    static void reflect(Reflection<OpenDrawPile>& r);

    // Every waste card back onto the stock, the waste's top card first.
    void AddAllBackToClosedDrawPile();
    // Fans the top cards (at most three) to the right by the card offset;
    // the cards further down lie on the pile's spot.
    void SetCardPositions();

protected:
    void placeCards(float cardOffset) override;

private:
    float cardOffset_ = 0.4f;
};

}  // namespace tb
