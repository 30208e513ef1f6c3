#pragma once
// Tweens: a value of a component driven from its current value to a target
// over a duration, by the scene's AnimationSystem in the animate phase of
// each frame (scaled time unless told otherwise).
//
//   tweenMove(transform, {0, 2, 0}, 0.5f)
//       .delay(0.2f).ease(Ease::OutBack).loops(2, LoopType::Yoyo)
//       .onComplete([this] { landed(); });
//
// A tween waits out its delay, then reads its start value (or uses the one
// given by from()), and writes start + eased share of the change every
// frame. On its last frame it writes the exact end value, then runs the
// completion call once, in that same frame. A tween belongs to a target
// component and dies silently with it: once the target is destroyed nothing
// is written and no completion call runs. Without ease() a tween uses
// kDefaultEase (ease-out-quad).
//
// The returned Tween is a builder for the options; it stays harmless after
// the tween ended (its calls then do nothing). Keep id() to kill or pause
// the tween later through animation(scene).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/animation_curve.h"
#include "engine/anim/ease.h"
#include "engine/math/color.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace tb {

class AnimationSystem;
class Component;
class Transform;

// What a further pass of a looping tween does: start over from the start
// value, or run back to it (and forth again).
enum class LoopType { Restart, Yoyo };

using TweenId = std::uint64_t;  // 0: no tween

template <class V>
class Tween {
public:
    Tween() = default;
    Tween(AnimationSystem* system, TweenId id) : system_(system), id_(id) {}

    TweenId id() const { return id_; }

    // Seconds to wait before the tween starts (and reads its start value).
    Tween& delay(float seconds);
    Tween& ease(Ease curve);
    // A custom easing curve over progress 0..1 (keys or a function).
    Tween& ease(AnimationCurve curve);
    Tween& ease(std::function<float(float)> curve);
    // `count` passes in all (1: no repeat), -1 for ever. A Yoyo tween with
    // an even count ends on its start value.
    Tween& loops(int count, LoopType type = LoopType::Restart);
    // Writes `value` at once and runs the tween from it.
    Tween& from(V value);
    // The target value given at creation is a change from the start value
    // (rotations: turned by it, in the object's own frame).
    Tween& relative(bool on = true);
    // Driven by unscaled time, so it runs on at a time scale of 0.
    Tween& ignoreTimeScale(bool on = true);
    // Holds this tween (before its delay) until `previous` has ended,
    // completed or killed: a sequence of tweens one after another.
    Tween& after(TweenId previous);
    Tween& onComplete(std::function<void()> call);

private:
    AnimationSystem* system_ = nullptr;
    TweenId id_ = 0;
};

// World and local position.
Tween<Vec3> tweenMove(Transform& transform, Vec3 to, float seconds);
Tween<Vec3> tweenMoveLocal(Transform& transform, Vec3 to, float seconds);
// One coordinate of the world position; the others stay free.
Tween<float> tweenMoveX(Transform& transform, float to, float seconds);
Tween<float> tweenMoveY(Transform& transform, float to, float seconds);
Tween<float> tweenMoveZ(Transform& transform, float to, float seconds);

// World and local rotation along the shortest arc.
Tween<Quat> tweenRotate(Transform& transform, Quat to, float seconds);
Tween<Quat> tweenRotateLocal(Transform& transform, Quat to, float seconds);
// Euler angles in degrees, each axis the shortest way round to the target;
// relative() turns by the given angles exactly (a full 360 spins once).
Tween<Vec3> tweenRotateEuler(Transform& transform, Vec3 degrees, float seconds);
Tween<Vec3> tweenRotateLocalEuler(Transform& transform, Vec3 degrees, float seconds);

// Local scale.
Tween<Vec3> tweenScale(Transform& transform, Vec3 to, float seconds);

// Any value reached through a getter and a setter; the tween belongs to
// `owner` and dies with it.
Tween<float> tweenFloat(Component& owner, std::function<float()> get, std::function<void(float)> set, float to,
                        float seconds);
Tween<Color> tweenColor(Component& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                        float seconds);
// A reflected field of `target` by name. An unknown field (or one of another
// type) is refused with a warning and gives a builder of no tween.
Tween<float> tweenFloat(Component& target, const std::string& field, float to, float seconds);
Tween<Color> tweenColor(Component& target, const std::string& field, Color to, float seconds);

}  // namespace tb
