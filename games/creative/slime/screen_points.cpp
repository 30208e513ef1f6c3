/*
 * Moves a net of mass points one frame at a time. Springs read positions and velocities and only
 * add to accelerations; the step then turns that sum into motion and, for unclamped points, clears
 * it. Run the springs before the step, or their pull shows a frame late.
 */
#include "games/creative/slime/screen_points.h"

#include "engine/core/std_compat.h"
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

void screenSpring::UpdateSpring() {
    if (SpringType == screenSpringType::OriginalPosition) {
        screenPoints& p = *Point1;
        const Vec3 delta = p.OriginalPosition - p.Position;
        const float q = dot(delta, delta);
        // Equality returns as well, so an anchor with rest 0 lying exactly on its rest position
        // never reaches the division by d.
        if (q <= RestDistance * RestDistance) return;
        const float d = fastsqrt(q);
        const Vec3 force = delta / d * (d - RestDistance) * Stiffness - p.Velocity * Damping;
        p.Acceleration += force * p.InverseMass;
        return;
    }
    screenPoints& a = *Point1;
    screenPoints& b = *Point2;
    const Vec3 delta = a.Position - b.Position;
    const float q = dot(delta, delta);
    if (q <= RestDistance * RestDistance) return;
    const float d = fastsqrt(q);
    // delta runs from b to a, so the force draws b towards a and is subtracted from a. With rest
    // 0.1, length 0.15 and stiffness 0.28 the pull is 0.05 x 0.28 = 0.014 before damping.
    const Vec3 force = delta / d * (d - RestDistance) * Stiffness - (b.Velocity - a.Velocity) * Damping;
    a.Acceleration -= force * a.InverseMass;
    b.Acceleration += force * b.InverseMass;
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
    // The spring keeps raw pointers to both points, so neither may move in memory while connected.
    // Max lies past the last slot.
    m_GridSpring[static_cast<int>(type)].Init(this, other, type, stiffness, damping, restFactor);
}

void screenPoints::UpdateSprings() {
    for (screenSpring& spring : m_GridSpring)
        if (spring.IsValid()) spring.UpdateSpring();
}

void screenPoints::UpdatePositionAndColor(bool drift, float driftDelay, float driftSpeed, float now) {
    if (!Clamped) {
        Velocity += Acceleration;
        Position += Velocity;
        Acceleration = {};
        // The limit is a squared speed: below 0.001 units per step the point stops.
        if (dot(Velocity, Velocity) < s_MinVelocity) Velocity = {};
        Velocity *= Damping;
        // A Damping set from outside lasts for one step.
        Damping = DefaultDamping;
    }
    if (drift && now - LastForceTime > driftDelay)
        TargetColor = TargetColor + (InitialColor - TargetColor) * clamp01(driftSpeed);
    Color = Color + (TargetColor - Color) * 0.1f;
}

}  // namespace tb
