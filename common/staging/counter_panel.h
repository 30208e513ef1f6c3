#pragma once
// A small rounded panel with a caption and a running number beside it
// ("Bites 3", "Popped 12"), readable over any scene behind it.
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace tb {

class SceneObject;
class Text;

struct CounterPanelLook {
    std::string caption;
    std::string numberName = "Number";  // the number's object, named after the field that holds its label
    Vec2 anchor{0.5f, 1.0f};            // point of the screen the panel hangs from
    Vec2 position{0.0f, -360.0f};       // of its middle from the anchor: below the control bar by default
    Color tint{0.10f, 0.20f, 0.38f, 0.8f};
};

// The child "CounterPanel" of `canvas`; the number's label (showing "0").
Text& addCounterPanel(SceneObject& canvas, const CounterPanelLook& look);

}  // namespace tb
