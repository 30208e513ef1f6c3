#include "games/creative/slime/screen_points.h"

#include <bit>
#include <cstdint>

namespace tb {

float fastsqrt(float q) {
    const std::uint32_t bits = 0x5F375A86u - (std::bit_cast<std::uint32_t>(q) >> 1);
    const float y = std::bit_cast<float>(bits);
    return q * y * (1.5f - 0.5f * q * y * y);
}

void screenSpring::Init(screenPoints* point1, screenPoints* point2, screenSpringType type, float stiffness,
                        float damping, float restFactor) {
    Point1 = point1;
    Point2 = point2;
    SpringType = type;
    Stiffness = stiffness;
    Damping = damping;
    RestDistance = length(point1->OriginalPosition - point2->OriginalPosition) * restFactor;
}

namespace {

// The force `spring` exerts: an anchor's on its point, a neighbour spring's
// on Point2 (Point1 takes the opposite). False: it exerts nothing.
inline bool springForce(const screenSpring& spring, Vec3& out) {
    const screenPoints& a = *spring.Point1;
    const float rest = spring.RestDistance;
    if (spring.SpringType == screenSpringType::OriginalPosition) {
        const Vec3 delta = a.OriginalPosition - a.Position;
        const float q = dot(delta, delta);
        if (q <= rest * rest) return false;
        const float d = fastsqrt(q);
        out = delta / d * (d - rest) * spring.Stiffness - a.Velocity * spring.Damping;
        return true;
    }
    const screenPoints& b = *spring.Point2;
    const Vec3 delta = a.Position - b.Position;
    const float q = dot(delta, delta);
    if (q <= rest * rest) return false;
    const float d = fastsqrt(q);
    out = delta / d * (d - rest) * spring.Stiffness - (b.Velocity - a.Velocity) * spring.Damping;
    return true;
}

}  // namespace

void screenSpring::UpdateSpring() {
    Vec3 f;
    if (!springForce(*this, f)) return;
    if (SpringType == screenSpringType::OriginalPosition) {
        Point1->Acceleration += f * Point1->InverseMass;
        return;
    }
    Point1->Acceleration -= f * Point1->InverseMass;
    Point2->Acceleration += f * Point2->InverseMass;
}

void screenSpring::Reset() {
    Point1 = nullptr;
    Point2 = nullptr;
}

screenPoints::screenPoints(Vec3 position, float mass, float damping, tb::Color color) {
    Initialization(position, mass, damping, color);
}

void screenPoints::Initialization(Vec3 position, float mass, float damping, tb::Color color) {
    Position = position;
    OriginalPosition = position;
    Velocity = {};
    Acceleration = {};
    if (mass > 0.0f) InverseMass = 1.0f / mass;
    Damping = damping;
    DefaultDamping = damping;
    Color = color;
    InitialColor = color;
    TargetColor = color;
}

void screenPoints::ConnectTo(screenPoints* other, screenSpringType type, float stiffness, float damping,
                             float restFactor) {
    m_GridSpring[static_cast<int>(type)].Init(this, other, type, stiffness, damping, restFactor);
}

void screenPoints::UpdateSprings() {
    // This point's own sum stays in a register through its three slots
    // instead of going through memory after each: the same additions in the
    // same order, without a chain of stores and reloads.
    Vec3 own = Acceleration;
    for (screenSpring& spring : m_GridSpring) {
        if (!spring.IsValid()) continue;
        const bool anchor = spring.SpringType == screenSpringType::OriginalPosition;
        if (spring.Point1 != this || (!anchor && spring.Point2 == this)) {
            Acceleration = own;
            spring.UpdateSpring();
            own = Acceleration;
            continue;
        }
        Vec3 f;
        if (!springForce(spring, f)) continue;
        if (anchor) {
            own += f * InverseMass;
        } else {
            own -= f * InverseMass;
            spring.Point2->Acceleration += f * spring.Point2->InverseMass;
        }
    }
    Acceleration = own;
}

void screenPoints::UpdatePositionAndColor(bool drift, float driftDelay, float driftSpeed, float now) {
    if (!Clamped) {
        Velocity += Acceleration;
        Position += Velocity;
        Acceleration = {};
        if (dot(Velocity, Velocity) < s_MinVelocity) Velocity = {};
        Velocity *= Damping;
        Damping = DefaultDamping;
    }
    if (drift && now - LastForceTime > driftDelay)
        TargetColor = TargetColor + (InitialColor - TargetColor) * clamp01(driftSpeed);
    Color = Color + (TargetColor - Color) * 0.1f;
}

}  // namespace tb
