#pragma once
// A button that is held rather than clicked: it raises onPress when a finger
// goes down on it and onRelease when that finger lifts or slides off, and
// shows its pressed picture (and a slightly smaller face) in between.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace tb {

class HoldButton : public Behaviour, public PointerDownHandler, public PointerUpHandler {
public:
    UiEvent onPress, onRelease;
    Handle<Image> face;          // shows upPicture or downPicture
    std::string upPicture, downPicture;
    bool held = false;

    static void reflect(Reflection<HoldButton>& r) {
        r.field("onPress", &HoldButton::onPress);
        r.field("onRelease", &HoldButton::onRelease);
        r.field("face", &HoldButton::face);
        r.field("held", &HoldButton::held);
        r.method("press", &HoldButton::press);
        r.method("release", &HoldButton::release);
    }

    // The same as a finger going down or lifting (for scripts and tests).
    void press();
    void release();

    void onPointerPress(const PointerEventData& event) override;
    void onPointerRelease(const PointerEventData& event) override;
    void onDisable() override;

private:
    void show(bool down);
    int finger_ = -1;
};

}  // namespace tb
