#pragma once
// The pencil sharpener's materials, pictures and sounds, registered under
// names starting with "pencil-":
//   materials  pencil-paint (shared by the pencil body; its colour changes
//              with each pencil), pencil-<part> (lit)
//   meshes     pencil-body (a hexagonal prism along y)
//   sprites    pencil-shaving, pencil-desk
//   sounds     pencil-scrape-0..2, pencil-done
#include "engine/math/color.h"

namespace tb {

void definePencilSharpenerAssets();

inline constexpr int kPencilScrapeSounds = 3;
inline constexpr Color kPencilBackground{0.80f, 0.90f, 0.86f, 1.0f};

}  // namespace tb
