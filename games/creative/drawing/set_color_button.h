#pragma once
// A palette button: sets the canvas's pencil colour (the tool stays as it is,
// so a colour picked while erasing paints once the pencil is chosen again).
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/math/color.h"

namespace tb {

class DrawingCanvas;

class SetColorButton : public Behaviour {
public:
    Color color = Color::black();
    Handle<DrawingCanvas> drawingCanvas;

    static void reflect(Reflection<SetColorButton>& r);

    void OnClick();
};

}  // namespace tb
