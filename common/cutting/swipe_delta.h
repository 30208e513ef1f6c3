#pragma once
// A finger's slide read frame by frame, to move a part of a machine by how
// far the finger went in this frame (push an item along a belt, press a
// vegetable down into blades). Reads the first touch of the frame.
#include "engine/input/input.h"
#include "engine/math/vec.h"

namespace tb {

class Transform;

struct SwipeStep {
    bool touching = false;       // a finger is on the screen this frame
    TouchPhase phase = TouchPhase::Canceled;
    Vec2 start;                  // where the finger began, pixels
    Vec2 position;               // where it is now
    Vec2 delta;                  // how far it moved this frame (zero unless it moved)

    bool moved() const { return touching && phase == TouchPhase::Moved; }
    // From where the finger began to where it is.
    float travelled() const { return length(position - start); }
    // The unit direction from the start; zero when the finger has not left it.
    Vec2 direction() const;
};

class SwipeDelta {
public:
    // This frame's step of the first touch. A finger that begins sets the
    // start; a first touch seen without its beginning (it began over
    // something else) starts where it is first seen.
    SwipeStep read(const Input& input);
    void reset() { down_ = false; }

private:
    bool down_ = false;
    int finger_ = -1;
    Vec2 start_;
};

// Moves `part` in world space by `perPixel` for each pixel of `pixels`.
void slideBy(Transform& part, Vec3 perPixel, float pixels);

}  // namespace tb
