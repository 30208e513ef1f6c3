/*
 * Builds the interface objects of a toy: a canvas, then cards added as its children, so the canvas
 * has to be made first. The rounded backgrounds ignore touches, and the counter hands back its
 * number text for the caller to rewrite.
 */
#include "common/stage/captions.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"

namespace tb {

SceneObject& addToyCanvas(SceneObject& root) {
    SceneObject& canvas = root.addChild("Canvas");
    canvas.add<Canvas>().sortingOrder = 10;
    return canvas;
}

void addHintCard(SceneObject& canvas, const std::string& line, Color card) {
    SceneObject& hint = canvas.addChild("Hint");
    ui::place(hint, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 120.0f}, {760.0f, 130.0f});
    ui::roundedImage(hint, card).raycastTarget = false;
    ui::label(hint, "Line", line, 50, {1.0f, 0.97f, 0.92f, 1.0f}, TextAnchor::MiddleCenter, true);
}

Text& addCounterCard(SceneObject& canvas, const CounterCardLook& look) {
    SceneObject& card = canvas.addChild("CounterPanel");
    ui::place(card, look.anchor, look.anchor, look.position, {440.0f, 210.0f});
    ui::roundedImage(card, {1.0f, 0.98f, 0.93f, 0.95f}).raycastTarget = false;
    Text& caption = ui::label(card, "Caption", look.caption, 40, look.captionColor, TextAnchor::UpperCenter, true);
    // The anchors span the card's top edge, so a width of 0 means the full card width.
    ui::place(caption.object(), {0, 1}, {1, 1}, {0.0f, -34.0f}, {0.0f, 54.0f});
    Text& number = ui::label(card, look.numberName, "0", 104, {0.16f, 0.12f, 0.22f, 1.0f}, TextAnchor::MiddleCenter,
                             true);
    // Stretched over the whole card, the number is 48 shorter and sits 22 lower than it, which
    // leaves the caption room: 210 - 48 = 162 high.
    ui::place(number.object(), {0, 0}, {1, 1}, {0.0f, -22.0f}, {0.0f, -48.0f});
    return number;
}

}  // namespace tb
