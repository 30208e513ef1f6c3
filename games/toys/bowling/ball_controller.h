#pragma once
// BallController: the bowling ball. Before it is bowled the finger may slide
// it sideways on the start line (within a 30-pixel band of the press, never
// past x = ±0.5); the rolling sound follows its speed; reaching the end of
// the lane ends the set once, however often the ball crosses the zone.
#include "engine/core/behaviour.h"
#include "engine/math/vec.h"

namespace tb {

class BallController : public Behaviour {
public:
    static constexpr float kLaneHalfWidth = 0.5f;
    static constexpr float kSpeedAtFullVolume = 20.0f;

    float dragThreshold = 30.0f;  // pixels above or below the press that still slide
    Vec2 oldPosition, newPosition;
    Vec3 screenPoint, offset;

    static void reflect(Reflection<BallController>& r);

    void onPointerDown() override;
    void onPointerDrag() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;

private:
    bool ended_ = false;
};

}  // namespace tb
