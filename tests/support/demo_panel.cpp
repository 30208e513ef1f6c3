/*
 * Builds the demo's user interface in code: a canvas with a title, and a panel holding two buttons
 * and a scrolling list. The buttons call methods of the toy passed in, bound by name, so the toy
 * has to exist before the panel is built. Everything hangs under the one canvas object.
 */
#include "tests/support/demo_panel.h"

#include <string>

#include "tests/support/demo_toy.h"
#include "engine/assets/assets.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"

namespace tb {
namespace {

using ui::label;
using ui::place;
using ui::roundedImage;

void addButton(SceneObject& panel, DemoToy& toy, const std::string& name, const std::string& caption, Vec2 at,
               Color color, const std::string& method) {
    // The method is bound by its name as a string, so renaming it on the toy without changing the
    // caller breaks the button with no compile error.
    ui::button(panel, name, caption, {0, 1}, at, {300.0f, 130.0f}, color, 52).onClick.addBinding(toy, method);
}

void addScrollView(SceneObject& panel) {
    SceneObject& view = panel.addChild("ScrollView");
    // Anchored along the panel's right edge and stretched over its height; the -60 is taken off
    // that height, so a 440-unit panel leaves a view of 380.
    place(view, {1, 0}, {1, 1}, {-230.0f, 0.0f}, {380.0f, -60.0f});
    roundedImage(view, {0.95f, 0.95f, 0.98f, 1});
    ScrollRect& scroll = view.add<ScrollRect>();
    scroll.horizontal = false;

    SceneObject& content = view.addChild("Content");
    RectTransform& contentRect = place(content, {0, 1}, {1, 1}, {}, {0.0f, 0.0f});
    // With the pivot at the top edge, the content grows downwards as rows are added and the first
    // row stays in place.
    contentRect.pivot = {0.5f, 1.0f};
    auto& layout = content.add<VerticalLayoutGroup>();
    layout.spacing = 8.0f;
    layout.padding = {16, 16, 16, 16};
    layout.childControlWidth = true;
    layout.childForceExpandWidth = true;
    // Fits the content's height to its rows. With rows of 70 units, fourteen of them, 13 gaps of 8
    // and two paddings of 16 make 1116, far more than the view shows, so there is something to
    // scroll.
    content.add<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    static const char* const kToys[] = {"Pop-it", "Bubble wrap", "Slime", "Spinner", "Dice", "Cans", "Darts",
                                        "Marbles", "Bowling", "Puzzle", "Cards", "Painting", "Balloons", "Magnets"};
    for (const char* toyName : kToys) {
        SceneObject& row = content.addChild(toyName);
        place(row, {0, 1}, {0, 1}, {}, {300.0f, 70.0f});
        roundedImage(row, {0.85f, 0.9f, 1.0f, 1});
        label(row, "Text", toyName, 36, {0.2f, 0.25f, 0.4f, 1});
    }
    scroll.content = contentRect;
    scroll.viewport = RectTransform::of(view);
}

}  // namespace

void buildDemoPanel(Scene& scene, DemoToy& toy) {
    SceneObject& canvas = scene.createObject("Canvas");
    canvas.setLayer(layers::kUI);
    canvas.add<Canvas>();

    Text& title = label(canvas, "Title", "Toybox", 96, Color::white(), TextAnchor::UpperCenter, true);
    place(title.object(), {0, 1}, {1, 1}, {0.0f, -90.0f}, {0.0f, 160.0f}).pivot = {0.5f, 1.0f};

    SceneObject& panel = canvas.addChild("Panel");
    place(panel, {0, 0}, {1, 0}, {0.0f, 250.0f}, {-60.0f, 440.0f});
    roundedImage(panel, {1.0f, 1.0f, 1.0f, 0.85f});
    // The two buttons are 180 units apart and 130 high, which leaves a gap of 50 between them.
    addButton(panel, toy, "Pop", "Pop!", {190.0f, -110.0f}, {0.98f, 0.5f, 0.45f, 1}, "pop");
    addButton(panel, toy, "Drop", "Drop", {190.0f, -290.0f}, {0.4f, 0.65f, 0.98f, 1}, "drop");
    addScrollView(panel);
}

}  // namespace tb
