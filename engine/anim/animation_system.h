#pragma once
// The scene system that runs tweens and Animators in the animate phase of
// the frame (after routines, before lateUpdate): first every tween, in the
// order they were made, then every enabled Animator. `animation(scene)`
// finds it or installs it, so nothing needs wiring.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/handle.h"
#include "engine/core/scene_system.h"

namespace tb {

class Animator;
class Object;
class Scene;

namespace detail {
struct TweenState;
}

class AnimationSystem final : public SceneSystem {
public:
    AnimationSystem();
    ~AnimationSystem() override;

    void animate(Scene& scene, float deltaTime) override;

    // ---- tweens ----
    // Ends a tween. With `complete` its end value is written and its
    // completion call runs (unless its target is gone); without, it just stops.
    void kill(TweenId id, bool complete = false);
    // Ends every tween of `target`: a component, or a scene object (then
    // the tweens of all its components). Answers how many ended.
    int killTweensOf(const Object& target, bool complete = false);
    // A paused tween keeps its progress (and its delay) until resumed.
    void pause(TweenId id);
    void resume(TweenId id);
    // Waiting, running or paused.
    bool isAlive(TweenId id) const;
    bool isPaused(TweenId id) const;
    std::size_t tweenCount() const;

    // Takes a tween made by the tween functions (tween.h).
    TweenId addTween(std::unique_ptr<detail::TweenState> tween);

    // ---- animators (Animator registers itself when first enabled) ----
    void addAnimator(Animator& animator);

private:
    template <class>
    friend class Tween;

    detail::TweenState* findTween(TweenId id) const;
    void stepTween(detail::TweenState& tween, double deltaTime);
    void completeTween(detail::TweenState& tween);
    void stepAnimators(float deltaTime);

    std::vector<std::unique_ptr<detail::TweenState>> tweens_;
    std::unordered_map<TweenId, detail::TweenState*> byId_;
    TweenId nextId_ = 1;
    std::vector<Handle<Animator>> animators_;
};

AnimationSystem& animation(Scene& scene);

}  // namespace tb
