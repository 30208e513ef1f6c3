#pragma once
// The moment of reward at the end of a round: a panel in the middle of the
// screen with a title and a line under it, either on a cream card with a
// gold band or under a badge picture. Confetti to go with it is in
// particles.h.
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace tb {

class SceneObject;

struct WinPanelLook {
    std::string title = "Well done!";
    std::string message{};       // a smaller line under the title; "" for none
    std::string badge{};         // a registry picture shown in place of the card; "" for the card
    Vec2 position{0.0f, 80.0f};  // from the middle of the screen
    Color titleColor{0.05f, 0.36f, 0.18f, 1.0f};
    // Under a badge: a rounded plate of this colour behind the title, so it
    // reads over a busy game; clear for none.
    Color titlePlate = Color::clear();
};

// A child `name` of `canvas` (an interface object) holding the panel: a
// card ("Band", "Title", "Message") or a badge ("Title", "Message" below
// it). Nothing on it takes a touch. It is active; the game shows and hides
// it.
SceneObject& addWinPanel(SceneObject& canvas, const std::string& name, const WinPanelLook& look = {});

}  // namespace tb
