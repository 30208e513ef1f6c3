#pragma once
// The picture-spin pictures and sounds, drawn and synthesised in code and
// registered under names starting with "photospin-":
//   textures/sprites  photospin-picture-<n> (picture n, 0..9, whole),
//                     photospin-thumb-<n> (its small button picture),
//                     photospin-ring-<n>-<k> (ring k of picture n, 0 outermost,
//                     kPictureRadius units in radius like the whole picture),
//                     photospin-board (the board behind, kBoardWidth across),
//                     photospin-ringbutton-<k> (the ring button icons),
//                     photospin-highlight, photospin-edge (the turning ring's glow),
//                     photospin-spark
//   materials         photospin-spark
//   sounds            photospin-tick, photospin-select, photospin-win
// Ring pictures are made only when their picture is first shown.
#include <string>

#include "engine/math/color.h"

namespace tb {

inline constexpr int kPhotoSpinPictures = 10;
inline constexpr int kPhotoSpinRings = 4;
inline constexpr float kPictureRadius = 4.0f;  // world units
inline constexpr float kBoardWidth = 10.0f;    // world units; the camera shows exactly this width
inline constexpr Color kPhotoSpinBackground{0.96f, 0.90f, 0.80f, 1.0f};

// Registers the generators (once; later calls do nothing).
void definePhotoSpinAssets();

// Radii of ring k as fractions of the picture's radius (the centre disc has inner 0).
float ringOuterFraction(int ring);
float ringInnerFraction(int ring);

std::string photoSpinRingName(int picture, int ring);

}  // namespace tb
