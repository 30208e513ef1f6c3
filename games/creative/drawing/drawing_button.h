#pragma once
// One gallery thumbnail: a press opens the options popup of its drawing.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace tb {

class Button;

class DrawingButton : public Behaviour {
public:
    int buttonno = 0;  // index of the drawing in the gallery's list
    Handle<Button> thisbutton;

    static void reflect(Reflection<DrawingButton>& r);

    void start() override;  // registers ClickMethod on thisbutton
    void ClickMethod();
};

}  // namespace tb
