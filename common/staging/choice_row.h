#pragma once
// A row of square picture buttons along the bottom of the screen that pick
// one of a game's items (a toy, an animal, a board). Button i calls the
// reflected one-argument method `method` of `target` with i; each button
// holds a gold highlight frame, shown for the first button at the start.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/vec.h"

namespace tb {

class Component;
class SceneObject;

struct ChoiceRowLook {
    int count = 0;
    std::function<std::string(int)> picture;  // registry picture of button i
    float buttonSize = 140.0f;
    float gap = 10.0f;
    float bottom = 90.0f;                     // of the row's middle above the screen's bottom edge
};

struct ChoiceRow {
    SceneObject& row;                               // buttons "<item> 0", "<item> 1", ...
    std::vector<Handle<SceneObject>> highlights;    // each button's "Selected" frame
};

// `item` names the buttons; the row is the child `name` of `canvas`.
ChoiceRow addChoiceRow(SceneObject& canvas, const std::string& name, const std::string& item, const ChoiceRowLook& look,
                       Component& target, const std::string& method);

}  // namespace tb
