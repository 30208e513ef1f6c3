/*
 * Turns a landing point into ring, sector and points, and spells the result out. scoreAt works
 * from the centre outwards and asks sectorAt only beyond both bulls, so the bulls and a miss keep
 * sector 0.
 */
#include "games/toys/darts/rules/dartboard.h"

#include <cmath>

namespace tb::darts {

std::string Throw::call() const {
    switch (ring) {
        case Ring::Miss:
            return "MISS";
        case Ring::Bull:
            return "BULL";
        case Ring::OuterBull:
            return "25";
        case Ring::Treble:
            return "T" + std::to_string(sector);
        case Ring::Double:
            return "D" + std::to_string(sector);
        case Ring::Single:
            break;
    }
    return std::to_string(sector);
}

int sectorAt(float degreesClockwiseFromTop) {
    float a = std::fmod(degreesClockwiseFromTop + 9.0f, 360.0f);  // sector 20 spans -9..9 degrees
    // fmod keeps the sign: -90 degrees gives -81, raised to 279, index 15, sector 11.
    if (a < 0.0f) a += 360.0f;
    // A tiny negative angle can round up to exactly 360; % 20 brings index 20 back to 0.
    const int index = static_cast<int>(a / 18.0f) % 20;
    return kSectorNumbers[static_cast<std::size_t>(index)];
}

Throw scoreAt(float x, float y) {
    Throw t;
    // NaN would slip past the r > 1 test and reach sectorAt's cast to int.
    if (!std::isfinite(x) || !std::isfinite(y)) return t;
    const float r = std::sqrt(x * x + y * y);
    if (r > 1.0f) return t;
    if (r <= kBullRadius) {
        t.ring = Ring::Bull;
        t.points = 50;
        return t;
    }
    if (r <= kOuterBullRadius) {
        t.ring = Ring::OuterBull;
        t.points = 25;
        return t;
    }
    constexpr float kDegrees = 57.29578f;
    t.sector = sectorAt(std::atan2(x, y) * kDegrees);
    int factor = 1;
    t.ring = Ring::Single;
    if (r >= kTrebleInner && r <= kTrebleOuter) {
        t.ring = Ring::Treble;
        factor = 3;
    } else if (r >= kDoubleInner) {
        t.ring = Ring::Double;
        factor = 2;
    }
    t.points = t.sector * factor;
    return t;
}

}  // namespace tb::darts
