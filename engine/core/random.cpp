/*
 * Builds points and rotations from range() draws; the point methods retry until one fits, so their
 * draw count varies.
 */
#include "engine/core/random.h"

#include <cmath>

namespace tb {

Vec2 Random::insideUnitCircle() {
    for (;;) {
        // Braces evaluate left to right, so x takes the first draw on every compiler.
        Vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

Vec3 Random::onUnitSphere() {
    for (;;) {
        Vec3 p = insideUnitSphere();
        float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        // Redraws near-zero vectors, whose division could give NaN.
        if (len > 1e-4f) return {p.x / len, p.y / len, p.z / len};
    }
}

Quat Random::rotation() {
    // Uniform over rotations (Shoemake's method).
    const double u1 = range(0.0f, 1.0f), u2 = range(0.0f, 1.0f), u3 = range(0.0f, 1.0f);
    const double twoPi = 6.283185307179586;
    // The squares sum to 1, so the quaternion has unit length: u1 = 0.36 gives 0.8 and 0.6.
    const double s1 = std::sqrt(1.0 - u1), s2 = std::sqrt(u1);
    return Quat{static_cast<float>(s1 * std::sin(twoPi * u2)), static_cast<float>(s1 * std::cos(twoPi * u2)),
                static_cast<float>(s2 * std::sin(twoPi * u3)), static_cast<float>(s2 * std::cos(twoPi * u3))};
}

Random& random() {
    // Built on the first call; callers share one sequence.
    static Random engineRandom;
    return engineRandom;
}

}  // namespace tb
