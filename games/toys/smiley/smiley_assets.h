#pragma once
// The smiley game's meshes, pictures, materials and sounds, registered once
// under names starting with "smiley-":
//   meshes     smiley-button (a dome of radius 1 facing -z, with one blend
//              shape "out" that bulges it out towards the viewer), smiley-rim
//   textures   smiley-face-0 .. smiley-face-<kSmileyFaceCount - 1> (faces on clear)
//   materials  smiley-button, smiley-face, smiley-board, smiley-rim, smiley-sparkle
//   sounds     smiley-squeak, smiley-pop-0 .. smiley-pop-<kSmileyPopCount - 1>
namespace tb {

void defineSmileyAssets();

inline constexpr int kSmileyFaceCount = 8;
inline constexpr int kSmileyPopCount = 3;
// The dome's height at rest and popped out.
inline constexpr float kDomeRest = 0.22f;
inline constexpr float kDomeOut = 0.75f;

}  // namespace tb
