#pragma once
// The trigger volume inside a waste basket. A paper ball that still carries
// its Papperscript is counted once, stays in the basket's container and the
// count shows; every 40th ball has the basket carried away, emptied and
// brought back, with throwing blocked meanwhile.
#include <deque>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"

namespace tb {

class PapperDetector : public Behaviour {
public:
    inline static Handle<PapperDetector> instance;  // the detector that started last
    inline static bool Dontshoot = false;           // throwing is blocked while a basket empties

    static constexpr int kBallsPerEmptying = 40;
    // Where a basket comes back to after it was carried away.
    static constexpr Vec3 kBasketHome{-11.29f, -0.35f, 9.79f};

    int score = 0;                       // the count when the last ball entered
    Handle<ParticleSystem> catchEffect;  // the sparkle of a catch

    static void reflect(Reflection<PapperDetector>& r);

    void start() override;
    void onDestroy() override;
    void onTriggerEnter(Collider& other) override;

    void Restartit();
    void EmptyBasket();
    void playAnim1();
    void repos();
    void Emptyp21();
    void AllowShoot();
    void playAnim();
    void Emptyp2();

private:
    // The schedule of a basket's emptying, shared by both variants.
    void scheduleEmptying(const char* animation, const char* empty);
    // Baskets whose emptying is scheduled, oldest first: each emptying
    // clears the basket it was scheduled for, even after a switch.
    std::deque<int> emptyingFor_;
};

}  // namespace tb
