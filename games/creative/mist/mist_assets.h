#pragma once
// The mist game's pictures, materials and sounds, drawn and synthesised in
// code and registered under names starting with "mist-":
//   sprites    mist-moist (the misted pane, 5.2 x 7.2 units), mist-picture-0..9
//              (the pictures behind it, same size), mist-window (the frame
//              around the pane), mist-selected, mist-reward, mist-restart
//   materials  mist-drop (the droplets a wipe sheds)
//   sounds     mist-wipe (a looping squeak of a finger on wet glass), mist-clear
#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace tb {

inline constexpr int kMistPixelsWide = 520;
inline constexpr int kMistPixelsHigh = 720;
inline constexpr float kMistPixelsPerUnit = 100.0f;
inline constexpr Vec2 kMistPaneSize{kMistPixelsWide / kMistPixelsPerUnit, kMistPixelsHigh / kMistPixelsPerUnit};
inline constexpr int kMistPictureCount = 10;
inline constexpr Color kMistBackground{0.16f, 0.20f, 0.30f, 1.0f};

void defineMistAssets();

}  // namespace tb
