#pragma once
// The angle rules of the picture-spin rings, in degrees.
//   - A finger's angle around a ring's centre, from the offset (dx, dy) of
//     the finger from the centre on screen: up 0, left 90, down 180, right
//     270 (counter-clockwise), in [0, 360).
//   - The turn between two such angles, brought into [-180, 180], so a
//     finger crossing straight up turns the ring on smoothly.
//   - A ring is upright when its angle is within a tolerance of a whole turn.
#include <span>

namespace tb::photospin {

float fingerAngle(float dx, float dy);
float turnBetween(float previous, float now);
// `degrees` is any angle (negative, or beyond a whole turn); `tolerance` is
// how far from upright still counts, either way.
bool isUpright(float degrees, float tolerance);
// True when every angle is upright (and there is at least one).
bool allUpright(std::span<const float> degrees, float tolerance);

}  // namespace tb::photospin
