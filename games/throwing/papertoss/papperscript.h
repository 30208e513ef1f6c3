#pragma once
// Added to every paper ball: pressed once, it is thrown; landing on the
// floor it goes away 3 seconds later. A caught ball loses this behaviour,
// so it stays in the basket.
#include "common/throw/flick_ball.h"

namespace tb {

class Papperscript : public FlickBall {
public:
    static constexpr float kLifeOnGround = 3.0f;

    static void reflect(Reflection<Papperscript>& r) {
        FlickBall::reflect(r);
        r.method("Destroyball", &Papperscript::Destroyball);
    }

    void onCollisionEnter(const Collision& collision) override;
    void Destroyball();
};

}  // namespace tb
