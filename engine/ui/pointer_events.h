#pragma once
// Pointer events of the interface. A component that wants them implements
// one of the small handler interfaces below; the event system delivers each
// event to the nearest object, from the one under the finger up through its
// ancestors, that has an enabled handler of that kind.
//
// A press goes to the nearest press (or else click) handler. Moving more
// than the drag threshold from the press hands the finger to the nearest
// drag handler; that cancels the press (the pressed object gets its release,
// and no click follows), so a swipe across a button scrolls its list and
// does not press the button. A click is a release over the pressed object
// without a drag.
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/math/vec.h"

namespace tb {

struct PointerEventData {
    int pointerId = -1;           // the finger (the mouse is finger 0)
    Vec2 position;                // screen pixels, origin bottom left
    Vec2 delta;                   // since the previous event of this finger
    Vec2 pressPosition;           // where the finger went down
    Handle<SceneObject> pressRaycast;  // what was hit when the finger went down
    Handle<SceneObject> pointerPress;  // the object whose press handler took the press (none once cancelled)
    Handle<SceneObject> pointerDrag;   // the object that handles this finger's drag
    Handle<SceneObject> hovered;       // the raycast target under the finger now
    bool dragging = false;
    bool eligibleForClick = false;
    bool canceled = false;        // the platform cancelled the touch: no click
    float pressTime = 0.0f;       // unscaled time of the press
    int clickCount = 0;           // taps in a row (from the touch's tap count)
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerPress(const PointerEventData& event) = 0;
};

// Called when a press ends, also when it is cancelled by a drag or the platform.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerRelease(const PointerEventData& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& event) = 0;
};

// The finger entered or left the object (a touch enters where it goes down
// and leaves when it lifts).
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onHoverEnter(const PointerEventData& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onHoverExit(const PointerEventData& event) = 0;
};

// At the press, to the object that would take a drag (a scroll view stops
// its glide here).
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(const PointerEventData& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEventData& event) = 0;
};

// The object that implements DragHandler is the one a drag goes to.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEventData& event) = 0;
};

// Also when the touch is cancelled (event.canceled) or the finger vanishes.
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEventData& event) = 0;
};

}  // namespace tb
