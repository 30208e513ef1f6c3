#pragma once
// Attached to every stone when it is made. Each touch of the water splashes
// (the two splash sounds in turn, from A for every stone) and spreads a
// ripple; a second after the first touch the stone stops and sinks, and it
// is gone 0.2 s later, which lets the next stone come. On the ground it goes
// after 1.2 s. A stone that meets neither (thrown out of the pond, or
// backwards over the jetty) ends below the kill depth or after its flight
// time-out, so the next stone still comes.
#include "common/throw/flick_ball.h"

namespace tb {

class Stonescript : public FlickBall {
public:
    static constexpr float kStopAfter = 1.0f;
    static constexpr float kRemoveAfter = 1.2f;
    static constexpr float kKillDepth = -6.0f;     // world y
    static constexpr float kFlightTimeout = 8.0f;  // seconds after it left the hand

    bool watersplash = false;  // the next splash uses splash B

    static void reflect(Reflection<Stonescript>& r) {
        r.field("watersplash", &Stonescript::watersplash);
        FlickBall::reflect(r);
        r.method("Destroyball", &Stonescript::Destroyball);
        r.method("velocityftn", &Stonescript::velocityftn);
    }

    void update() override;
    void onCollisionEnter(const Collision& collision) override;

    void Destroyball();
    void velocityftn();

private:
    bool ended_ = false;
    bool inFlight_ = false;
    float leftHandAt_ = 0.0f;
};

}  // namespace tb
