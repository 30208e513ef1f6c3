#pragma once
// An animation clip: keyed tracks over time, each addressed by a path
// relative to the animated object ("" for the object itself, "Arm/Hand" for
// a descendant), and events at clip times.
//
// Tracks write local position, local rotation (Euler degrees, keys may pass
// 360 to spin), local scale, the active flag (step), a colour or float field
// of a named component through the reflection registry (blend-shape weights
// are float fields of their renderer), and discrete values: step keys of an
// index written to a reflected int field or passed to a reflected
// one-argument method (which sprite of a list, for instance).
//
// Events call a reflected method by name on the behaviours of the animated
// object, with no argument or one int, float or string.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_curve.h"
#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace tb {

class Component;
class SceneObject;
struct FieldInfo;
struct MethodInfo;

// How clip time runs on past the clip's length:
//   Once          stops at the end (and holds the last frame)
//   Loop          starts over
//   PingPong      runs back to the start, then forth again
//   ClampForever  like Once: the last frame holds for ever
enum class WrapMode { Once, Loop, PingPong, ClampForever };

template <class V>
struct Key {
    float time = 0.0f;
    V value{};
};

enum class TrackKind { Position, Rotation, Scale, Active, Color, Float, Discrete };

struct AnimationTrack {
    TrackKind kind = TrackKind::Position;
    std::string path;
    std::string component;  // registered class name (Color, Float, Discrete)
    std::string member;     // field (or, for Discrete, field or method) name
    std::vector<AnimationCurve> curves;  // x, y, z / r, g, b, a / one value
};

struct AnimationEvent {
    float time = 0.0f;
    std::string method;
    nlohmann::json argument;  // null, or one int, float or string
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name = {}, WrapMode wrap = WrapMode::Once);

    const std::string& name() const { return name_; }
    WrapMode wrap() const { return wrap_; }
    void setWrap(WrapMode wrap) { wrap_ = wrap; }
    // The length set, or else the time of the last key or event.
    float length() const;
    void setLength(float seconds) { length_ = seconds > 0.0f ? seconds : 0.0f; }

    void addPositionTrack(std::string path, const std::vector<Key<Vec3>>& keys, TangentMode mode = TangentMode::Linear);
    void addRotationTrack(std::string path, const std::vector<Key<Vec3>>& eulerKeys,
                          TangentMode mode = TangentMode::Linear);
    void addScaleTrack(std::string path, const std::vector<Key<Vec3>>& keys, TangentMode mode = TangentMode::Linear);
    void addActiveTrack(std::string path, const std::vector<Key<bool>>& keys);
    void addColorTrack(std::string path, std::string component, std::string field, const std::vector<Key<Color>>& keys,
                       TangentMode mode = TangentMode::Linear);
    void addFloatTrack(std::string path, std::string component, std::string field, const std::vector<Key<float>>& keys,
                       TangentMode mode = TangentMode::Linear);
    void addDiscreteTrack(std::string path, std::string component, std::string member,
                          const std::vector<Key<int>>& keys);

    void addEvent(float time, std::string method);
    void addEvent(float time, std::string method, int argument);
    void addEvent(float time, std::string method, float argument);
    void addEvent(float time, std::string method, std::string argument);

    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& events() const { return events_; }  // by time

    // Clip time (0..length) at `time` seconds of play under `wrap`.
    float wrapTime(double time, WrapMode wrap) const;
    // Indices of the events met while play time runs from `from` to `to`
    // (either direction), in the order they are met: once per pass, every
    // pass of a loop, a turning point of a ping-pong only once. `from`
    // itself counts only with `includeFrom` (the first frame of a play).
    // Events after the length never fire.
    void eventsBetween(double from, double to, bool includeFrom, WrapMode wrap, std::vector<std::size_t>& out) const;

private:
    void addEventWith(float time, std::string method, nlohmann::json argument);

    std::string name_;
    WrapMode wrap_;
    float length_ = 0.0f;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

// Where each track of a clip writes, resolved once against one animated
// object (a path or component that is missing is skipped with a warning).
class ClipBinding {
public:
    ClipBinding() = default;
    ClipBinding(const AnimationClip& clip, SceneObject& root);

    const AnimationClip* clip() const { return clip_; }
    // Writes every track at clip time `time`; targets destroyed since are skipped.
    void apply(float time);

private:
    struct Target {
        Handle<SceneObject> object;
        Handle<Component> component;
        const FieldInfo* field = nullptr;
        const MethodInfo* method = nullptr;
        bool failed = false;  // a write was refused once; not retried
    };

    const AnimationClip* clip_ = nullptr;
    std::vector<Target> targets_;  // one per track, in track order
};

}  // namespace tb
