/*
 * Turns one followed finger, or the mouse where the member reads it, into press, drag, tap, swipe
 * and enter or exit events for a scene object. Each frame update samples the pointer into three
 * flags, casts a ray in world mode to see whether it is on the object, then calls OnPress, OnKeep
 * and OnRelease in that order. They share one touch record, which also carries the last release
 * over to the next tap for pairing. GestureLayout maps differing field names to common ones, so
 * one body of code serves three classes. The PressAndDrag form tracks the same state but raises
 * only onPress and onDrag.
 */
#include "games/toys/gestures/gesture_core.h"

#include <type_traits>

#include "engine/core/handle_codec.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "games/toys/gestures/swipeable.h"
#include "games/toys/gestures/touchable_coins.h"
#include "games/toys/gestures/touchable_glass.h"

namespace tb {

// Where each member keeps the fields whose names differ between members,
// and how it reads its pointer. Fields with one name everywhere (the
// thresholds, the record's position, delta, oldPosition, isOnObject and
// deltaWorld) are reached directly.
template <class Member>
struct GestureLayout;

// Each entry is a compile-time member pointer, used as m.*L::camera, so renaming a field breaks
// the build here and not at run time. A new member type needs its own specialization ahead of the
// instantiations at the end, because the primary template has no definition.
template <>
struct GestureLayout<TouchableGlass> {
    static constexpr bool kReadsMouse = true;
    static constexpr bool kTakesMainCamera = false;  // mycamera is set with the scene

    static constexpr auto inputType = &TouchableGlass::inputType;
    static constexpr auto inputSource = &TouchableGlass::inputSource;
    static constexpr auto indexTouch = &TouchableGlass::indexTouch;
    static constexpr auto raycastLength = &TouchableGlass::RaycastLength;
    static constexpr auto camera = &TouchableGlass::mycamera;
    static constexpr auto inputPress = &TouchableGlass::inputPress;
    static constexpr auto inputKeep = &TouchableGlass::inputKeep;
    static constexpr auto inputRelease = &TouchableGlass::inputRelease;
    static constexpr auto coordinate = &TouchableGlass::coordinate;
    static constexpr auto trans = &TouchableGlass::trans;
    static constexpr auto heldDown = &TouchableGlass::heldDown;
    static constexpr auto hasDragged = &TouchableGlass::hasDragged;

    static constexpr auto initialPosition = &TOUCH::initialPosition;
    static constexpr auto finalPosition = &TOUCH::finalPosition;
    static constexpr auto worldPosition = &TOUCH::worldPosition;
    static constexpr auto oldWorldPosition = &TOUCH::oldWorldPosition;
    static constexpr auto initialWorldPosition = &TOUCH::InitialWorldPosition;
    static constexpr auto finalWorldPosition = &TOUCH::finalWorldPosition;
    static constexpr auto touchTime = &TOUCH::touchTime;
    static constexpr auto startTouchTime = &TOUCH::startTouchTime;
    static constexpr auto finalTouchTime = &TOUCH::finalTouchTime;
    static constexpr auto travelledDistance = &TOUCH::travelledDistance;
    static constexpr auto travelledWorldDistance = &TOUCH::travelledWorldDistance;
    static constexpr auto previousTouchFinalPosition = &TOUCH::previousTouchFinalPosition;
    static constexpr auto recordIndexTouch = &TOUCH::indexTouch;
    static constexpr auto touchObject = &TOUCH::touchGO;
};

// The same map for TouchableCoins and its record TouchScript, where for instance startTouchTime
// stands for initialTouchTime. Because kTakesMainCamera is true, start overwrites teleCamera with
// the scene's main camera, so a camera assigned earlier does not last.
template <>
struct GestureLayout<TouchableCoins> {
    static constexpr bool kReadsMouse = true;
    static constexpr bool kTakesMainCamera = true;

    static constexpr auto inputType = &TouchableCoins::inputType;
    static constexpr auto inputSource = &TouchableCoins::inputSource;
    static constexpr auto indexTouch = &TouchableCoins::indexTouch;
    static constexpr auto raycastLength = &TouchableCoins::raycastLength;
    static constexpr auto camera = &TouchableCoins::teleCamera;
    static constexpr auto inputPress = &TouchableCoins::inputPress;
    static constexpr auto inputKeep = &TouchableCoins::inputKeep;
    static constexpr auto inputRelease = &TouchableCoins::inputRelease;
    static constexpr auto coordinate = &TouchableCoins::coordinate;
    static constexpr auto trans = &TouchableCoins::trans;
    static constexpr auto heldDown = &TouchableCoins::heldDown;
    static constexpr auto hasDragged = &TouchableCoins::hasDragged;

    static constexpr auto initialPosition = &TouchScript::initialPosition;
    static constexpr auto finalPosition = &TouchScript::finalPosition;
    static constexpr auto worldPosition = &TouchScript::worldPosition;
    static constexpr auto oldWorldPosition = &TouchScript::oldWorldPosition;
    static constexpr auto initialWorldPosition = &TouchScript::initialWorldPosition;
    static constexpr auto finalWorldPosition = &TouchScript::finalWorldPosition;
    static constexpr auto touchTime = &TouchScript::touchTime;
    static constexpr auto startTouchTime = &TouchScript::initialTouchTime;
    static constexpr auto finalTouchTime = &TouchScript::finalTouchTime;
    static constexpr auto travelledDistance = &TouchScript::travelledDistance;
    static constexpr auto travelledWorldDistance = &TouchScript::worldTravelledDistance;
    static constexpr auto previousTouchFinalPosition = &TouchScript::finalPreviousPositionTouch;
    static constexpr auto recordIndexTouch = &TouchScript::indexTouch;
    static constexpr auto touchObject = &TouchScript::touchObject;
};

// The map for Swipeable and its record Touchee. With kReadsMouse false the mouse branch of
// samplePointer is compiled out, so its press, keep and release come from a finger only.
template <>
struct GestureLayout<Swipeable> {
    static constexpr bool kReadsMouse = false;
    static constexpr bool kTakesMainCamera = true;

    static constexpr auto inputType = &Swipeable::Inputtype;
    static constexpr auto inputSource = &Swipeable::inputsource;
    static constexpr auto indexTouch = &Swipeable::touchIndex;
    static constexpr auto raycastLength = &Swipeable::raycastLength;
    static constexpr auto camera = &Swipeable::cam;
    static constexpr auto inputPress = &Swipeable::input_Press;
    static constexpr auto inputKeep = &Swipeable::input_Keep;
    static constexpr auto inputRelease = &Swipeable::input_Release;
    static constexpr auto coordinate = &Swipeable::coordnte;
    static constexpr auto trans = &Swipeable::transnform;
    static constexpr auto heldDown = &Swipeable::pressed;
    static constexpr auto hasDragged = &Swipeable::Dragged;

    static constexpr auto initialPosition = &Touchee::startposition;
    static constexpr auto finalPosition = &Touchee::endposition;
    static constexpr auto worldPosition = &Touchee::positionWorld;
    static constexpr auto oldWorldPosition = &Touchee::oldPositionWorld;
    static constexpr auto initialWorldPosition = &Touchee::startpositionWorld;
    static constexpr auto finalWorldPosition = &Touchee::endpositionWorld;
    static constexpr auto touchTime = &Touchee::temptouch;
    static constexpr auto startTouchTime = &Touchee::starttemptouch;
    static constexpr auto finalTouchTime = &Touchee::endtemptouch;
    static constexpr auto travelledDistance = &Touchee::traveleddistance;
    static constexpr auto travelledWorldDistance = &Touchee::world_traveleddistance;
    static constexpr auto previousTouchFinalPosition = &Touchee::endposition_prevtouch;
    static constexpr auto recordIndexTouch = &Touchee::touchindx;
    static constexpr auto touchObject = &Touchee::objecttouch;
};

namespace {
// A drag event needs the finger to have moved in the frame before.
constexpr float kMinimumDragDeltaSquared = 1e-10f;
}  // namespace

// Registers what has the same name in all three members; fields reached through GestureLayout are
// left out because their names differ. OnDoubleTap and OnFirstEnter exist only under
// GestureEvents::All, so naming them outside the if constexpr would not compile for Swipeable.
template <class Member, class Record, GestureEvents Events>
void GestureCore<Member, Record, Events>::reflectCommon(TypeReflector& r) {
    r.field("passThroughUI", &GestureCore::passThroughUI);
    r.field("mouseButton", &GestureCore::mouseButton);
    r.field("layerMask", &GestureCore::layerMask);
    r.field("dragThreshold", &GestureCore::dragThreshold);
    r.field("swipeDistanceThreshold", &GestureCore::swipeDistanceThreshold);
    r.field("swipeSpeedThreshold", &GestureCore::swipeSpeedThreshold);
    r.field("swipeTimeThreshold", &GestureCore::swipeTimeThreshold);
    r.field("tapTimeThreshold", &GestureCore::tapTimeThreshold);
    r.field("doubleTapTimeThreshold", &GestureCore::doubleTapTimeThreshold);
    r.field("doubleTapDistanceThreshold", &GestureCore::doubleTapDistanceThreshold);
    r.field("doubleTapExcludesSingleTap", &GestureCore::doubleTapExcludesSingleTap);
    r.field("touch", &GestureCore::touch);
    r.field("deltaTime", &GestureCore::deltaTime);
    r.field("isFirstEnter", &GestureCore::isFirstEnter);
    r.field("doubleTapEligible", &GestureCore::doubleTapEligible);

    r.method("GetPointerScreenPosition", &GestureCore::GetPointerScreenPosition);
    r.method("GetPointerNormalizedPosition", &GestureCore::GetPointerNormalizedPosition);
    r.method("IsPointerOnUI", &GestureCore::IsPointerOnUI);
    r.method("OnTap", &GestureCore::OnTap);
    r.method("OnBeginDrag", &GestureCore::OnBeginDrag);
    r.method("OnDrag", &GestureCore::OnDrag);
    r.method("OnEnter", &GestureCore::OnEnter);
    r.method("OnExit", &GestureCore::OnExit);
    if constexpr (kRaisesAll) {
        r.method("OnDoubleTap", &GestureCore::OnDoubleTap);
        r.method("OnFirstEnter", &GestureCore::OnFirstEnter);
    }
}

// Resets the record and fills in what later steps rely on, above all trans, which hitTest compares
// with the object the ray strikes. The touch index is copied into the record once; samplePointer
// reads the member's own field, so changing that later switches the finger but leaves the record's
// copy as it was.
template <class Member, class Record, GestureEvents Events>
void GestureCore<Member, Record, Events>::start() {
    using L = GestureLayout<Member>;
    Member& m = self();
    touch = Record{};
    touch.*L::recordIndexTouch = m.*L::indexTouch;
    touch.*L::touchObject = &object();
    m.*L::trans = &transform();
    eventSystem = scene().template findSystem<EventSystem>();
    if constexpr (L::kTakesMainCamera) m.*L::camera = Camera::main(scene());
}

// Runs one frame of the gesture. On the frame a mouse button goes down it also counts as held, so
// press and keep are both set and OnKeep follows OnPress at the same coordinate with a zero delta.
// A finger sets exactly one of the three flags.
template <class Member, class Record, GestureEvents Events>
void GestureCore<Member, Record, Events>::update() {
    using L = GestureLayout<Member>;
    Member& m = self();
    bool& press = m.*L::inputPress;
    bool& keep = m.*L::inputKeep;
    bool& release = m.*L::inputRelease;

    // Unscaled time keeps the tap and swipe limits in real seconds when the game is slowed or
    // paused.
    deltaTime = scene().clock().unscaledDeltaTime();
    // samplePointer has paths that write no flag, so without this a vanished finger would leave
    // the last frame's flags standing.
    press = keep = release = false;
    const bool canceled = samplePointer();
    if (!press && !keep && !release) {
        // Forgetting the object while idle makes the next press prove its hit again and, in world
        // mode, raise OnEnter again. No exit event is raised here.
        touch.isOnObject = false;
        return;
    }
    // Each press starts from a clean state, whatever the last touch left.
    if (press) clearPressState();

    // The hit test must come before OnPress, which needs this frame's isOnObject and copies
    // worldPosition as the starting point.
    if (worldMode()) hitTest();
    const Vec3 coordinate = m.*L::coordinate = GetPointerNormalizedPosition();

    if (press && touch.isOnObject) OnPress(coordinate);
    if (keep) {
        OnKeep(coordinate);
        // OnKeep has already stored the new position, so this measures the straight distance from
        // the press. With a threshold of 0.05, a press at 0.10 and a next frame at 0.20 begin the
        // drag at once, but the delta is still zero, so the first OnDrag comes one frame later.
        // Moving back within the threshold pauses OnDrag without ending the drag.
        if (m.*L::heldDown && distance(touch.position, touch.*L::initialPosition) > dragThreshold) {
            if (!(m.*L::hasDragged)) OnBeginDrag();
            if (sqrLength(touch.delta) >= kMinimumDragDeltaSquared) OnDrag();
        }
    }
    if (release) OnRelease(coordinate);
    // A canceled touch raises no release, but it is over: the next touch
    // must not inherit its press, drag or first enter.
    if (canceled) clearPressState();
}

// Fills the three flags and returns true only when the followed finger was canceled. Any finger on
// the screen takes precedence over the mouse, even one with another index. A canceled finger still
// counts as kept, so OnKeep runs for it once more before update clears the press state.
template <class Member, class Record, GestureEvents Events>
bool GestureCore<Member, Record, Events>::samplePointer() {
    using L = GestureLayout<Member>;
    Member& m = self();
    const Input& input = scene().input();
    const InputSource source = m.*L::inputSource;
    if (input.touchCount() == 0) {
        if constexpr (L::kReadsMouse) {
            if (source != InputSource::TouchOnly && mouseActive()) {
                m.*L::inputPress = input.getMouseButtonDown(mouseButton);
                m.*L::inputKeep = input.getMouseButton(mouseButton);
                m.*L::inputRelease = input.getMouseButtonUp(mouseButton);
            }
        }
        return false;
    }
    if (source == InputSource::MouseOnly) return false;  // the mouse is not read while fingers touch
    const Touch* followed = input.findTouch(m.*L::indexTouch);
    if (!followed) return false;
    m.*L::inputPress = followed->phase == TouchPhase::Began;
    m.*L::inputRelease = followed->phase == TouchPhase::Ended;
    m.*L::inputKeep = !(m.*L::inputPress) && !(m.*L::inputRelease);  // Moved, Stationary, Canceled
    return followed->phase == TouchPhase::Canceled;
}

// Updates isOnObject and the world position from a ray through the pointer, raising OnEnter or
// OnExit when the state changes. Without a camera nothing changes. Since an idle frame resets the
// flag, a touch that begins over the interface starts off the object and raises no press, unless
// passThroughUI is set.
template <class Member, class Record, GestureEvents Events>
void GestureCore<Member, Record, Events>::hitTest() {
    using L = GestureLayout<Member>;
    Member& m = self();
    Camera* camera = (m.*L::camera).get();
    if (!camera) return;
    // Over the interface the pointer keeps whatever on-object state it had.
    if (!passThroughUI && IsPointerOnUI()) return;
    const Vec3 screen = GetPointerScreenPosition();
    RaycastHit hit;
    // Only a collider on this very object counts; a hit on another object, including a child, is
    // treated as off the object.
    const bool onSelf = Physics::raycast(scene(), camera->screenPointToRay({screen.x, screen.y}), hit,
                                         m.*L::raycastLength, layerMask) &&
                        hit.collider && &hit.collider->transform() == (m.*L::trans).get();
    if (onSelf) {
        // OnEnter runs before the flag and the hit point are stored, so its listeners still see
        // the record's earlier values.
        if (!touch.isOnObject) OnEnter();
        touch.isOnObject = true;
        touch.*L::worldPosition = hit.point;
    } else {
        if (touch.isOnObject) OnExit();
        touch.isOnObject = false;
    }
}

// The frame in which the button goes up counts as active too. Otherwise samplePointer would miss
// the release and the pointer position would read as zero in that frame.
template <class Member, class Record, GestureEvents Events>
bool GestureCore<Member, Record, Events>::mouseActive() const {
    const Input& input = scene().input();
    return input.getMouseButtonDown(mouseButton) || input.getMouseButton(mouseButton) ||
           input.getMouseButtonUp(mouseButton);
}

// Each member's inputType may have an enum type of its own, so World is looked up through the
// field's type. In this const method the expression yields a const reference, and both parts must
// be stripped before the enum can be named.
template <class Member, class Record, GestureEvents Events>
bool GestureCore<Member, Record, Events>::worldMode() const {
    using L = GestureLayout<Member>;
    using Type = std::remove_cvref_t<decltype(self().*L::inputType)>;
    return self().*L::inputType == Type::World;
}

// Leaves doubleTapEligible and the record alone, because the next tap needs them to recognise a
// pair.
template <class Member, class Record, GestureEvents Events>
void GestureCore<Member, Record, Events>::clearPressState() {
    using L = GestureLayout<Member>;
    self().*L::heldDown = false;
    self().*L::hasDragged = false;
    isFirstEnter = false;
}

// Returns zero when the chosen source has no pointer to read. That equals a real screen corner, so
// callers must know from the press flags that a pointer exists.
template <class Member, class Record, GestureEvents Events>
Vec3 GestureCore<Member, Record, Events>::GetPointerScreenPosition() const {
    using L = GestureLayout<Member>;
    const Input& input = scene().input();
    const InputSource source = self().*L::inputSource;
    if (input.touchCount() == 0) {
        if (source != InputSource::TouchOnly && mouseActive()) return toVec3(input.mousePosition());
        return {};
    }
    if (source != InputSource::MouseOnly)
        if (const Touch* followed = input.findTouch(self().*L::indexTouch)) return toVec3(followed->position);
    return {};
}

// Gives the position as a share of the view, clamped to 0 to 1 on both axes, so the distance
// thresholds do not depend on resolution. A pointer at x = 540 on a view 1080 wide reads 0.5. On a
// view that is not square, equal shares of x and y are different lengths on screen. Without a
// camera the result is zero.
template <class Member, class Record, GestureEvents Events>
Vec3 GestureCore<Member, Record, Events>::GetPointerNormalizedPosition() const {
    using L = GestureLayout<Member>;
    const Camera* camera = (self().*L::camera).get();
    if (!camera) return {};
    Vec3 viewport = camera->screenToViewportPoint(GetPointerScreenPosition());
    viewport.x = clamp01(viewport.x);
    viewport.y = clamp01(viewport.y);
    return viewport;
}

// Asks the event system about the same pointer that samplePointer follows: the finger with the
// member's index, or the mouse button when no finger is down. A missing event system counts as not
// over the interface and is looked for again on the next call.
template <class Member, class Record, GestureEvents Events>
bool GestureCore<Member, Record, Events>::IsPointerOnUI() {
    using L = GestureLayout<Member>;
    if (!eventSystem) eventSystem = scene().template findSystem<EventSystem>();  // the interface came later
    if (!eventSystem) return false;
    const Input& input = scene().input();
    const InputSource source = self().*L::inputSource;
    if (input.touchCount() > 0) {
        return source != InputSource::MouseOnly && eventSystem->isPointerOverUi(scene(), self().*L::indexTouch);
    }
    // The interface knows mouse button b as pointer -1 - b.
    if (mouseActive() && source != InputSource::TouchOnly)
        return eventSystem->isPointerOverUi(scene(), -1 - mouseButton);
    return false;
}

// Starts the record of a new touch. Setting oldPosition equal to position makes the first delta
// zero, so the jump from the previous touch never enters the travelled distance. The final
// position and time of the last touch are left in place for OnTap to compare with.
template <class Member, class Record, GestureEvents Events>
void GestureCore<Member, Record, Events>::OnPress(Vec3 pos) {
    using L = GestureLayout<Member>;
    Record& t = touch;
    t.*L::touchTime = 0.0f;
    t.position = t.*L::initialPosition = pos;
    t.*L::initialWorldPosition = t.*L::worldPosition;
    t.oldPosition = t.position;
    t.*L::startTouchTime = scene().clock().unscaledTime();
    t.*L::travelledDistance = 0.0f;
    t.*L::travelledWorldDistance = 0.0f;
    if (t.isOnObject) {
        self().*L::heldDown = true;
        self().onPress.invoke(t);
    }
}

// Advances the record by one frame. The delta is taken before the new position is stored, so it
// describes the previous frame's movement: after a press at 0.10, frames at 0.12 and 0.15 give
// deltas of 0 and 0.02. It runs for each kept frame, even if the press missed the object, so
// onKeep listeners must not assume a press.
template <class Member, class Record, GestureEvents Events>
void GestureCore<Member, Record, Events>::OnKeep(Vec3 pos) {
    using L = GestureLayout<Member>;
    Record& t = touch;
    t.delta = t.position - t.oldPosition;
    t.*L::travelledDistance += length(t.delta);
    t.oldPosition = t.position;
    if (worldMode()) {
        t.deltaWorld = t.*L::worldPosition - t.*L::oldWorldPosition;
        t.*L::travelledWorldDistance += length(t.deltaWorld);
        t.*L::oldWorldPosition = t.*L::worldPosition;
    }
    t.position = pos;
    t.*L::touchTime += deltaTime;
    if constexpr (kRaisesAll) self().onKeep.invoke(t);
}

// Ends the touch: decides on a tap and a swipe first, then resets the state for the next one.
// onRelease is raised even when the press missed the object, and by then heldDown is already false
// and the touch time is back to zero.
template <class Member, class Record, GestureEvents Events>
void GestureCore<Member, Record, Events>::OnRelease(Vec3 pos) {
    using L = GestureLayout<Member>;
    Member& m = self();
    Record& t = touch;
    isFirstEnter = false;
    m.*L::inputKeep = false;
    t.*L::finalPosition = pos;
    t.*L::finalWorldPosition = t.*L::worldPosition;

    const float held = t.*L::touchTime;
    // A drag rules out a tap even if the pointer came back to where it started.
    if (m.*L::heldDown && !(m.*L::hasDragged) && held < tapTimeThreshold) OnTap();
    if constexpr (kRaisesAll) {
        // A tap does not rule a swipe out. The speed test is written without
        // a division so that a touch of no held time counts as fast.
        const float path = t.*L::travelledDistance;
        // The path sums the frame deltas, while the direction passed on runs straight from start
        // to end, so a curved sweep can have a long path and a short direction. With a speed
        // threshold of 0.5 and 0.2 s held, the path must exceed 0.1.
        if (m.*L::heldDown && held < swipeTimeThreshold && path > swipeDistanceThreshold &&
            path > swipeSpeedThreshold * held) {
            OnSwipe(worldMode() ? t.*L::finalWorldPosition - t.*L::initialWorldPosition
                                : t.*L::finalPosition - t.*L::initialPosition);
        }
    }

    // The end time and position are stored only after OnTap has run, because it still needs those
    // of the previous touch. Moving these lines up would make each tap compare with itself.
    t.*L::finalTouchTime = scene().clock().unscaledTime();
    t.*L::touchTime = 0.0f;
    m.*L::heldDown = false;
    m.*L::hasDragged = false;
    t.*L::previousTouchFinalPosition = t.*L::finalPosition;
    if constexpr (kRaisesAll) m.onRelease.invoke(t);
}

// Decides whether this tap completes a pair. The gap runs from the last release to this press: a
// release at 10.0 and a press at 10.2 give 0.2. The first tap raises onTap at once without waiting
// for a second, so doubleTapExcludesSingleTap holds back only the second tap's own event. A tap
// too late or too far away counts as the first of a new pair.
template <class Member, class Record, GestureEvents Events>
void GestureCore<Member, Record, Events>::OnTap() {
    using L = GestureLayout<Member>;
    beforeTap();
    const Record& t = touch;
    const bool pairsWithLastTap = doubleTapEligible &&
                                  distance(t.position, t.*L::previousTouchFinalPosition) < doubleTapDistanceThreshold &&
                                  t.*L::startTouchTime - t.*L::finalTouchTime < doubleTapTimeThreshold;
    if (pairsWithLastTap) {
        if constexpr (kRaisesAll) {
            if (!doubleTapExcludesSingleTap) self().onTap.invoke(t);
            OnDoubleTap();
        } else {
            // Used up as in OnDoubleTap, so pairing runs the same way though no event is raised.
            doubleTapEligible = false;
        }
    } else {
        doubleTapEligible = true;
        if constexpr (kRaisesAll) self().onTap.invoke(t);
    }
}

template <class Member, class Record, GestureEvents Events>
void GestureCore<Member, Record, Events>::OnDoubleTap()
    requires(Events == GestureEvents::All)
{
    // The constraint is also a branch here: some compilers build the
    // members of an explicit instantiation whose constraint fails.
    if constexpr (kRaisesAll) {
        self().onDoubleTap.invoke(touch);
        // With eligibility cleared, a quick third tap starts a new pair instead of making a second
        // double tap with the tap before it.
        doubleTapEligible = false;
    }
}

// The argument is an offset and not a unit vector: in world units in world mode, otherwise in
// shares of the view.
template <class Member, class Record, GestureEvents Events>
void GestureCore<Member, Record, Events>::OnSwipe(Vec3 direzioneSwipe)
    requires(Events == GestureEvents::All)
{
    if constexpr (kRaisesAll) self().onSwipe.invoke(direzioneSwipe);
}

// The flag is set before the event, so update calls this once per touch; it also stops OnRelease
// from reporting a tap.
template <class Member, class Record, GestureEvents Events>
void GestureCore<Member, Record, Events>::OnBeginDrag() {
    using L = GestureLayout<Member>;
    self().*L::hasDragged = true;
    if constexpr (kRaisesAll) self().onBeginDrag.invoke(touch);
}

template <class Member, class Record, GestureEvents Events>
void GestureCore<Member, Record, Events>::OnDrag() {
    self().onDrag.invoke(touch);
}

// Can run several times in one touch as the pointer leaves and returns, but the first-enter step
// happens once, because isFirstEnter stays set until a release, a cancel or the next press. On the
// first entry onFirstEnter comes before onEnter.
template <class Member, class Record, GestureEvents Events>
void GestureCore<Member, Record, Events>::OnEnter() {
    if (!isFirstEnter) {
        if constexpr (kRaisesAll)
            OnFirstEnter();
        else
            isFirstEnter = true;
    }
    if constexpr (kRaisesAll) self().onEnter.invoke(touch);
}

template <class Member, class Record, GestureEvents Events>
void GestureCore<Member, Record, Events>::OnExit() {
    if constexpr (kRaisesAll) self().onExit.invoke(touch);
}

// The flag is set after the event, so a listener that reads isFirstEnter still finds it false.
template <class Member, class Record, GestureEvents Events>
void GestureCore<Member, Record, Events>::OnFirstEnter()
    requires(Events == GestureEvents::All)
{
    if constexpr (kRaisesAll) {
        self().onFirstEnter.invoke(touch);
        isFirstEnter = true;
    }
}

// The template's methods are defined in this source file, so each combination used elsewhere must
// be instantiated here or it will fail to link.
template class GestureCore<TouchableGlass, TOUCH, GestureEvents::All>;
template class GestureCore<TouchableCoins, TouchScript, GestureEvents::All>;
template class GestureCore<Swipeable, Touchee, GestureEvents::PressAndDrag>;

}  // namespace tb
