#pragma once
// The rows of picture buttons with which a toy chooses its item (the
// picture, shape, dish or soap): one button per item, centred above the
// bottom of the screen, each pressing `method(index)` on the game, with an
// optional highlight over the chosen one.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/vec.h"

namespace tb {

class Behaviour;
class SceneObject;

struct ItemButtons {
    int count = 0;
    int perRow = 5;
    Vec2 size{130.0f, 130.0f};   // of one button, interface units
    float gap = 20.0f;
    float bottom = 200.0f;       // from the bottom of the screen to the middle of the rows
    std::string name = "Item";   // buttons are named "<name> 1" to "<name> <count>"
    std::function<std::string(int)> picture;  // the registry picture of item i
    std::string highlight;       // the registry picture over the chosen item; "" for none
    float highlightMargin = 14.0f;
};

// The rows as a child `name` of `canvas`; the buttons in item order, and
// the highlights (the first one shown) into `highlights` when given.
std::vector<SceneObject*> addItemButtons(SceneObject& canvas, const std::string& name, Behaviour& game,
                                         const std::string& method, const ItemButtons& look,
                                         std::vector<Handle<SceneObject>>* highlights = nullptr);

}  // namespace tb
