/*
 * Exposes one touch component's pointer phase, press and drag state to reflection, on top of what
 * reflectCommon adds for every gesture component.
 */
#include "games/toys/gestures/swipeable.h"

#include "engine/core/handle_codec.h"

namespace tb {

void Swipeable::reflect(Reflection<Swipeable>& r) {
    reflectCommon(r);
    // The type here is InPutType, separate from the InputType enum in gesture_input.h; both number
    // Screen 0 and World 1, so keep them in step.
    r.field("Inputtype", &Swipeable::Inputtype);
    r.field("inputsource", &Swipeable::inputsource);
    r.field("touchIndex", &Swipeable::touchIndex);
    r.field("raycastLength", &Swipeable::raycastLength);
    r.field("cam", &Swipeable::cam);
    r.field("input_Press", &Swipeable::input_Press);
    r.field("input_Keep", &Swipeable::input_Keep);
    r.field("input_Release", &Swipeable::input_Release);
    r.field("coordnte", &Swipeable::coordnte);
    r.field("transnform", &Swipeable::transnform);
    r.field("pressed", &Swipeable::pressed);
    r.field("Dragged", &Swipeable::Dragged);
    r.field("onPress", &Swipeable::onPress);
    r.field("onDrag", &Swipeable::onDrag);
}

}  // namespace tb
