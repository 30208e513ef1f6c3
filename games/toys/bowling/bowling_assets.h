#pragma once
// The bowling game's meshes, materials and sounds, made in code and
// registered under names starting with "bowling-":
//   meshes     bowling-pin (standing on its origin, kPinHeight tall),
//              bowling-pin-hull (its outside, for the collider)
//   materials  bowling-lane, bowling-gutter, bowling-pin, bowling-ball,
//              bowling-curtain, bowling-arrow
//   sounds     bowling-roll (a loop), bowling-clatter-0 .. 2, bowling-cheer
namespace tb {

inline constexpr float kPinHeight = 0.45f;
inline constexpr float kBallRadius = 0.16f;
inline constexpr int kClatters = 3;

void defineBowlingAssets();

}  // namespace tb
