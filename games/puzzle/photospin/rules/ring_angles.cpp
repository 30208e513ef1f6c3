/*
 * Works in plain degrees and keeps no state: fingerAngle's results feed turnBetween, and
 * allUpright asks isUpright about each ring.
 */
#include "games/puzzle/photospin/rules/ring_angles.h"

#include <cmath>
#include <numbers>

namespace tb::photospin {

float fingerAngle(float dx, float dy) {
    const float length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 1e-6f)) return 0.0f;  // on the centre (or not a number): no direction
    // Unsigned angle from straight up, then counter-clockwise past the left half.
    const float cosine = std::fmax(-1.0f, std::fmin(1.0f, dy / length));
    const float fromUp = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    // Right half: (1, 0) is 90 from up, so it becomes 270.
    const float angle = dx > 0.0f ? 360.0f - fromUp : fromUp;
    return angle >= 360.0f ? angle - 360.0f : angle;
}

float turnBetween(float previous, float now) {
    float turn = now - previous;
    // Takes the short way round: 350 to 10 gives -340, which becomes 20.
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    return turn;
}

bool isUpright(float degrees, float tolerance) {
    if (!std::isfinite(degrees)) return false;
    float rest = std::fmod(degrees, 360.0f);
    // With tolerance 3, -2 becomes 358, and 360 - 358 = 2 still counts.
    if (rest < 0.0f) rest += 360.0f;
    return rest <= tolerance || 360.0f - rest <= tolerance;
}

bool allUpright(std::span<const float> degrees, float tolerance) {
    if (degrees.empty()) return false;
    for (float d : degrees)
        if (!isUpright(d, tolerance)) return false;
    return true;
}

}  // namespace tb::photospin
