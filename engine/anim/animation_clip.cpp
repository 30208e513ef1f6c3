/*
 * Stores keyed tracks and events, turns play time into clip time, finds the events a step crosses
 * and writes sampled values into a scene. Each track is split into scalar curves, which
 * ClipBinding samples and puts together again. The binding resolves its targets once, in track
 * order, and apply relies on that pairing by index. wrapTime and eventsBetween take unwrapped play
 * time, while apply takes clip time, so wrapping comes before apply. The binding holds a plain
 * pointer to the clip, which must outlive it.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "platform/log.h"

namespace tb {
namespace {

// A frame that skips more passes than this (a clip far shorter than a
// frame) fires the events of the last ones only.
constexpr double kMaxPassesPerStep = 1000.0;

// Builds one scalar curve from a single component of the keys, picked out by `part`; a vector or
// colour track calls it once per component, so its curves share their key times.
template <class V, class Part>
AnimationCurve curveOf(const std::vector<Key<V>>& keys, Part part, TangentMode mode) {
    std::vector<CurvePoint> points;
    points.reserve(keys.size());
    for (const Key<V>& k : keys) points.push_back({k.time, part(k.value)});
    return AnimationCurve(points, mode);
}

std::vector<AnimationCurve> vectorCurves(const std::vector<Key<Vec3>>& keys, TangentMode mode) {
    return {curveOf(keys, [](Vec3 v) { return v.x; }, mode), curveOf(keys, [](Vec3 v) { return v.y; }, mode),
            curveOf(keys, [](Vec3 v) { return v.z; }, mode)};
}

// Relies on the x, y, z order and the three curves that vectorCurves produces.
Vec3 sampleVector(const AnimationTrack& track, float time) {
    return {track.curves[0].evaluate(time), track.curves[1].evaluate(time), track.curves[2].evaluate(time)};
}

}  // namespace

AnimationClip::AnimationClip(std::string name, WrapMode wrap) : name_(std::move(name)), wrap_(wrap) {}

// A length that was set wins even when keys or events lie beyond it. Otherwise the end is
// recomputed on each call, so tracks added later extend it: a last key at 2 and an event at 3 give
// 3.
float AnimationClip::length() const {
    if (length_ > 0.0f) return length_;
    float end = 0.0f;
    for (const AnimationTrack& t : tracks_)
        for (const AnimationCurve& c : t.curves) end = std::max(end, c.endTime());
    for (const AnimationEvent& e : events_) end = std::max(end, e.time);
    return end;
}

void AnimationClip::addPositionTrack(std::string path, const std::vector<Key<Vec3>>& keys, TangentMode mode) {
    tracks_.push_back({TrackKind::Position, std::move(path), {}, {}, vectorCurves(keys, mode)});
}

void AnimationClip::addRotationTrack(std::string path, const std::vector<Key<Vec3>>& eulerKeys, TangentMode mode) {
    tracks_.push_back({TrackKind::Rotation, std::move(path), {}, {}, vectorCurves(eulerKeys, mode)});
}

void AnimationClip::addScaleTrack(std::string path, const std::vector<Key<Vec3>>& keys, TangentMode mode) {
    tracks_.push_back({TrackKind::Scale, std::move(path), {}, {}, vectorCurves(keys, mode)});
}

void AnimationClip::addActiveTrack(std::string path, const std::vector<Key<bool>>& keys) {
    // Flags become 1 or 0 with step tangents, so apply can split them at 0.5 without meeting a
    // value in between.
    tracks_.push_back({TrackKind::Active, std::move(path), {}, {},
                       {curveOf(keys, [](bool b) { return b ? 1.0f : 0.0f; }, TangentMode::Step)}});
}

void AnimationClip::addColorTrack(std::string path, std::string component, std::string field,
                                  const std::vector<Key<Color>>& keys, TangentMode mode) {
    tracks_.push_back({TrackKind::Color, std::move(path), std::move(component), std::move(field),
                       {curveOf(keys, [](Color c) { return c.r; }, mode), curveOf(keys, [](Color c) { return c.g; }, mode),
                        curveOf(keys, [](Color c) { return c.b; }, mode),
                        curveOf(keys, [](Color c) { return c.a; }, mode)}});
}

void AnimationClip::addFloatTrack(std::string path, std::string component, std::string field,
                                  const std::vector<Key<float>>& keys, TangentMode mode) {
    tracks_.push_back({TrackKind::Float, std::move(path), std::move(component), std::move(field),
                       {curveOf(keys, [](float v) { return v; }, mode)}});
}

void AnimationClip::addDiscreteTrack(std::string path, std::string component, std::string member,
                                     const std::vector<Key<int>>& keys) {
    // Step tangents keep an index from being interpolated: between keys 2 and 5 the curve yields 2
    // until the second key, not 3 or 4.
    tracks_.push_back({TrackKind::Discrete, std::move(path), std::move(component), std::move(member),
                       {curveOf(keys, [](int i) { return static_cast<float>(i); }, TangentMode::Step)}});
}

// The nullptr becomes a JSON null, which stands for a call without an argument.
void AnimationClip::addEvent(float time, std::string method) { addEventWith(time, std::move(method), nullptr); }
void AnimationClip::addEvent(float time, std::string method, int argument) {
    addEventWith(time, std::move(method), argument);
}
void AnimationClip::addEvent(float time, std::string method, float argument) {
    addEventWith(time, std::move(method), argument);
}
void AnimationClip::addEvent(float time, std::string method, std::string argument) {
    addEventWith(time, std::move(method), std::move(argument));
}

void AnimationClip::addEventWith(float time, std::string method, nlohmann::json argument) {
    // Negative times are raised to 0, and a NaN becomes 0 too because it fails the comparison
    // inside std::max.
    AnimationEvent event{std::max(0.0f, time), std::move(method), std::move(argument)};
    // Keeps events_ sorted, with events at equal times in the order they were added. An insertion
    // shifts the indices of later events, so indices obtained from eventsBetween earlier no longer
    // match.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

float AnimationClip::wrapTime(double time, WrapMode wrap) const {
    const double len = length();
    // Also keeps fmod below from dividing by zero.
    if (!(len > 0.0)) return 0.0f;
    switch (wrap) {
        case WrapMode::Once:
        case WrapMode::ClampForever: return static_cast<float>(std::clamp(time, 0.0, len));
        case WrapMode::Loop: {
            // fmod keeps the sign of the time, so negative play time is shifted up by one length:
            // with length 2, -0.5 becomes 1.5. A time of exactly 2 gives 0, the first frame.
            double r = std::fmod(time, len);
            if (r < 0.0) r += len;
            return static_cast<float>(r);
        }
        case WrapMode::PingPong: {
            // One period is a forward and a backward pass. With length 2, time 3 leaves r = 3,
            // past the end, and is mirrored to 4 - 3 = 1.
            double r = std::fmod(time, 2.0 * len);
            if (r < 0.0) r += 2.0 * len;
            return static_cast<float>(r <= len ? r : 2.0 * len - r);
        }
    }
    return 0.0f;
}

// Places each event on the unwrapped play-time axis once per pass, keeps those the step crosses
// and sorts them in the direction of play. `out` is cleared first and receives indices into
// events().
void AnimationClip::eventsBetween(double from, double to, bool includeFrom, WrapMode wrap,
                                  std::vector<std::size_t>& out) const {
    out.clear();
    if (events_.empty()) return;
    const double len = length();
    const bool forward = to >= from;
    // Is play time t crossed by this step?
    auto met = [&](double t) {
        // The interval excludes `from` and includes `to`, so two consecutive steps sharing a
        // boundary do not both fire an event that lies on it.
        if (t == from) return includeFrom;
        return forward ? (t > from && t <= to) : (t < from && t >= to);
    };
    struct Hit {
        double at;
        std::size_t index;
    };
    std::vector<Hit> hits;
    // A clip of length 0 takes the single-pass branch even when looping, which avoids dividing by
    // the length; its events at time 0 can still fire.
    const bool repeats = len > 0.0 && (wrap == WrapMode::Loop || wrap == WrapMode::PingPong);
    if (!repeats) {
        for (std::size_t i = 0; i < events_.size(); ++i) {
            const double t = events_[i].time;
            if (t <= len && met(t)) hits.push_back({t, i});
        }
    } else {
        const double lo = std::min(from, to);
        const double hi = std::max(from, to);
        // Pass n covers play time from n * len to (n + 1) * len, and negative times get negative
        // passes. With length 2, a step from 3.5 to 4.5 touches passes 1 and 2.
        double firstPass = std::floor(lo / len);
        const double lastPass = std::floor(hi / len);
        // Limits the loop to 1001 passes however long the step is.
        firstPass = std::max(firstPass, lastPass - kMaxPassesPerStep);
        for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
            // fabs is needed because fmod(-1, 2) is -1, which would make pass -1 look like a
            // forward one.
            const bool backwards = wrap == WrapMode::PingPong && std::fmod(std::fabs(pass), 2.0) == 1.0;
            for (std::size_t i = 0; i < events_.size(); ++i) {
                const double e = events_[i].time;
                if (e > len) continue;
                // A backward pass meets events mirrored: with length 2, an event at 0.5 has offset
                // 1.5 in pass 1 and so lies at play time 3.5, where wrapTime gives 0.5 again.
                const double offset = backwards ? len - e : e;
                // A ping-pong turning point belongs to the pass that ends there.
                if (wrap == WrapMode::PingPong && offset == 0.0 && pass != 0.0) continue;
                const double t = pass * len + offset;
                if (met(t)) hits.push_back({t, i});
            }
        }
    }
    // Hits are collected in event order within a pass, which is the wrong order for a backward
    // pass or reversed play. The stable sort leaves simultaneous events in their stored order.
    std::stable_sort(hits.begin(), hits.end(),
                     [forward](const Hit& a, const Hit& b) { return forward ? a.at < b.at : a.at > b.at; });
    for (const Hit& h : hits) out.push_back(h.index);
}

// ---- binding -----------------------------------------------------------------

ClipBinding::ClipBinding(const AnimationClip& clip, SceneObject& root) : clip_(&clip) {
    // Each track gets an entry, even an unresolved one, because apply matches targets to tracks by
    // index.
    targets_.reserve(clip.tracks().size());
    for (const AnimationTrack& track : clip.tracks()) {
        Target target;
        SceneObject* object = track.path.empty() ? &root : root.find(track.path);
        if (!object) {
            logWarning("animation " + clip.name() + ": no object at " + root.name() + "/" + track.path);
        } else if (track.kind == TrackKind::Color || track.kind == TrackKind::Float ||
                   track.kind == TrackKind::Discrete) {
            Component* component = object->getByTypeName(track.component);
            const TypeInfo* type = component ? &component->typeInfo() : nullptr;
            target.field = type ? type->field(track.member) : nullptr;
            // A field takes precedence over a method of the same name. Only arity 1 is accepted,
            // since apply passes exactly one argument.
            if (track.kind == TrackKind::Discrete && type && !target.field) {
                const MethodInfo* method = type->method(track.member);
                if (method && method->arity == 1) target.method = method;
            }
            if (target.field || target.method)
                target.component = component;
            else
                logWarning("animation " + clip.name() + ": no " + track.component + "." + track.member + " at " +
                           object->path());
        } else {
            // Only `object` is set here and only `component` for reflected tracks; apply chooses
            // its branch by which handle is alive.
            target.object = object;
        }
        targets_.push_back(target);
    }
}

void ClipBinding::apply(float time) {
    if (!clip_) return;
    const std::vector<AnimationTrack>& tracks = clip_->tracks();
    // Tracks added to the clip after binding have no target and are not written until a new
    // binding is made.
    for (std::size_t i = 0; i < targets_.size() && i < tracks.size(); ++i) {
        Target& target = targets_[i];
        const AnimationTrack& track = tracks[i];
        if (target.failed) continue;
        if (SceneObject* object = target.object.get()) {
            Transform& t = object->transform();
            switch (track.kind) {
                case TrackKind::Position: t.setLocalPosition(sampleVector(track, time)); break;
                case TrackKind::Rotation: t.setLocalEulerAngles(sampleVector(track, time)); break;
                case TrackKind::Scale: t.setLocalScale(sampleVector(track, time)); break;
                case TrackKind::Active: {
                    const bool active = track.curves[0].evaluate(time) >= 0.5f;
                    // Skips the call when the flag already matches, so setActive runs only on a
                    // change.
                    if (object->activeSelf() != active) object->setActive(active);
                    break;
                }
                default: break;
            }
            continue;
        }
        Component* component = target.component.get();
        // Reached with null for an unresolved track as well as for a destroyed object or
        // component.
        if (!component) continue;
        const ReflectContext context{&component->scene()};
        // A ReflectError disables only its own track for the life of this binding: it is logged
        // once instead of every frame, and the remaining tracks are still written.
        try {
            switch (track.kind) {
                case TrackKind::Color: {
                    const Color c{track.curves[0].evaluate(time), track.curves[1].evaluate(time),
                                  track.curves[2].evaluate(time), track.curves[3].evaluate(time)};
                    target.field->set(*component, JsonCodec<Color>::write(c, context), context);
                    break;
                }
                case TrackKind::Float:
                    target.field->set(*component, track.curves[0].evaluate(time), context);
                    break;
                case TrackKind::Discrete: {
                    const int index = roundToInt(track.curves[0].evaluate(time));
                    // Binding guarantees a field or a method here. The method is called on every
                    // apply, even when the index has not changed, so it must tolerate repeated
                    // calls.
                    if (target.field)
                        target.field->set(*component, index, context);
                    else
                        target.method->call(*component, nlohmann::json::array({index}), context);
                    break;
                }
                default: break;
            }
        } catch (const ReflectError& e) {
            target.failed = true;
            logWarning("animation " + clip_->name() + ": " + track.component + "." + track.member + ": " + e.what());
        }
    }
}

}  // namespace tb
