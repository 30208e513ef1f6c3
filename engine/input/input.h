#pragma once
// Touches, the mouse as a finger, the back key and device acceleration.
//
// Every source call (device touches, the driver's fingers, the mouse, back,
// acceleration) only queues. beginFrame() turns the queue into this frame's
// state, and every query reads that state until the next beginFrame(), so a
// frame sees one consistent picture of the input whatever arrives meanwhile.
//
// Positions are pixels with the origin at the bottom left, y up.
#include <cstdint>
#include <memory>
#include <span>

#include "engine/math/vec.h"

namespace tb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    Vec2 position;
    // Began: zero. Moved and Ended: the move since the previous frame's report.
    // Stationary and Canceled: zero.
    Vec2 deltaPosition;
    // Began: 0. Moved: the frame's delta time. Stationary, Ended, Canceled:
    // the time since the finger last began or moved, summed over frames.
    float deltaTime = 0.0f;
    TouchPhase phase = TouchPhase::Canceled;
    // 1, or one more than the previous tap when the finger begins within
    // kTapInterval seconds and kTapDistance pixels of where that tap ended.
    int tapCount = 0;
};

class Input {
public:
    // Finger ids the game sees run from 0 to kMaxFingers - 1.
    static constexpr int kMaxFingers = 32;
    static constexpr float kTapInterval = 0.5f;
    static constexpr float kTapDistance = 50.0f;
    // After the last device touch lifts, mouse events stay ignored this long
    // (frame time), because platforms echo touches as mouse events.
    static constexpr float kTouchDeviceQuietTime = 0.5f;

    Input();
    ~Input();
    // A moved-from Input may only be assigned to or destroyed.
    Input(Input&&) noexcept;
    Input& operator=(Input&&) noexcept;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // ---- Device touches -------------------------------------------------
    // sourceId is the platform's finger id. Each new device finger takes the
    // smallest free finger id; an id is free again from the frame after the
    // one that reported its Ended or Canceled. A press on a source already
    // down moves it; move, up and cancel of an unknown source are ignored; a
    // press with all kMaxFingers ids taken is ignored. A press while the mouse
    // holds a finger cancels the mouse's finger: the real touch takes over.
    void touchDown(std::int64_t sourceId, Vec2 pos);
    void touchMove(std::int64_t sourceId, Vec2 pos);
    void touchUp(std::int64_t sourceId, Vec2 pos);
    void touchCancel(std::int64_t sourceId);

    // ---- The driver's explicit finger -------------------------------------
    // Sets finger `fingerId` (the id the game sees) for the next frame.
    // Odd requests are read as the closest sensible one, judged against the
    // finger's state when the frame processes it:
    //   Began on a finger that is down        -> moves it there;
    //   Moved or Stationary on a finger that is up -> Began there;
    //   Stationary at a new position           -> moves it there (Moved);
    //   Ended or Canceled on a finger that is up -> ignored.
    // Returns false, and queues nothing, for an id outside [0, kMaxFingers)
    // or a position that is not finite.
    bool setFinger(int fingerId, TouchPhase phase, Vec2 pos);

    // ---- The mouse ---------------------------------------------------------
    // The left button drives finger 0 as a touch, unless a touch device is
    // active (a device touch is down, or lifted less than
    // kTouchDeviceQuietTime ago); then mouse events are ignored, so no input
    // arrives twice. A move with the button up only moves mousePosition().
    void mouseButton(bool down, Vec2 pos);
    void mouseMove(Vec2 pos);

    // ---- Keys and sensors ----------------------------------------------------
    void pressBack();                // Escape, or the Android back key
    void setAcceleration(Vec3 g);    // in g; (0, 0, -1) lies flat, screen up

    // ---- Frame ---------------------------------------------------------------
    // One phase per finger per frame: a press and release between two frames
    // report Began, then Ended; several moves merge into one Moved (last
    // position, summed delta), and a release queued after them comes the frame
    // after; a held finger with no move (or back where it was) is Stationary;
    // Ended and Canceled show for exactly one frame. A negative or non-finite
    // deltaTime counts as 0.
    void beginFrame(float deltaTime);

    // Drops every finger and all queued touch, mouse and back input (the app
    // lost focus): fingers that were down report Canceled in the next frame.
    // Device touches still physically down are forgotten; their later events
    // are ignored. Queued acceleration is the device's state and is kept.
    void reset();

    // ---- Queries for this frame ------------------------------------------------
    // Touches in the order they began (same frame: by finger id).
    int touchCount() const;
    // Out of range: a Canceled touch with finger id -1.
    Touch getTouch(int index) const;
    std::span<const Touch> touches() const;
    // nullptr when that finger is not reported this frame.
    const Touch* findTouch(int fingerId) const;

    // Button 0 mirrors the primary touch: the one that began while no finger
    // was down, until it ends. Other buttons are always false.
    bool getMouseButtonDown(int button) const;
    bool getMouseButton(int button) const;
    bool getMouseButtonUp(int button) const;
    // The primary touch's position, else the mouse's; keeps the last one.
    Vec2 mousePosition() const;

    // Off: only the first touch is reported; fingers that begin while another
    // finger is down stay hidden for their whole life, even after the first
    // one lifts and whatever the switch says later. The switch acts on
    // fingers that begin from the next frame on.
    bool multiTouchEnabled() const;
    void setMultiTouchEnabled(bool enabled);

    // True only in the frame after pressBack().
    bool backPressed() const;
    Vec3 acceleration() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tb
