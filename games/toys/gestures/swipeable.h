#pragma once
// Swipeable: the reduced touch gesture component (the pencil sharpener's
// circling finger). It raises only press and drag, follows touches only
// (never the mouse) and takes the main camera when it first runs. Enter,
// begin drag and tap only keep its flags; keep and release raise nothing;
// it never swipes.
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

enum class InPutType {
    Screen = 0,  // no hit test: the pointer is never on the object
    World = 1,   // a physics ray from the camera through the pointer decides
};

// The touch record handed to the press and drag handlers.
struct Touchee {
    Vec3 position;       // viewport position at the press or the last keep frame
    Vec3 delta;          // at a keep frame: position before this frame minus oldPosition
    Vec3 oldPosition;
    Vec3 startposition;  // at the press
    Vec3 endposition;    // at the release
    bool isOnObject = false;
    Vec3 positionWorld;  // last ray-cast hit on the object
    Vec3 deltaWorld;
    Vec3 oldPositionWorld;
    Vec3 startpositionWorld;
    Vec3 endpositionWorld;
    float temptouch = 0.0f;       // held time, summed over keep frames
    float starttemptouch = 0.0f;  // unscaled clock at the press
    float endtemptouch = 0.0f;    // unscaled clock at the release
    float traveleddistance = 0.0f;
    float world_traveleddistance = 0.0f;
    Vec3 endposition_prevtouch;
    int touchindx = 0;  // finger followed
    Handle<SceneObject> objecttouch;

    template <class Self, class F>
    static void visit(Self& t, F&& f) {
        f("position", t.position);
        f("delta", t.delta);
        f("oldPosition", t.oldPosition);
        f("startposition", t.startposition);
        f("endposition", t.endposition);
        f("isOnObject", t.isOnObject);
        f("positionWorld", t.positionWorld);
        f("deltaWorld", t.deltaWorld);
        f("oldPositionWorld", t.oldPositionWorld);
        f("startpositionWorld", t.startpositionWorld);
        f("endpositionWorld", t.endpositionWorld);
        f("temptouch", t.temptouch);
        f("starttemptouch", t.starttemptouch);
        f("endtemptouch", t.endtemptouch);
        f("traveleddistance", t.traveleddistance);
        f("world_traveleddistance", t.world_traveleddistance);
        f("endposition_prevtouch", t.endposition_prevtouch);
        f("touchindx", t.touchindx);
        f("objecttouch", t.objecttouch);
    }
};

template <>
struct JsonCodec<Touchee> : GestureRecordCodec<Touchee> {};

class Swipeable : public GestureCore<Swipeable, Touchee, GestureEvents::PressAndDrag> {
public:
    InPutType Inputtype = InPutType::World;
    InputSource inputsource = InputSource::Both;
    int touchIndex = 0;  // finger id to follow
    float raycastLength = 100.0f;
    Handle<Camera> cam;  // the main camera, taken when the component first runs

    bool input_Press = false;  // this frame's pointer phase
    bool input_Keep = false;
    bool input_Release = false;
    Vec3 coordnte;             // this frame's viewport position
    Handle<Transform> transnform;
    bool pressed = false;  // this touch was pressed on the object
    bool Dragged = false;  // this touch has begun a drag

    GestureEvent<const Touchee&> onPress, onDrag;

    static void reflect(Reflection<Swipeable>& r);
};

}  // namespace tb
