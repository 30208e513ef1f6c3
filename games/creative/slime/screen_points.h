#pragma once
// The slime sheet's mass points and the springs between them: plain data
// that the sheet steps once per frame (no time step: one step per frame).
// A point holds up to three springs: to its right neighbour, to its upper
// neighbour and to its own rest position.
#include <array>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace tb {

struct screenPoints;

enum class screenSpringType { Right = 0, Up = 1, OriginalPosition = 2, Max = 3 };

// The square root of q > 0 from the fast inverse square root with one
// Newton step (within about 0.2 % of the true root).
float fastsqrt(float q);

struct screenSpring {
    screenPoints* Point1 = nullptr;  // none: the slot is empty
    screenPoints* Point2 = nullptr;
    screenSpringType SpringType = screenSpringType::Max;
    float Stiffness = 0.0f;
    float Damping = 0.0f;
    float RestDistance = 0.0f;

    // The rest distance is the distance between the two rest positions
    // times `restFactor` (an anchor from a point to itself has rest 0).
    void Init(screenPoints* point1, screenPoints* point2, screenSpringType type, float stiffness, float damping,
              float restFactor);
    // Adds this spring's force to its points' accelerations. A spring no
    // longer than its rest distance exerts nothing (it pulls, never pushes).
    void UpdateSpring();
    void Reset();
    bool IsValid() const { return Point1 != nullptr; }
};

struct screenPoints {
    static constexpr float s_MinVelocity = 1e-6f;  // squared speed below which a point stops

    std::array<screenSpring, 3> m_GridSpring;  // indexed by screenSpringType
    Vec3 Position;
    Vec3 OriginalPosition;
    Vec3 Velocity;
    Vec3 Acceleration;  // already divided by the mass
    tb::Color Color;
    tb::Color InitialColor;
    tb::Color TargetColor;
    float InverseMass = 1.0f;
    float Damping = 1.0f;
    float LastForceTime = 0.0f;
    bool Clamped = false;
    float DefaultDamping = 1.0f;

    screenPoints() = default;
    screenPoints(Vec3 position, float mass, float damping, tb::Color color);
    // Back at `position` at rest with every colour = `color`; the springs
    // and the clamp stay. A mass of 0 or less keeps the inverse mass.
    void Initialization(Vec3 position, float mass, float damping, tb::Color color);
    // Makes slot `type` a spring from this point to `other`.
    void ConnectTo(screenPoints* other, screenSpringType type, float stiffness, float damping, float restFactor);
    // Applies the used slots in order Right, Up, OriginalPosition.
    void UpdateSprings();
    // One step: velocity, position and damping (unless clamped), then the
    // colour drift (when `drift` and `driftDelay` seconds passed since the
    // last touch at time `now`) and the fade of Color towards TargetColor.
    void UpdatePositionAndColor(bool drift, float driftDelay, float driftSpeed, float now);
};

}  // namespace tb
