/*
 * Lays out a centred row of buttons and binds each one to the same method of the target with its
 * own index. The gold frame is registered before the row is built, since every button refers to it
 * by name. The returned highlight handles are in button order, so entry i belongs to button i;
 * moving the highlight after a press is left to the caller.
 */
#include "common/staging/choice_row.h"

#include "common/kit/define_once.h"
#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"

namespace tb {
namespace {

constexpr const char* kHighlight = "staging-choice-highlight";

Texture highlightPicture() {
    Texture picture(160, 160);
    paintRoundedRectBorder(picture, Rect{2, 2, 156, 156}, 34, 10, Color{1.0f, 0.86f, 0.20f, 1});
    picture.apply();
    return picture;
}

}  // namespace

ChoiceRow addChoiceRow(SceneObject& canvas, const std::string& name, const std::string& item, const ChoiceRowLook& look,
                       Component& target, const std::string& method) {
    defineOnce("staging", [](Assets& a) { a.defineTexture(kHighlight, [] { return highlightPicture(); }); });
    SceneObject& row = canvas.addChild(name);
    const float width = static_cast<float>(look.count) * look.buttonSize + static_cast<float>(look.count - 1) * look.gap;
    ui::place(row, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, look.bottom}, {width, look.buttonSize});
    ChoiceRow made{row, {}};
    for (int i = 0; i < look.count; ++i) {
        SceneObject& button = row.addChild(item + " " + std::to_string(i));
        // Positions are button middles measured from the row's middle. Three buttons of 140 with
        // gaps of 10 make a width of 440, so the first sits at -220 + 70 = -150 and the others at
        // 0 and 150.
        const float x = -width * 0.5f + look.buttonSize * 0.5f + static_cast<float>(i) * (look.buttonSize + look.gap);
        ui::place(button, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {look.buttonSize, look.buttonSize});
        Image& face = ui::assetImage(button, look.picture ? look.picture(i) : std::string());
        Button& press = button.add<Button>();
        press.targetGraphic = face;
        press.onClick.addBinding(target, method, i);
        SceneObject& highlight = ui::fill(button, "Selected");
        // The frame covers the whole button, so it must let touches through to the face below.
        ui::assetImage(highlight, kHighlight).raycastTarget = false;
        highlight.setActive(i == 0);
        made.highlights.push_back(&highlight);
    }
    return made;
}

}  // namespace tb
