#pragma once
// The pop-it toys' generated assets: one silicone board per toy shape, the
// raised and pressed bubble, the candy colours, the toy's base shadow and the
// pop sounds. Names start with "popit-".
#include <array>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace tb {

inline constexpr int kPopItShapeCount = 16;
inline constexpr int kPopItColourCount = 7;   // the rainbow bands of the bubbles
inline constexpr int kPopItSoundCount = 4;    // pop variants, so a run of pops is not one note
inline constexpr float kPopItBoardWidth = 6.0f;

struct PopItShape {
    const char* outline;  // outline library name
    const char* label;    // shown on the shape's button
    Color board;          // the silicone board's colour
};

// The toy shapes in button order.
const std::array<PopItShape, kPopItShapeCount>& popItShapes();

// Bubble centres (board plane, world units, the board centred on 0) of shape
// `index`, in rows from the top, and the bubbles' radius.
struct PopItLayout {
    std::vector<Vec2> centres;
    float radius = 0.0f;
};
PopItLayout popItLayout(int index);

// Registers every asset: meshes "popit-board-<i>", "popit-bubble",
// "popit-dimple"; materials "popit-board-<i>", "popit-bubble-<k>",
// "popit-dimple-<k>"; sprites "popit-base-<i>", "popit-button-<i>",
// "popit-highlight", "popit-flip", "popit-table"; sounds "popit-pop-<n>".
void definePopItAssets();

}  // namespace tb
