#pragma once
// The dart game's pictures, materials and sounds, made in code and
// registered in the asset registry under names starting with "darts-":
//   textures   darts-board (the face with its numbers)
//   materials  darts-board, -cabinet, -wall, -barrel, -tip, -flight, -trail, -chip, -confetti
//   sounds     darts-launch, -stuck, -applause
namespace tb {

// The board face's radius in world units, numbers included, and the
// scoring area's (the double ring's outer edge).
inline constexpr float kDartboardFaceRadius = 2.35f;
inline constexpr float kDartboardScoringRadius = 1.9f;

// Registers the generators (once; later calls do nothing).
void defineDartsAssets();

}  // namespace tb
