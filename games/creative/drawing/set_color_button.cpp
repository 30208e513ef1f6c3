/*
 * Hands the button's stored colour to its canvas on a click; reflection exposes both fields and
 * OnClick by name.
 */
#include "games/creative/drawing/set_color_button.h"

#include "engine/core/handle_codec.h"
#include "games/creative/drawing/drawing_canvas.h"
#include "platform/log.h"

namespace tb {

void SetColorButton::reflect(Reflection<SetColorButton>& r) {
    r.field("color", &SetColorButton::color);
    r.field("drawingCanvas", &SetColorButton::drawingCanvas);
    r.method("OnClick", &SetColorButton::OnClick);
}

void SetColorButton::OnClick() {
    // The handle is resolved at the click, so a missing canvas is logged, not dereferenced.
    DrawingCanvas* canvas = drawingCanvas.get();
    if (!canvas) {
        logError("No DrawingCanvas assigned to button (" + object().name() + ")");
        return;
    }
    canvas->SetColor(color);
}

}  // namespace tb
