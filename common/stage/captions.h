#pragma once
// The few words a toy shows over its scene: the interface canvas, a hint
// card along the bottom of the screen and a card that counts what the
// player has finished. Neither card takes a touch.
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace tb {

class SceneObject;
class Text;

// The child "Canvas" of `root`, drawn over the scene.
SceneObject& addToyCanvas(SceneObject& root);
// "Hint": one bold line in light letters on a translucent `card` colour.
void addHintCard(SceneObject& canvas, const std::string& line, Color card);

struct CounterCardLook {
    std::string caption;          // small capitals over the number
    Color captionColor;
    std::string numberName;       // the object of the number's text
    Vec2 anchor{0.5f, 1.0f};      // a point of the screen (0..1)
    Vec2 position{0.0f, -380.0f}; // of the card's middle from the anchor, pixels (clear of the control bar)
};

// "CounterPanel": a cream card with the caption and a big "0"; returns the number's text.
Text& addCounterCard(SceneObject& canvas, const CounterCardLook& look);

}  // namespace tb
