/*
 * Builds a plate hung from the top centre of the canvas, with the text as its child so that both
 * move and hide together.
 */
#include "common/hud/plate_label.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"

namespace tb {

Text& addPlateLabel(SceneObject& canvas, const std::string& name, const PlateLabel& look) {
    SceneObject& plate = canvas.addChild(name);
    // Heights grow upwards from the top edge, so the distance is negated.
    ui::place(plate, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -look.fromTop}, look.size);
    ui::roundedImage(plate, look.plateColor).raycastTarget = false;
    Text& label = ui::label(plate, "Text", look.text, look.fontSize, look.textColor, TextAnchor::MiddleCenter, true);
    label.raycastTarget = false;
    return label;
}

}  // namespace tb
