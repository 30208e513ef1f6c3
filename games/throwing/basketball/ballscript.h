#pragma once
// Added to every basketball: pressed once, it is thrown; once it touches
// the floor it goes away 3 seconds later. Every firm knock bounces a thud
// from the ball's own sound, louder the harder the knock.
#include "common/throw/flick_ball.h"

namespace tb {

class Ballscript : public FlickBall {
public:
    static constexpr float kLifeOnGround = 3.0f;
    static constexpr float kQuietKnock = 0.8f;  // m/s: softer knocks make no sound

    static void reflect(Reflection<Ballscript>& r) {
        FlickBall::reflect(r);
        r.method("Destroyball", &Ballscript::Destroyball);
    }

    void onCollisionEnter(const Collision& collision) override;
    void Destroyball();
};

}  // namespace tb
