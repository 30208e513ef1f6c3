#pragma once
// The gesture state machine the touch gesture components share
// (TouchableGlass, TouchableCoins, Swipeable). It follows one finger (or
// the mouse), hit-tests it against its own object's collider, and turns
// what the pointer does into enter, first enter, exit, press, keep, begin
// drag, drag, release, tap, double tap and swipe. Each component spells its
// own fields, record and events; the machine reaches the ones whose names
// differ through a table of member pointers kept in gesture_core.cpp, and
// raises only the events the component has (Events).
//
// Every frame: sample the followed pointer (press, keep, release); with none
// of them, leave the object (no exit event) and stop. Otherwise hit-test (in
// World mode, unless the pointer is over the interface and passThroughUI is
// off), take the viewport position, then press (only on the object), keep
// with begin drag and drag, and release with tap and swipe.
//
// Positions in the record are viewport positions (x and y clamped to 0..1)
// and world points on the collider; times are unscaled seconds.
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/math/vec.h"
#include "engine/physics3d/physics.h"

namespace tb {

class EventSystem;

enum class GestureEvents {
    All,           // all eleven events
    PressAndDrag,  // press and drag only; the rest is bookkeeping
};

template <class Member, class Record, GestureEvents Events>
class GestureCore : public Behaviour {
public:
    static constexpr bool kRaisesAll = Events == GestureEvents::All;

    // ---- set with the scene ----
    bool passThroughUI = false;  // hit-test even when the pointer is over the interface
    int mouseButton = 0;
    unsigned layerMask = Physics::kDefaultRaycastLayers;
    float dragThreshold = 0.01f;           // viewport distance from the press that starts a drag
    float swipeDistanceThreshold = 0.03f;  // minimum viewport path length of a swipe
    float swipeSpeedThreshold = 0.2f;      // minimum path length per second of a swipe
    float swipeTimeThreshold = 0.3f;       // a swipe lasts less than this
    float tapTimeThreshold = 0.26f;        // a tap lasts less than this
    float doubleTapTimeThreshold = 0.26f;  // maximum gap between the previous release and this press
    float doubleTapDistanceThreshold = 0.1f;  // maximum viewport distance from the previous release
    bool doubleTapExcludesSingleTap = false;

    // ---- state ----
    Record touch;            // made when the component first runs, then reused
    float deltaTime = 0.0f;  // this frame's unscaled frame time
    bool isFirstEnter = false;       // the first enter of this touch was raised
    bool doubleTapEligible = false;  // the last tap may pair with the next one
    EventSystem* eventSystem = nullptr;

    // Makes the record for the followed finger and this object, remembers
    // the own transform, the interface's event system and, for components
    // that use it, the main camera.
    void start() override;
    void update() override;

    // The followed pointer in screen pixels (z 0), or zero when it is not down.
    Vec3 GetPointerScreenPosition() const;
    // The camera's viewport position of it, x and y clamped to 0..1.
    Vec3 GetPointerNormalizedPosition() const;
    // Whether the interface reports the followed pointer over one of its elements.
    bool IsPointerOnUI();

    void OnPress(Vec3 pos);
    void OnKeep(Vec3 pos);
    void OnRelease(Vec3 pos);
    void OnTap();
    void OnDoubleTap()
        requires(Events == GestureEvents::All);
    void OnSwipe(Vec3 direzioneSwipe)
        requires(Events == GestureEvents::All);
    void OnBeginDrag();
    void OnDrag();
    void OnEnter();
    void OnExit();
    void OnFirstEnter()
        requires(Events == GestureEvents::All);

protected:
    GestureCore() = default;
    // Registers the fields and methods every member shares.
    static void reflectCommon(TypeReflector& r);
    // Runs at the start of every tap, before the double-tap test.
    virtual void beforeTap() {}

private:
    Member& self() { return static_cast<Member&>(*this); }
    const Member& self() const { return static_cast<const Member&>(*this); }
    // Sets this frame's press/keep/release; true when the followed touch was canceled.
    bool samplePointer();
    void hitTest();
    bool mouseActive() const;
    bool worldMode() const;
    // Forgets the held state of the previous touch.
    void clearPressState();
};

}  // namespace tb
