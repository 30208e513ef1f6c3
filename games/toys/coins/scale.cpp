/*
 * Recomputes the scale each frame from the one stored in start, so the pulse cannot drift.
 */
#include "games/toys/coins/scale.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/handle_codec.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"

namespace tb {

float pulseFactor(float t, float finalScale, float speed) {
    // With finalScale 1.12 and speed 3 the factor peaks at 1.12 near t = 0.52, then rests at 1
    // from about 1.05 to 2.09.
    return 1.0f + (finalScale - 1.0f) * clamp01(std::sin(t * speed));
}

void Scale::reflect(Reflection<Scale>& r) {
    r.field("FinalScale", &Scale::FinalScale);
    r.field("speed", &Scale::speed);
}

void Scale::start() {
    trans_ = transform();
    initialScale_ = transform().localScale();
}

void Scale::update() {
    if (Transform* t = trans_.get())
        t->setLocalScale(initialScale_ * pulseFactor(scene().clock().unscaledTime(), FinalScale, speed));
}

}  // namespace tb
