/*
 * Builds a panel whose width follows the length of its caption, then divides it into a caption
 * part and a number part of fixed width, and returns the number's label for the caller to update.
 */
#include "common/staging/counter_panel.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"

namespace tb {
namespace {

constexpr float kHeight = 110.0f;
constexpr float kNumberWidth = 130.0f;
constexpr float kLetterWidth = 30.0f;  // the caption's bold letters at its size, roughly

}  // namespace

Text& addCounterPanel(SceneObject& canvas, const CounterPanelLook& look) {
    SceneObject& panel = canvas.addChild("CounterPanel");
    // size() counts bytes, so a letter of several bytes widens the panel more. "Popped" gives 70 +
    // 180 + 130 = 380.
    const float width = 70.0f + kLetterWidth * static_cast<float>(look.caption.size()) + kNumberWidth;
    ui::place(panel, look.anchor, look.anchor, look.position, {width, kHeight});
    ui::roundedImage(panel, look.tint).raycastTarget = false;
    // Anchors are shares of the width: for 380 the caption ends at 250 / 380, about 0.66.
    const float split = (width - kNumberWidth) / width;
    SceneObject& caption = panel.addChild("Caption");
    ui::place(caption, {0.0f, 0.0f}, {split, 1.0f});
    ui::label(caption, "Text", look.caption, 46, Color::white(), TextAnchor::MiddleRight, true).raycastTarget = false;
    SceneObject& number = panel.addChild(look.numberName);
    ui::place(number, {split + 0.03f, 0.0f}, {1.0f, 1.0f});
    Text& label = ui::label(number, "Text", "0", 60, Color{1.0f, 0.88f, 0.3f, 1}, TextAnchor::MiddleLeft, true);
    label.raycastTarget = false;
    return label;
}

}  // namespace tb
