#pragma once
// A label on a rounded plate, placed from the top of the screen under the
// control bar: a toy's count, percentage or hint, readable over whatever
// the game draws behind it. Neither plate nor label takes a touch.
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace tb {

class SceneObject;
class Text;

struct PlateLabel {
    std::string text;
    int fontSize = 68;
    Color textColor = Color::white();
    Color plateColor{1, 1, 1, 0.9f};
    float fromTop = 265.0f;     // to the middle of the plate, interface units
    Vec2 size{240.0f, 110.0f};
};

// The plate as a child `name` of `canvas` with its label "Text"; returns the label.
Text& addPlateLabel(SceneObject& canvas, const std::string& name, const PlateLabel& look);

}  // namespace tb
