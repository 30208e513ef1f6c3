#pragma once
// The dish game's pictures, materials and sounds, made in code and
// registered under names starting with "dishes-":
//   materials  dishes-body-0..4 (dish colours), dishes-design-0..9 (printed
//              designs), dishes-dirt, dishes-crumbs, dishes-foam, dishes-water,
//              dishes-counter, dishes-basin, dishes-steel, dishes-sponge,
//              dishes-scrub, dishes-arrow, dishes-film
//   meshes     dishes-ring (the thin ring round the resting sponge)
//   sprites    dishes-button-0..9 (a dish seen from above), dishes-selected, dishes-reward
//   sounds     dishes-scrub (loop), dishes-water (loop), dishes-clean
#include "engine/math/color.h"

namespace tb {

inline constexpr int kDishBodies = 5;
inline constexpr int kDishDesigns = 10;
inline constexpr Color kDishBackground{0.75f, 0.86f, 0.92f, 1.0f};

void defineDishAssets();

}  // namespace tb
