#pragma once
// The stock: face-down cards on one spot. A tap draws its top card onto
// the waste, or, once it is empty, takes the whole waste back.
#include "engine/core/handle.h"
#include "games/puzzle/klondike/card_pile.h"

namespace tb {

class OpenDrawPile;

class ClosedDrawPile : public tb::CardPile {
public:
    Handle<OpenDrawPile> openDrawPile;  // its waste

    static void reflect(Reflection<ClosedDrawPile>& r);

    // Bound to a tap on the stock.
    void OnClick();

protected:
    void placeCards(float cardOffset) override;
};

}  // namespace tb
