/*
 * Tells the reflection system which settings, pointer state and events this touch component has
 * under its own names, after reflectCommon has registered those shared with the other gesture
 * components. It holds no gesture logic.
 */
#include "games/toys/gestures/touchable_glass.h"

#include "engine/core/handle_codec.h"

namespace tb {

void TouchableGlass::reflect(Reflection<TouchableGlass>& r) {
    reflectCommon(r);
    r.field("inputType", &TouchableGlass::inputType);
    r.field("inputSource", &TouchableGlass::inputSource);
    r.field("indexTouch", &TouchableGlass::indexTouch);
    // The capital R is part of the registered name; the other two gesture components spell theirs
    // raycastLength, so code that looks the field up by name must use the right spelling for each.
    r.field("RaycastLength", &TouchableGlass::RaycastLength);
    r.field("mycamera", &TouchableGlass::mycamera);
    r.field("inputPress", &TouchableGlass::inputPress);
    r.field("inputKeep", &TouchableGlass::inputKeep);
    r.field("inputRelease", &TouchableGlass::inputRelease);
    r.field("coordinate", &TouchableGlass::coordinate);
    r.field("trans", &TouchableGlass::trans);
    r.field("heldDown", &TouchableGlass::heldDown);
    r.field("hasDragged", &TouchableGlass::hasDragged);
    r.field("onPress", &TouchableGlass::onPress);
    r.field("onKeep", &TouchableGlass::onKeep);
    r.field("onRelease", &TouchableGlass::onRelease);
    r.field("onBeginDrag", &TouchableGlass::onBeginDrag);
    r.field("onDrag", &TouchableGlass::onDrag);
    r.field("onExit", &TouchableGlass::onExit);
    r.field("onEnter", &TouchableGlass::onEnter);
    r.field("onTap", &TouchableGlass::onTap);
    r.field("onDoubleTap", &TouchableGlass::onDoubleTap);
    r.field("onFirstEnter", &TouchableGlass::onFirstEnter);
    r.field("onSwipe", &TouchableGlass::onSwipe);
}

}  // namespace tb
