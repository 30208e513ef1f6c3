#include "engine/input/input.h"

#include <algorithm>

#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace tb {

namespace {

// Who claimed a finger id. A device source may only take an unclaimed id; the
// claim ends once the finger is up and has nothing queued.
enum class Owner { None, Device, Mouse, Driver };

enum class EventKind { Down, Move, Up, Cancel };

struct FingerEvent {
    EventKind kind;
    Vec2 position;
    // The driver's Moved or Stationary on a finger that is up begins it; a
    // device's or the mouse's move on a finger that is up is stale and dropped.
    bool beginsIfUp = false;
};

struct Finger {
    Owner owner = Owner::None;
    std::deque<FingerEvent> queue;
    bool down = false;    // held after this frame's report
    bool hidden = false;  // began while multi-touch was off and another finger was down
    float sinceChange = 0.0f;
    Touch touch;          // this frame's report, valid while the finger is listed
};

constexpr double kNever = -std::numeric_limits<double>::infinity();


}  // namespace

struct Input::State {
    std::array<Finger, kMaxFingers> fingers;
    std::vector<int> listed;     // fingers reported this frame, in the order they began
    std::vector<Touch> touches;  // the visible ones among them
    std::vector<std::pair<std::int64_t, int>> deviceSources;  // platform id -> finger id

    double time = 0.0;  // frame time, the sum of beginFrame's delta times
    double lastDeviceTouchEnd = kNever;

    bool mouseHeld = false;  // the mouse button holds finger 0 (as queued)
    std::optional<Vec2> queuedHover;
    Vec2 mousePosition;

    int primary = -1;  // finger mirrored by mouse button 0
    bool primaryBegan = false;
    bool primaryEnded = false;

    bool multiTouch = true;
    bool backQueued = false;
    bool backPressed = false;
    Vec3 acceleration{0.0f, 0.0f, -1.0f};
    std::optional<Vec3> queuedAcceleration;

    double lastTapEnd = kNever;
    Vec2 lastTapPosition;
    int lastTapCount = 0;

    void queue(int id, FingerEvent ev) {
        // A touch reported far off any screen (a broken source, a script) is
        // held at the edge of reach, so games never square a position into
        // infinity.
        constexpr float kReach = 100000.0f;  // pixels
        ev.position = {std::clamp(ev.position.x, -kReach, kReach), std::clamp(ev.position.y, -kReach, kReach)};
        std::deque<FingerEvent>& q = fingers[id].queue;
        // Consecutive moves merge into one report anyway; keeping only the last
        // bounds the queue however fast a source reports between frames.
        if (ev.kind == EventKind::Move && !q.empty() && q.back().kind == EventKind::Move &&
            q.back().beginsIfUp == ev.beginsIfUp) {
            q.back().position = ev.position;
            return;
        }
        q.push_back(ev);
    }

    void claim(int id, Owner owner) {
        if (fingers[id].owner == Owner::None) fingers[id].owner = owner;
    }

    int deviceFinger(std::int64_t sourceId) const {
        for (const auto& [source, id] : deviceSources)
            if (source == sourceId) return id;
        return -1;
    }

    void forgetDeviceSource(std::int64_t sourceId) {
        std::erase_if(deviceSources, [&](const auto& entry) { return entry.first == sourceId; });
        lastDeviceTouchEnd = time;
    }

    bool touchDeviceActive() const {
        return !deviceSources.empty() || time - lastDeviceTouchEnd < kTouchDeviceQuietTime;
    }

    int tapCountFor(Vec2 pos) const {
        const bool follows = time - lastTapEnd <= kTapInterval &&
                             distance(pos, lastTapPosition) <= kTapDistance;
        return follows ? lastTapCount + 1 : 1;
    }

    // Counts of fingers down when the frame started plus those that began since.
    struct DownCounts {
        int all = 0;
        int visible = 0;
    };

    void process(int id, float dt, DownCounts& down);
    void begin(int id, Vec2 pos, DownCounts& down);
    void finish(int id, TouchPhase phase, Vec2 pos, float dt);
};

void Input::State::begin(int id, Vec2 pos, DownCounts& down) {
    Finger& f = fingers[id];
    f.down = true;
    f.hidden = !multiTouch && down.all > 0;
    f.sinceChange = 0.0f;
    f.touch = Touch{id, pos, Vec2{}, 0.0f, TouchPhase::Began, f.hidden ? 1 : tapCountFor(pos)};
    listed.push_back(id);
    if (!f.hidden && down.visible == 0) {
        primary = id;
        primaryBegan = true;
    }
    ++down.all;
    if (!f.hidden) ++down.visible;
}

void Input::State::finish(int id, TouchPhase phase, Vec2 pos, float dt) {
    Finger& f = fingers[id];
    f.down = false;
    f.sinceChange += dt;
    f.touch.deltaPosition = phase == TouchPhase::Ended ? pos - f.touch.position : Vec2{};
    f.touch.position = pos;
    f.touch.deltaTime = f.sinceChange;
    f.touch.phase = phase;
    if (!f.hidden) {
        // A cancelled press is no tap and breaks a run of taps.
        lastTapEnd = phase == TouchPhase::Ended ? time : kNever;
        lastTapPosition = pos;
        lastTapCount = f.touch.tapCount;
    }
    if (id == primary) primaryEnded = true;
}

// Reports at most one phase for finger `id`, consuming only the queued events
// that phase stands for; the rest wait for the next frame.
void Input::State::process(int id, float dt, DownCounts& down) {
    Finger& f = fingers[id];
    std::deque<FingerEvent>& q = f.queue;
    while (!q.empty()) {
        const FingerEvent ev = q.front();
        if (!f.down) {
            q.pop_front();
            if (ev.kind == EventKind::Down || (ev.kind == EventKind::Move && ev.beginsIfUp)) {
                begin(id, ev.position, down);
                return;
            }
            continue;  // a release, cancel or stale move of a finger that is up
        }
        if (ev.kind == EventKind::Up) {
            q.pop_front();
            finish(id, TouchPhase::Ended, ev.position, dt);
            return;
        }
        if (ev.kind == EventKind::Cancel) {
            q.pop_front();
            finish(id, TouchPhase::Canceled, f.touch.position, dt);
            return;
        }
        // A run of moves (a press on a finger already down is a move too).
        Vec2 pos = ev.position;
        while (!q.empty() && (q.front().kind == EventKind::Move || q.front().kind == EventKind::Down)) {
            pos = q.front().position;
            q.pop_front();
        }
        if (pos != f.touch.position) {
            f.touch.deltaPosition = pos - f.touch.position;
            f.touch.position = pos;
            f.touch.deltaTime = dt;
            f.touch.phase = TouchPhase::Moved;
            f.sinceChange = 0.0f;
            return;
        }
        break;  // moved back where it was: stationary
    }
    if (!f.down) return;
    f.sinceChange += dt;
    f.touch.deltaPosition = Vec2{};
    f.touch.deltaTime = f.sinceChange;
    f.touch.phase = TouchPhase::Stationary;
}

Input::Input() : state_(std::make_unique<State>()) {}
Input::~Input() = default;
Input::Input(Input&&) noexcept = default;
Input& Input::operator=(Input&&) noexcept = default;

// ---- Sources -----------------------------------------------------------------

void Input::touchDown(std::int64_t sourceId, Vec2 pos) {
    State& s = *state_;
    if (s.deviceFinger(sourceId) >= 0) {
        touchMove(sourceId, pos);
        return;
    }
    int id = 0;
    while (id < kMaxFingers && s.fingers[id].owner != Owner::None) ++id;
    if (id == kMaxFingers) return;
    if (s.mouseHeld) {
        s.queue(0, {EventKind::Cancel, pos});
        s.mouseHeld = false;
    }
    s.claim(id, Owner::Device);
    s.deviceSources.emplace_back(sourceId, id);
    s.queue(id, {EventKind::Down, pos});
}

void Input::touchMove(std::int64_t sourceId, Vec2 pos) {
    const int id = state_->deviceFinger(sourceId);
    if (id >= 0) state_->queue(id, {EventKind::Move, pos});
}

void Input::touchUp(std::int64_t sourceId, Vec2 pos) {
    const int id = state_->deviceFinger(sourceId);
    if (id < 0) return;
    state_->queue(id, {EventKind::Up, pos});
    state_->forgetDeviceSource(sourceId);
}

void Input::touchCancel(std::int64_t sourceId) {
    const int id = state_->deviceFinger(sourceId);
    if (id < 0) return;
    state_->queue(id, {EventKind::Cancel, Vec2{}});
    state_->forgetDeviceSource(sourceId);
}

bool Input::setFinger(int fingerId, TouchPhase phase, Vec2 pos) {
    if (fingerId < 0 || fingerId >= kMaxFingers || !isFinite(pos)) return false;
    State& s = *state_;
    s.claim(fingerId, Owner::Driver);
    switch (phase) {
        case TouchPhase::Began: s.queue(fingerId, {EventKind::Down, pos}); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: s.queue(fingerId, {EventKind::Move, pos, true}); break;
        case TouchPhase::Ended: s.queue(fingerId, {EventKind::Up, pos}); break;
        case TouchPhase::Canceled: s.queue(fingerId, {EventKind::Cancel, pos}); break;
    }
    return true;
}

void Input::mouseButton(bool down, Vec2 pos) {
    State& s = *state_;
    if (s.touchDeviceActive()) return;
    if (down) {
        s.claim(0, Owner::Mouse);
        s.queue(0, {EventKind::Down, pos});
        s.mouseHeld = true;
        s.queuedHover.reset();
    } else if (s.mouseHeld) {
        s.queue(0, {EventKind::Up, pos});
        s.mouseHeld = false;
    } else {
        s.queuedHover = pos;
    }
}

void Input::mouseMove(Vec2 pos) {
    State& s = *state_;
    if (s.touchDeviceActive()) return;
    if (s.mouseHeld)
        s.queue(0, {EventKind::Move, pos});
    else
        s.queuedHover = pos;
}

void Input::pressBack() { state_->backQueued = true; }

void Input::setAcceleration(Vec3 g) { state_->queuedAcceleration = g; }

// ---- Frame -------------------------------------------------------------------

void Input::beginFrame(float deltaTime) {
    State& s = *state_;
    const float dt = std::isfinite(deltaTime) && deltaTime > 0.0f ? deltaTime : 0.0f;
    s.time += dt;

    s.backPressed = std::exchange(s.backQueued, false);
    if (s.queuedAcceleration) s.acceleration = *std::exchange(s.queuedAcceleration, std::nullopt);

    // Ended and Canceled showed last frame; those fingers leave the list now.
    std::erase_if(s.listed, [&](int id) { return !s.fingers[id].down; });
    if (s.primary >= 0 && !s.fingers[s.primary].down) s.primary = -1;
    s.primaryBegan = false;
    s.primaryEnded = false;

    State::DownCounts down;
    for (const Finger& f : s.fingers) {
        if (!f.down) continue;
        ++down.all;
        if (!f.hidden) ++down.visible;
    }
    for (int id = 0; id < kMaxFingers; ++id) s.process(id, dt, down);

    s.touches.clear();
    for (int id : s.listed)
        if (!s.fingers[id].hidden) s.touches.push_back(s.fingers[id].touch);

    if (s.primary >= 0) {
        s.mousePosition = s.fingers[s.primary].touch.position;
        s.queuedHover.reset();
    } else if (s.queuedHover) {
        s.mousePosition = *std::exchange(s.queuedHover, std::nullopt);
    }

    // Release the claims of fingers that are up with nothing queued. A device
    // source whose finger the driver ended loses its finger here too.
    for (int id = 0; id < kMaxFingers; ++id) {
        Finger& f = s.fingers[id];
        if (f.down || !f.queue.empty() || f.owner == Owner::None) continue;
        if (f.owner == Owner::Device)
            std::erase_if(s.deviceSources, [&](const auto& entry) { return entry.second == id; });
        if (f.owner == Owner::Mouse) s.mouseHeld = false;
        f.owner = Owner::None;
    }
}

void Input::reset() {
    State& s = *state_;
    for (Finger& f : s.fingers) {
        f.queue.clear();
        if (f.down)
            f.queue.push_back({EventKind::Cancel, f.touch.position});
        else
            f.owner = Owner::None;
    }
    if (!s.deviceSources.empty()) s.lastDeviceTouchEnd = s.time;
    s.deviceSources.clear();
    s.mouseHeld = false;
    s.queuedHover.reset();
    s.backQueued = false;
    s.lastTapEnd = kNever;
    s.lastTapCount = 0;
}

// ---- Queries -----------------------------------------------------------------

int Input::touchCount() const { return static_cast<int>(state_->touches.size()); }

Touch Input::getTouch(int index) const {
    if (index < 0 || index >= touchCount()) return Touch{};
    return state_->touches[static_cast<std::size_t>(index)];
}

std::span<const Touch> Input::touches() const { return state_->touches; }

const Touch* Input::findTouch(int fingerId) const {
    for (const Touch& t : state_->touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Input::getMouseButtonDown(int button) const { return button == 0 && state_->primaryBegan; }

bool Input::getMouseButton(int button) const {
    const State& s = *state_;
    return button == 0 && s.primary >= 0 && s.fingers[s.primary].down;
}

bool Input::getMouseButtonUp(int button) const { return button == 0 && state_->primaryEnded; }

Vec2 Input::mousePosition() const { return state_->mousePosition; }

bool Input::multiTouchEnabled() const { return state_->multiTouch; }

void Input::setMultiTouchEnabled(bool enabled) { state_->multiTouch = enabled; }

bool Input::backPressed() const { return state_->backPressed; }

Vec3 Input::acceleration() const { return state_->acceleration; }

}  // namespace tb
