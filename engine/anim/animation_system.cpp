/*
 * Steps a scene's tweens, then its animators, each time the scene calls animate. A vector owns the
 * tweens in the order they were made, and an id map points at the same objects. Ending a tween
 * only sets its dead flag; the sweep in animate later drops it from both containers. That delay
 * lets completion calls add or kill tweens while the loop is still walking the vector.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/internal/tween_state.h"
#include "engine/core/scene.h"

namespace tb {
namespace {

// Frame times are floats; an end reached within this much counts as reached,
// so 30 frames of 1/60 s finish a 0.5 s tween on the 30th.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

AnimationSystem::AnimationSystem() = default;
// Defined here because the header only forward-declares TweenState, and destroying the unique_ptrs
// needs the complete type.
AnimationSystem::~AnimationSystem() = default;

AnimationSystem& animation(Scene& scene) {
    if (auto* existing = scene.findSystem<AnimationSystem>()) return *existing;
    return scene.addSystem(std::make_unique<AnimationSystem>());
}

void AnimationSystem::animate(Scene& scene, float deltaTime) {
    const double unscaled = scene.clock().unscaledDeltaTime();
    // Tweens made by completion calls wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the heap object, not the vector slot, so it stays valid when a completion call
        // adds a tween and tweens_ reallocates.
        detail::TweenState& tween = *tweens_[i];
        if (!tween.dead) stepTween(tween, tween.unscaled ? unscaled : deltaTime);
    }
    // byId_ holds raw pointers, so an entry must go together with its owner, or findTween would
    // read freed memory.
    std::erase_if(tweens_, [this](const std::unique_ptr<detail::TweenState>& t) {
        if (!t->dead) return false;
        byId_.erase(t->id);
        return true;
    });
    stepAnimators(deltaTime);
}

// ---- tweens ------------------------------------------------------------

TweenId AnimationSystem::addTween(std::unique_ptr<detail::TweenState> tween) {
    // Ids count up from 1: 0 stays free for "no tween", and a builder kept after its tween ended
    // can't reach a newer one.
    const TweenId id = nextId_++;
    tween->id = id;
    byId_[id] = tween.get();
    tweens_.push_back(std::move(tween));
    return id;
}

// A dead tween stays in the map until the sweep but is already reported as missing here.
detail::TweenState* AnimationSystem::findTween(TweenId id) const {
    auto it = byId_.find(id);
    return it == byId_.end() || it->second->dead ? nullptr : it->second;
}

// The order of the checks matters: a destroyed target ends even a paused tween, and a pause
// freezes both the wait for a predecessor and the delay.
void AnimationSystem::stepTween(detail::TweenState& tween, double deltaTime) {
    if (!Object::lookup(tween.target)) {
        tween.dead = true;
        return;
    }
    if (tween.paused) return;
    if (tween.after != 0) {
        // Released from the frame after the previous tween ended, so that
        // one starts where the other stopped.
        if (!isAlive(tween.after)) tween.after = 0;
        // Also returns in the frame that clears `after`, so a predecessor that had already ended
        // still costs one frame.
        return;
    }
    double left = deltaTime;
    if (tween.waited < tween.delay) {
        tween.waited += left;
        if (tween.waited + kTimeEpsilon < tween.delay) return;
        // Time beyond the delay goes to the tween: with a 0.2 s delay, 0.19 s waited and a 0.03 s
        // frame, 0.02 s is left. The max covers a delay reached only through the epsilon, where
        // the difference is negative.
        left = std::max(0.0, tween.waited - tween.delay);
        tween.waited = tween.delay;
    }
    if (!tween.started) {
        tween.begin();
        tween.started = true;
    }
    tween.elapsed += left;
    // A zero duration completes at once whatever the loop count, which also keeps the division
    // below from dividing by zero. Endless tweens have loops at -1 and fail the loops test.
    if (tween.duration <= 0.0 ||
        (tween.loops > 0 && tween.elapsed + kTimeEpsilon >= tween.duration * tween.loops)) {
        completeTween(tween);
        return;
    }
    // With a 0.5 s duration and 0.6 s elapsed, passes is 1.2, so pass is 1 and progress 0.2. Pass
    // 1 is odd, so a yoyo runs backwards and shapes 0.8.
    const double passes = tween.elapsed / tween.duration;
    const double pass = std::floor(passes);
    const float progress = static_cast<float>(passes - pass);
    const bool backwards = tween.loopType == LoopType::Yoyo && std::fmod(pass, 2.0) == 1.0;
    tween.apply(tween.shape(backwards ? 1.0f - progress : progress));
}

// Marked dead first, so a completion call that kills this same tween finds nothing and can't
// complete it twice.
void AnimationSystem::completeTween(detail::TweenState& tween) {
    tween.dead = true;
    if (!Object::lookup(tween.target)) return;
    // A completing kill can arrive during the delay. begin must still run, because finish writes
    // values that begin works out.
    if (!tween.started) {
        tween.begin();
        tween.started = true;
    }
    // A yoyo with an even number of passes comes back to where it began.
    const bool atStart = tween.loopType == LoopType::Yoyo && tween.loops > 0 && tween.loops % 2 == 0;
    tween.finish(atStart);
    if (tween.onComplete) {
        auto call = std::move(tween.onComplete);
        tween.onComplete = nullptr;
        call();
    }
}

void AnimationSystem::kill(TweenId id, bool complete) {
    detail::TweenState* tween = findTween(id);
    if (!tween) return;
    if (complete)
        completeTween(*tween);
    else
        tween->dead = true;
}

int AnimationSystem::killTweensOf(const Object& target, bool complete) {
    const ObjectId id = target.id();
    // Collected first: completion calls may add or kill tweens.
    std::vector<TweenId> matching;
    // A component matches as target and a scene object as owner, so one test serves both.
    for (const auto& t : tweens_)
        if (!t->dead && (t->target == id || t->owner == id)) matching.push_back(t->id);
    int ended = 0;
    for (TweenId tweenId : matching) {
        // An earlier completion call may have ended this one already; it is then not counted.
        if (!findTween(tweenId)) continue;
        kill(tweenId, complete);
        ++ended;
    }
    return ended;
}

void AnimationSystem::pause(TweenId id) {
    if (detail::TweenState* t = findTween(id)) t->paused = true;
}

void AnimationSystem::resume(TweenId id) {
    if (detail::TweenState* t = findTween(id)) t->paused = false;
}

bool AnimationSystem::isAlive(TweenId id) const {
    const detail::TweenState* t = findTween(id);
    // The dead flag is set only at the next step after the target is destroyed, so the target is
    // looked up too.
    return t && Object::lookup(t->target);
}

bool AnimationSystem::isPaused(TweenId id) const {
    const detail::TweenState* t = findTween(id);
    return t && t->paused;
}

std::size_t AnimationSystem::tweenCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead && Object::lookup(t->target); }));
}

// ---- animators -----------------------------------------------------------

void AnimationSystem::addAnimator(Animator& animator) {
    Handle<Animator> handle(animator);
    if (std::find(animators_.begin(), animators_.end(), handle) == animators_.end()) animators_.push_back(handle);
}

void AnimationSystem::stepAnimators(float deltaTime) {
    // The count is fixed up front and slots are indexed, so an animator registered during advance
    // may grow the vector and first runs next frame.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].get();
        if (animator && animator->isActiveAndEnabled()) animator->advance(deltaTime);
    }
    std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
}

}  // namespace tb
