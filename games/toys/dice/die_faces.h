#pragma once
// The six faces of a die: which way each faces (in the die's own frame) and
// how many pips it shows. Opposite faces add up to seven. A resting die
// touches the counting zone under the tray with its bottom face, so the
// trigger on each face is named after the face opposite it: the one on top.
#include <array>
#include <string>

#include "engine/math/vec.h"

namespace tb {

struct DieFace {
    Vec3 normal;  // outward, in the die's frame
    int pips = 0;
};

inline constexpr std::array<DieFace, 6> kDieFaces{{
    {{0, 1, 0}, 1},
    {{0, -1, 0}, 6},
    {{0, 0, -1}, 2},
    {{0, 0, 1}, 5},
    {{1, 0, 0}, 3},
    {{-1, 0, 0}, 4},
}};

// The name of the counting trigger on a face: "T" and the pips on the face
// opposite it.
std::string faceTriggerName(const DieFace& face);

// The value a face trigger stands for by its name: "T1" to "T10" read 1 to
// 10; any other name reads 0.
int diceScoreOfName(const std::string& name);

}  // namespace tb
