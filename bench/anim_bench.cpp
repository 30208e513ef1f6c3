// Cost of the animate phase: a frame of many running tweens, and a frame of
// many Animators each writing a small clip (position, rotation and a
// reflected float field) and passing its events.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_scene.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"

namespace tb::bench {
namespace {

// The clip in BM_AnimatorFrame refers to "level" and "tick" by string, so the names registered in
// reflect() have to stay identical to those used there.
class Gauge : public Behaviour {
public:
    float level = 0.0f;
    int ticks = 0;
    void tick() { ++ticks; }
    static void reflect(Reflection<Gauge>& r) {
        r.field("level", &Gauge::level);
        r.method("tick", &Gauge::tick);
    }
};

void BM_TweenFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene scene;
    std::vector<SceneObject*> objects = buildHierarchy(scene, count);
    // Endless loops keep the tweens running however many iterations the library picks; with a
    // finite one-second tween, frames after about the sixtieth would have nothing left to animate.
    for (SceneObject* o : objects)
        tweenMoveLocal(o->transform(), {0.0f, 5.0f, 0.0f}, 1.0f).loops(-1, LoopType::Yoyo).ease(Ease::InOutSine);
    for (auto _ : state) scene.frame(kFrame);
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_AnimatorFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // One clip and one controller are built before timing and handed to every Animator by shared
    // pointer.
    auto clip = std::make_shared<AnimationClip>("Bob", WrapMode::Loop);
    // First and last keys are equal, so the wrap from 1.0 back to 0.0 causes no jump in position.
    clip->addPositionTrack("", {{0.0f, {0, 0, 0}}, {0.5f, {0, 1, 0}}, {1.0f, {0, 0, 0}}}, TangentMode::Smooth);
    clip->addRotationTrack("", {{0.0f, {0, 0, 0}}, {1.0f, {0, 360, 0}}});
    clip->addFloatTrack("", "Gauge", "level", {{0.0f, 0.0f}, {1.0f, 1.0f}});
    // With a one-second loop and 1/60 s frames, each animator passes this event about once in 60
    // frames, not every frame.
    clip->addEvent(0.5f, "tick");
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("Bob", clip);
    Scene scene;
    for (SceneObject* o : buildHierarchy(scene, count)) {
        o->add<Gauge>();
        o->add<Animator>(controller);
    }
    for (auto _ : state) scene.frame(kFrame);
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_TweenFrame)->ArgName("tweens")->Arg(100)->Arg(1000);
BENCHMARK(BM_AnimatorFrame)->ArgName("animators")->Arg(10)->Arg(100);

}  // namespace tb::bench
