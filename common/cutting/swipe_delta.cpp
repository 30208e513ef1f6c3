/*
 * Turns the first touch into a per-frame step, remembering between reads where that finger began,
 * so read it once a frame.
 */
#include "common/cutting/swipe_delta.h"

#include "engine/core/transform.h"

namespace tb {

Vec2 SwipeStep::direction() const {
    const Vec2 d = position - start;
    const float l = length(d);
    return l > 0.0f ? d / l : Vec2{};
}

SwipeStep SwipeDelta::read(const Input& input) {
    SwipeStep step;
    if (input.touchCount() == 0) {
        down_ = false;
        return step;
    }
    const Touch touch = input.getTouch(0);
    // A different finger becoming the first touch also restarts, so the start never belongs to
    // another finger.
    if (touch.phase == TouchPhase::Began || !down_ || touch.fingerId != finger_) {
        start_ = touch.position;
        finger_ = touch.fingerId;
    }
    // An ending touch still reports this step, but the next one seen starts afresh, even with the
    // same finger id.
    down_ = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    step.touching = true;
    step.phase = touch.phase;
    step.start = start_;
    step.position = touch.position;
    step.delta = touch.phase == TouchPhase::Moved ? touch.deltaPosition : Vec2{};
    return step;
}

void slideBy(Transform& part, Vec3 perPixel, float pixels) { part.translate(perPixel * pixels, Space::World); }

}  // namespace tb
