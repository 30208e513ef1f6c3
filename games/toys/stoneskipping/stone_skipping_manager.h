#pragma once
// The stone skipping pond: a stone waits in the thrower's hand on the jetty,
// the player flicks it across the water, where every touch splashes; a duck
// swims between waypoints, and a stone that reaches it scores. Stones and
// the duck reach the manager through `instance`.
#include <vector>

#include "common/throw/flick_thrower.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"

namespace tb {

class StoneSkipping_manager : public FlickThrower {
public:
    inline static Handle<StoneSkipping_manager> instance;

    // Where a new duck appears: x from this range, on the water at the jetty.
    static constexpr float kDuckXMin = -1.5f;
    static constexpr float kDuckXMax = 2.5f;
    static constexpr float kDuckY = 0.134f;

    bool ballready = true;                // a new stone may be made
    Handle<SceneObject> maingame;         // parent of stones and duck
    Handle<ParticleSystem> WaterEffects;  // the splash, moved to each water touch
    Template duckobj;
    Handle<SceneObject> objduck;  // the duck in the pond
    Handle<Text> scoretxt;
    int scorevalue = 0;                           // duck hits
    std::vector<Handle<SceneObject>> duckpoints;  // the duck's waypoints
    Handle<AudioSource> ducksound;
    Handle<AudioSource> watersplashsound;
    Handle<AudioSource> watersplashsound1;
    Handle<AudioSource> stonthrow;
    Handle<SceneObject> colliderb;  // shown while a stone waits
    Template rippleTemplate;        // a ring spreading on the water at each touch

    StoneSkipping_manager();
    static void reflect(Reflection<StoneSkipping_manager>& r);

    void awake() override;
    void start() override;
    // A new duck when it is gone, then the throw.
    void update() override;
    void onDestroy() override;

    void ball();
    void diedball();

    void showScore();
    // A ring spreading from `at` on the water.
    void ripple(Vec3 at);

protected:
    SceneObject* makeBall() override;
    bool mayMakeBall() const override { return ballready; }
    void whileAiming() override;
    void beforeShot() override;
    void afterTimeout() override { ballready = true; }

private:
    void spawnDuck();
};

}  // namespace tb
