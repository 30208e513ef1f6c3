#pragma once
// A ball. Once thrown, its first strike on a can brings the next ball 0.8 s
// later; a throw that touches no can brings it as well, once the ball has
// come to rest or left the play area. A ball that drops into the catch
// volume under the stall goes away shortly after.
#include "engine/core/behaviour.h"

namespace tb {

class Controller_Ball : public Behaviour {
public:
    // Seconds after the strike (or the miss) before the next ball appears.
    static constexpr float kNextBallDelay = 0.8f;
    // A thrown ball slower than this (m/s) for kRestTime has come to rest.
    static constexpr float kRestSpeed = 0.3f;
    static constexpr float kRestTime = 0.5f;

    bool hit = false;  // set when the ball first runs, cleared at its first can strike

    static void reflect(Reflection<Controller_Ball>& r) {
        r.field("hit", &Controller_Ball::hit);
        r.method("RepositionBall", &Controller_Ball::RepositionBall);
        r.method("setActiveFalse", &Controller_Ball::setActiveFalse);
        r.method("die", &Controller_Ball::die);
    }

    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;

    void RepositionBall();
    void setActiveFalse();
    void die();

private:
    bool thrown() const;
    // The next ball for a throw that hit no can.
    void bringNextBallAfterMiss();

    float restingFor_ = 0.0f;
};

}  // namespace tb
