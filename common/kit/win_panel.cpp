/*
 * Assembles the end-of-round panel as a tree of interface objects under the canvas. An empty badge
 * name selects the card layout and any other name the badge layout, and this one test decides both
 * the panel's size and its contents. Every image added here has its raycast target switched off.
 * The message is built last in both layouts, so an empty one simply ends the work early.
 */
#include "common/kit/win_panel.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"

namespace tb {
namespace {

constexpr Vec2 kCardSize{820.0f, 460.0f};
constexpr Vec2 kBadgeSize{560.0f, 560.0f};
const Color kMessageColor{0.25f, 0.25f, 0.28f, 1.0f};

void addCard(SceneObject& panel, const WinPanelLook& look) {
    ui::roundedImage(panel, Color{0.99f, 0.97f, 0.90f, 0.97f}).raycastTarget = false;
    SceneObject& band = panel.addChild("Band");
    // Stretched along the card's top edge, so the width of -40 is relative: 820 - 40 = 780.
    ui::place(band, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -36.0f}, {-40.0f, 32.0f});
    ui::roundedImage(band, Color{0.93f, 0.74f, 0.30f, 1.0f}).raycastTarget = false;
    Text& title = ui::label(panel, "Title", look.title, 120, look.titleColor, TextAnchor::MiddleCenter, true);
    ui::place(title.object(), {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 50.0f}, {0.0f, 170.0f});
    if (look.message.empty()) return;
    Text& line = ui::label(panel, "Message", look.message, 54, kMessageColor);
    ui::place(line.object(), {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, -90.0f}, {0.0f, 90.0f});
}

void addBadge(SceneObject& panel, const WinPanelLook& look) {
    ui::assetImage(panel, look.badge).raycastTarget = false;
    // The plate is created before the title, to be drawn behind it, but can be placed only later,
    // once the title's text has been measured.
    SceneObject* plate = look.titlePlate.a > 0.0f ? &panel.addChild("Plate") : nullptr;
    Text& title = ui::label(panel, "Title", look.title, 78, look.titleColor, TextAnchor::MiddleCenter, true);
    ui::place(title.object(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -60.0f}, {800.0f, 110.0f});
    if (plate) {
        // As wide as the title with a margin, behind it (it comes first).
        const float width = std::min(880.0f, title.preferredSize().x + 90.0f);
        ui::place(*plate, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -60.0f}, {width, 130.0f});
        ui::roundedImage(*plate, look.titlePlate).raycastTarget = false;
    }
    if (look.message.empty()) return;
    // The line sits outside the badge picture, so it takes the title's colour instead of the
    // card's fixed message colour.
    Text& line = ui::label(panel, "Message", look.message, 50, look.titleColor);
    ui::place(line.object(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -150.0f}, {800.0f, 80.0f});
}

}  // namespace

SceneObject& addWinPanel(SceneObject& canvas, const std::string& name, const WinPanelLook& look) {
    SceneObject& panel = canvas.addChild(name);
    ui::place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, look.position, look.badge.empty() ? kCardSize : kBadgeSize);
    if (look.badge.empty())
        addCard(panel, look);
    else
        addBadge(panel, look);
    return panel;
}

}  // namespace tb
