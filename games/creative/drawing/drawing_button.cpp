/*
 * Passes a press on a gallery thumbnail to the current DrawingCanvas, with the list index that
 * UpdateDrawingList stored in buttonno.
 */
#include "games/creative/drawing/drawing_button.h"

#include "engine/core/handle_codec.h"
#include "engine/ui/button.h"
#include "games/creative/drawing/drawing_canvas.h"

namespace tb {

void DrawingButton::reflect(Reflection<DrawingButton>& r) {
    r.field("buttonno", &DrawingButton::buttonno);
    r.field("thisbutton", &DrawingButton::thisbutton);
    r.method("ClickMethod", &DrawingButton::ClickMethod);
}

void DrawingButton::start() {
    // The binding is by name, so this string must match the one given in reflect.
    if (thisbutton) thisbutton->onClick.addBinding(*this, "ClickMethod");
}

void DrawingButton::ClickMethod() {
    // Without a live canvas the press does nothing.
    if (DrawingCanvas* canvas = DrawingCanvas::instance.get()) canvas->GetEditnumber(buttonno);
}

}  // namespace tb
