#pragma once
// TouchableGlass: the touch gesture component of the glass balancing game,
// with every gesture event. Its scene sets the camera (mycamera), the layer
// mask and binds the events it needs.
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/vec.h"
#include "engine/render/camera.h"
#include "games/toys/gestures/gesture_core.h"
#include "games/toys/gestures/gesture_event.h"
#include "games/toys/gestures/gesture_input.h"
#include "games/toys/gestures/gesture_record_codec.h"

namespace tb {

// The touch record handed to every handler but the swipe's.
struct TOUCH {
    Vec3 position;          // viewport position at the press or the last keep frame
    Vec3 delta;             // at a keep frame: position before this frame minus oldPosition
    Vec3 oldPosition;
    Vec3 initialPosition;   // at the press
    Vec3 finalPosition;     // at the release
    bool isOnObject = false;
    Vec3 worldPosition;     // last ray-cast hit on the object
    Vec3 deltaWorld;
    Vec3 oldWorldPosition;
    Vec3 InitialWorldPosition;
    Vec3 finalWorldPosition;
    float touchTime = 0.0f;       // held time, summed over keep frames
    float startTouchTime = 0.0f;  // unscaled clock at the press
    float finalTouchTime = 0.0f;  // unscaled clock at the release
    float travelledDistance = 0.0f;
    float travelledWorldDistance = 0.0f;
    Vec3 previousTouchFinalPosition;
    int indexTouch = 0;  // finger followed
    Handle<SceneObject> touchGO;

    template <class Self, class F>
    static void visit(Self& t, F&& f) {
        f("position", t.position);
        f("delta", t.delta);
        f("oldPosition", t.oldPosition);
        f("initialPosition", t.initialPosition);
        f("finalPosition", t.finalPosition);
        f("isOnObject", t.isOnObject);
        f("worldPosition", t.worldPosition);
        f("deltaWorld", t.deltaWorld);
        f("oldWorldPosition", t.oldWorldPosition);
        f("InitialWorldPosition", t.InitialWorldPosition);
        f("finalWorldPosition", t.finalWorldPosition);
        f("touchTime", t.touchTime);
        f("startTouchTime", t.startTouchTime);
        f("finalTouchTime", t.finalTouchTime);
        f("travelledDistance", t.travelledDistance);
        f("travelledWorldDistance", t.travelledWorldDistance);
        f("previousTouchFinalPosition", t.previousTouchFinalPosition);
        f("indexTouch", t.indexTouch);
        f("touchGO", t.touchGO);
    }
};

template <>
struct JsonCodec<TOUCH> : GestureRecordCodec<TOUCH> {};

class TouchableGlass : public GestureCore<TouchableGlass, TOUCH, GestureEvents::All> {
public:
    InputType inputType = InputType::World;
    InputSource inputSource = InputSource::Both;
    int indexTouch = 0;  // finger id to follow
    float RaycastLength = 100.0f;
    Handle<Camera> mycamera;

    bool inputPress = false;  // this frame's pointer phase
    bool inputKeep = false;
    bool inputRelease = false;
    Vec3 coordinate;          // this frame's viewport position
    Handle<Transform> trans;
    bool heldDown = false;    // this touch was pressed on the object
    bool hasDragged = false;  // this touch has begun a drag

    GestureEvent<const TOUCH&> onPress, onKeep, onRelease, onBeginDrag, onDrag, onExit, onEnter, onTap,
        onDoubleTap, onFirstEnter;
    GestureEvent<Vec3> onSwipe;  // the swipe's direction

    static void reflect(Reflection<TouchableGlass>& r);
};

}  // namespace tb
