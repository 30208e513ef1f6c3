/*
 * Creates tweens and defines how they read, blend and write their values. The tween functions end
 * in makeTween, which wraps a getter and a setter in a ValueTween, hands it to the scene's
 * AnimationSystem and returns a builder holding the system and the id. Builder methods look the
 * state up by id on each call, so they do nothing once the tween has ended. The system later calls
 * begin to settle the start and end values, then apply and finish to write them.
 */
#include "engine/anim/tween.h"

#include <algorithm>

#include "engine/anim/animation_system.h"
#include "engine/anim/internal/tween_state.h"
#include "engine/core/scene.h"
#include "platform/log.h"

namespace tb {
namespace detail {
namespace {

// Unclamped, so an overshooting curve passes the end: going from 0 to 10, a share of 1.1 writes
// 11. The overloads let ValueTween use one name for all four types.
float interpolate(float a, float b, float s) { return lerpUnclamped(a, b, s); }
Vec3 interpolate(Vec3 a, Vec3 b, float s) { return lerpUnclamped(a, b, s); }
Color interpolate(Color a, Color b, float s) { return lerpUnclamped(a, b, s); }
Quat interpolate(Quat a, Quat b, float s) { return slerpUnclamped(a, b, s); }

float offsetBy(float a, float by) { return a + by; }
Vec3 offsetBy(Vec3 a, Vec3 by) { return a + by; }
Color offsetBy(Color a, Color by) { return a + by; }
// The change is multiplied on the right, which turns it in the start rotation's own frame.
// Normalizing keeps rounding in the product from leaving a non-unit quaternion.
Quat offsetBy(Quat a, Quat by) { return normalized(a * by); }

}  // namespace

// Runs once, after the delay, so without from() the start is whatever the getter reads at that
// moment. A relative change is tested before `angles`, so a turn of 360 degrees is kept and not
// reduced to none.
template <class V>
void ValueTween<V>::begin() {
    start = from ? *from : get();
    if (relative) {
        end = offsetBy(start, value);
    } else if constexpr (std::is_same_v<V, Vec3>) {
        // Going from 350 to 10 degrees, the end becomes 370, so the blend turns 20 degrees forward
        // instead of 340 back. finish then writes 370, not 10.
        end = angles ? start + Vec3{deltaAngle(start.x, value.x), deltaAngle(start.y, value.y),
                                    deltaAngle(start.z, value.z)}
                     : value;
    } else {
        end = value;
    }
}

template <class V>
void ValueTween<V>::apply(float share) {
    set(interpolate(start, end, share));
}

}  // namespace detail

// ---- the builder -----------------------------------------------------------

template <class V>
Tween<V>& Tween<V>::delay(float seconds) {
    // A default-made builder has no system, and findTween gives null for an ended tween; either
    // way the call does nothing. The other setters use the same guard. A negative delay counts as
    // 0.
    if (auto* s = system_ ? system_->findTween(id_) : nullptr) s->delay = std::max(0.0f, seconds);
    return *this;
}

template <class V>
Tween<V>& Tween<V>::ease(Ease curve) {
    if (auto* s = system_ ? system_->findTween(id_) : nullptr) {
        s->ease = curve;
        // shape prefers customEase whenever it is set, so a named curve takes effect only once
        // this is cleared.
        s->customEase = nullptr;
    }
    return *this;
}

template <class V>
Tween<V>& Tween<V>::ease(AnimationCurve curve) {
    // The curve moves into the lambda, so the tween owns its keys and the caller need not keep
    // them.
    return ease(std::function<float(float)>([c = std::move(curve)](float t) { return c.evaluate(t); }));
}

template <class V>
Tween<V>& Tween<V>::ease(std::function<float(float)> curve) {
    // An empty function brings the named ease back into force.
    if (auto* s = system_ ? system_->findTween(id_) : nullptr) s->customEase = std::move(curve);
    return *this;
}

template <class V>
Tween<V>& Tween<V>::loops(int count, LoopType type) {
    if (auto* s = system_ ? system_->findTween(id_) : nullptr) {
        // Any negative count becomes -1, which stepTween treats as endless, and 0 becomes a single
        // pass.
        s->loops = count < 0 ? -1 : std::max(1, count);
        s->loopType = type;
    }
    return *this;
}

template <class V>
Tween<V>& Tween<V>::from(V value) {
    if (auto* s = system_ ? system_->findTween(id_) : nullptr) {
        // A Tween<V> is only ever made for a ValueTween<V>.
        auto* typed = static_cast<detail::ValueTween<V>*>(s);
        // begin reads this only once, so calling from() on a tween already running writes the
        // value now but doesn't move its start.
        typed->from = value;
        // Written at once so the target shows the start value during the delay too. The lookup
        // comes first because the setter may hold a raw pointer to the component.
        if (Object::lookup(s->target)) typed->set(value);
    }
    return *this;
}

template <class V>
Tween<V>& Tween<V>::relative(bool on) {
    // Read by begin, so it has no effect once the tween has started.
    if (auto* s = system_ ? system_->findTween(id_) : nullptr) s->relative = on;
    return *this;
}

template <class V>
Tween<V>& Tween<V>::ignoreTimeScale(bool on) {
    if (auto* s = system_ ? system_->findTween(id_) : nullptr) s->unscaled = on;
    return *this;
}

template <class V>
Tween<V>& Tween<V>::after(TweenId previous) {
    // A tween waiting for itself would never be released, so its own id is turned into 0, no wait.
    if (auto* s = system_ ? system_->findTween(id_) : nullptr) s->after = previous == id_ ? 0 : previous;
    return *this;
}

template <class V>
Tween<V>& Tween<V>::onComplete(std::function<void()> call) {
    // There is one slot: a second call replaces the first.
    if (auto* s = system_ ? system_->findTween(id_) : nullptr) s->onComplete = std::move(call);
    return *this;
}

// The member templates are defined in this source file, so only the types instantiated here can be
// linked from elsewhere. A new value type needs a line here and its own interpolate and offsetBy
// overloads.
template class Tween<float>;
template class Tween<Vec3>;
template class Tween<Quat>;
template class Tween<Color>;

// ---- making tweens -----------------------------------------------------------

namespace {

template <class V>
Tween<V> makeTween(Component& target, std::function<V()> get, std::function<void(const V&)> set, V value,
                   float seconds, bool angles = false) {
    AnimationSystem& system = animation(target.scene());
    auto state = std::make_unique<detail::ValueTween<V>>();
    // Both ids are kept: the component's decides whether the tween may still run, and the object's
    // lets killTweensOf end the tweens of all its components.
    state->target = target.id();
    state->owner = target.object().id();
    // Zero or negative seconds give a tween that completes on its first step after any delay.
    state->duration = std::max(0.0f, seconds);
    state->get = std::move(get);
    state->set = std::move(set);
    state->value = value;
    state->angles = angles;
    // The tween is registered before the caller has set any options. That works because begin
    // waits for a step, so options chained onto the returned builder are in place by then.
    const TweenId id = system.addTween(std::move(state));
    return Tween<V>(&system, id);
}

// The transform outlives every call: a tween never calls on a dead target.
template <class V>
Tween<V> transformTween(Transform& t, V (Transform::*get)() const, void (Transform::*set)(V), V value,
                        float seconds, bool angles = false) {
    Transform* self = &t;
    return makeTween<V>(
        t, [self, get] { return (self->*get)(); }, [self, set](const V& v) { (self->*set)(v); }, value, seconds,
        angles);
}

Tween<float> moveAxis(Transform& t, float Vec3::*axis, float to, float seconds) {
    Transform* self = &t;
    return makeTween<float>(
        t, [self, axis] { return self->position().*axis; },
        [self, axis](const float& v) {
            // The position is read afresh for each write, so an x and a y tween can run together,
            // each replacing only its own coordinate.
            Vec3 p = self->position();
            p.*axis = v;
            self->setPosition(p);
        },
        to, seconds);
}

template <class V>
Tween<V> fieldTween(Component& target, const std::string& fieldName, V to, float seconds) {
    const FieldInfo* field = target.typeInfo().field(fieldName);
    ReflectContext context{&target.scene()};
    V probe{};
    // A trial read shows that the field's current value decodes as V before any tween is made. On
    // failure the empty builder returned has id 0, and options chained onto it do nothing.
    if (!field || !JsonCodec<V>::read(field->get(target, context), probe, context)) {
        logWarning("no tweenable field " + fieldName + " on " + target.typeName());
        return {};
    }
    Component* self = &target;
    return makeTween<V>(
        target,
        [self, field, context] {
            V v{};
            JsonCodec<V>::read(field->get(*self, context), v, context);
            return v;
        },
        [self, field, context, fieldName](const V& v) {
            // Caught here so a refused write doesn't unwind through the system's step loop. The
            // tween keeps running, so the warning can repeat every frame.
            try {
                field->set(*self, JsonCodec<V>::write(v, context), context);
            } catch (const ReflectError& e) {
                logWarning("tween of " + fieldName + ": " + e.what());
            }
        },
        to, seconds);
}

}  // namespace

Tween<Vec3> tweenMove(Transform& t, Vec3 to, float seconds) {
    return transformTween<Vec3>(t, &Transform::position, &Transform::setPosition, to, seconds);
}
Tween<Vec3> tweenMoveLocal(Transform& t, Vec3 to, float seconds) {
    return transformTween<Vec3>(t, &Transform::localPosition, &Transform::setLocalPosition, to, seconds);
}
Tween<float> tweenMoveX(Transform& t, float to, float seconds) { return moveAxis(t, &Vec3::x, to, seconds); }
Tween<float> tweenMoveY(Transform& t, float to, float seconds) { return moveAxis(t, &Vec3::y, to, seconds); }
Tween<float> tweenMoveZ(Transform& t, float to, float seconds) { return moveAxis(t, &Vec3::z, to, seconds); }

Tween<Quat> tweenRotate(Transform& t, Quat to, float seconds) {
    return transformTween<Quat>(t, &Transform::rotation, &Transform::setRotation, to, seconds);
}
Tween<Quat> tweenRotateLocal(Transform& t, Quat to, float seconds) {
    return transformTween<Quat>(t, &Transform::localRotation, &Transform::setLocalRotation, to, seconds);
}
Tween<Vec3> tweenRotateEuler(Transform& t, Vec3 degrees, float seconds) {
    // The last argument sets `angles`, so begin picks an end the shortest way round on each axis.
    return transformTween<Vec3>(t, &Transform::eulerAngles, &Transform::setEulerAngles, degrees, seconds, true);
}
Tween<Vec3> tweenRotateLocalEuler(Transform& t, Vec3 degrees, float seconds) {
    return transformTween<Vec3>(t, &Transform::localEulerAngles, &Transform::setLocalEulerAngles, degrees, seconds,
                                true);
}

Tween<Vec3> tweenScale(Transform& t, Vec3 to, float seconds) {
    return transformTween<Vec3>(t, &Transform::localScale, &Transform::setLocalScale, to, seconds);
}

// The getter and setter are called only while `owner` is alive. Anything else they capture must
// outlive the tween by other means.
Tween<float> tweenFloat(Component& owner, std::function<float()> get, std::function<void(float)> set, float to,
                        float seconds) {
    return makeTween<float>(owner, std::move(get), [s = std::move(set)](const float& v) { s(v); }, to, seconds);
}

// With an overshooting ease the setter can receive channels outside the range between start and
// end.
Tween<Color> tweenColor(Component& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                        float seconds) {
    return makeTween<Color>(owner, std::move(get), [s = std::move(set)](const Color& v) { s(v); }, to, seconds);
}

// Unlike the getter and setter form, this can be refused, so the returned id may be 0.
Tween<float> tweenFloat(Component& target, const std::string& field, float to, float seconds) {
    return fieldTween<float>(target, field, to, seconds);
}

Tween<Color> tweenColor(Component& target, const std::string& field, Color to, float seconds) {
    return fieldTween<Color>(target, field, to, seconds);
}

}  // namespace tb
