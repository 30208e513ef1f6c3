/*
 * Every draw goes through nextU32, which advances one shared state, so an added, dropped or
 * reordered draw changes all later results for the same seed.
 */
#include "engine/core/random.h"

#include <cmath>

namespace tb {

void Random::setSeed(std::uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period.
    increment_ = (seed << 1u) | 1u;
    nextU32();
    state_ += seed;
    nextU32();
}

std::uint32_t Random::nextU32() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The top five bits of the old state choose the rotation. The mask matters when rot is 0: a
    // shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    // Rejection sampling keeps every integer equally likely.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // The largest multiple of span within 2^32. For range(1, 7) span is 6 and the limit
    // 4294967292, so the top four values are drawn again; r = 8 gives 1 + 8 % 6 = 3.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r;
    do {
        r = nextU32();
    } while (r >= limit);
    return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

float Random::range(float a, float b) {
    const double unit = static_cast<double>(nextU32()) / 4294967295.0;  // [0, 1]
    return static_cast<float>(a + (static_cast<double>(b) - a) * unit);
}

Vec2 Random::insideUnitCircle() {
    for (;;) {
        Vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        // Points in the square's corners are redrawn, not scaled in, which keeps the density even;
        // the number of draws therefore varies.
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
        // Too short a vector is redrawn, as dividing by its length would be imprecise or divide by
        // zero.
        if (len > 1e-4f) return {p.x / len, p.y / len, p.z / len};
    }
}

Quat Random::rotation() {
    // Uniform over rotations (Shoemake's method).
    const double u1 = range(0.0f, 1.0f), u2 = range(0.0f, 1.0f), u3 = range(0.0f, 1.0f);
    const double twoPi = 6.283185307179586;
    // The squares of s1 and s2 add up to 1, so the quaternion has unit length up to rounding.
    const double s1 = std::sqrt(1.0 - u1), s2 = std::sqrt(u1);
    return Quat{static_cast<float>(s1 * std::sin(twoPi * u2)), static_cast<float>(s1 * std::cos(twoPi * u2)),
                static_cast<float>(s2 * std::sin(twoPi * u3)), static_cast<float>(s2 * std::cos(twoPi * u3))};
}

Random& random() {
    static Random engineRandom;
    return engineRandom;
}

}  // namespace tb
