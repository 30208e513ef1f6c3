#pragma once
// A pop-up over a game: a full-screen dimmed layer with a rounded card on
// it (an alert, a hint, a dialogue with buttons).
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace tb {

class SceneObject;

struct PopupCardLook {
    Vec2 size{800.0f, 420.0f};
    Vec2 position{};                           // of the card, from the middle of the layer
    Color dim{0.08f, 0.06f, 0.16f, 0.6f};
    Color card = Color::white();
    // The layer catches every touch, so nothing below it reacts; a hint
    // that the first press must pass through sets this false.
    bool blocksTouches = true;
};

struct PopupCard {
    SceneObject& layer;  // fills its parent; starts inactive
    SceneObject& card;   // "Card", the layer's child: put its texts and buttons here
};

PopupCard addPopupCard(SceneObject& parent, const std::string& name, const PopupCardLook& look = {});

}  // namespace tb
