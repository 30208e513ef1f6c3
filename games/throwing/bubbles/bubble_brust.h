#pragma once
// A soap bubble: it pulses gently in size and bursts under every finger that
// touches or slides onto it, then comes back from below the rink. A bubble
// that floats out over the top of the view comes back from below as well.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/math/vec.h"
#include "engine/physics2d/collider2d.h"

namespace tb {

class BubbleBrust : public Behaviour {
public:
    float AnimationSpeed = 2.0f;  // pulse speed, radians per second

    static void reflect(Reflection<BubbleBrust>& r) {
        r.field("AnimationSpeed", &BubbleBrust::AnimationSpeed);
        r.field("BubbleCollier", &BubbleBrust::BubbleCollier);
        r.field("startscale", &BubbleBrust::startscale);
    }

    // Remembers the collider and the resting scale.
    void start() override;
    // Pulses, bursts under every finger that began or moved on this bubble,
    // then brings the bubble back from below once it has left over the top.
    void update() override;

private:
    void burstAt(Vec3 point);
    void comeBackFromBelow();
    bool isAboveTheView() const;

    Handle<Collider2D> BubbleCollier;
    Vec3 startscale{1, 1, 1};
};

}  // namespace tb
