#pragma once
// The can stall's levels as plain data and the way play moves through them:
// where each can of a level stands, which level a stored index plays, the
// level after a cleared one (a random one once the last is behind), and the
// level number on the label.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/random_generator.h"

namespace tb {

// Where a can of a level stands: a column position across the shelf and its
// row in the stack (0 on the shelf).
struct CanPlace {
    float x = 0.0f;
    int row = 0;
    bool bomb = false;
};

// A can's size, which spaces the stacks.
inline constexpr float kCanRadius = 0.3f;
inline constexpr float kCanHeight = 0.8f;

// The levels, each a list of cans, from the easiest.
const std::vector<std::vector<CanPlace>>& canLevelLayouts();

// The level a stored index plays: a stored index from a longer level list
// (or a damaged store) plays the nearest level there is.
int playableLevel(int stored, int levelCount);

// The level after `current` was cleared: the next one, or a random one of
// all levels once the last is behind.
int levelAfter(int current, int levelCount, RandomGenerator& random);

// The whole number a level label shows (blanks around it allowed), or
// nothing when it holds no plain number.
std::optional<int> parseLevelLabel(const std::string& text);

}  // namespace tb
