/*
 * Passes a press to the ClosedDrawPile found through the object's parents; without one nothing
 * happens.
 */
#include "games/puzzle/klondike/draw_pile_tap.h"

#include "engine/core/scene_object.h"
#include "games/puzzle/klondike/closed_draw_pile.h"

namespace tb {

void DrawPileTap::onPointerDown() {
    if (ClosedDrawPile* stock = object().getInParent<ClosedDrawPile>()) stock->OnClick();
}

}  // namespace tb
