#pragma once
// Spins the whole cube with a finger dragged across the screen, and lets it
// spin out after release, slowing by `drag` every physics step. The face
// that looks at the camera follows the finger. A press on the interface
// never starts a spin; where else a spin may start is `touchArea`.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/math/vec.h"
#include "games/puzzle/rubik/position_queue.h"

namespace tb {

enum class TouchArea : std::int32_t { InObject = 0, OutObject = 1, Anywhere = 2 };

class RotateByFinger : public Behaviour {
public:
    static constexpr int SHAKE_SAMEPLE_COUNT = 10;  // pointer positions averaged
    static constexpr float DRAG_INDEX = 30.0f;      // spin-out gain
    static constexpr float fingerDrag = 0.9f;       // spin-out decay per physics step

    float rotateSpeed = 5.0f;
    bool fingerEnable = true;
    TouchArea touchArea = TouchArea::InObject;
    PositionQueue lastMouse{SHAKE_SAMEPLE_COUNT, {}};
    float drag = 0.9f;
    bool isDragging = false;
    bool isMoving = false;
    float lastSpeed = 0.0f;
    Vec3 rotateAxis{0.0f, 1.0f, 0.0f};

    static void reflect(Reflection<RotateByFinger>& r);

    void update() override;
    void fixedUpdate() override;

    // Sets the cube spinning about `axis` at `speed`, slowing by `decay` per step.
    void SetStartSpeed(Vec3 axis, float speed, float decay);

private:
    // The pointer in the world, at the cube's distance from the camera.
    bool pointerInWorld(Vec3& out) const;
};

}  // namespace tb
