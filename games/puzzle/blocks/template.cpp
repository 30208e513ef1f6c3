#include "games/puzzle/blocks/template.h"

#include "common/kit/popup_card.h"
#include "engine/anim/tween.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/puzzle/blocks/blocks_assets.h"
#include "games/puzzle/blocks/game_controller.h"
#include "games/puzzle/blocks/play_panel_template.h"

namespace tb {
namespace {

// Ten world units from the bottom of the screen to the top: a dragged
// shape floats a tenth of the screen above the finger.
constexpr float kCameraSize = 5.0f;


// A soft overlay over the game: a hint card above the shapes and a
// fingertip that keeps sliding from the shapes up onto the board. Nothing
// on it takes a touch, so the first press reaches the shape below.
SceneObject& addHelp(SceneObject& canvas) {
    auto [help, card] = addPopupCard(canvas, "ClassicHelpPanel",
                                     {.size = {900.0f, 170.0f},
                                      .position = {0.0f, 330.0f},
                                      .dim = {0.02f, 0.02f, 0.10f, 0.35f},
                                      .card = {0.98f, 0.97f, 1.0f, 0.96f},
                                      .blocksTouches = false});
    Text& hint = ui::label(card, "Hint", "Drag a block onto the board.\nFill a row or a column to break it!", 44,
                           {0.30f, 0.18f, 0.62f, 1.0f}, TextAnchor::MiddleCenter, true);
    ui::place(hint.object(), {0, 0}, {1, 1}, {}, {-40.0f, -20.0f});

    SceneObject& finger = help.addChild("Finger");
    ui::place(finger, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -660.0f}, {150.0f, 150.0f});
    ui::assetImage(finger, "blocks-finger").raycastTarget = false;
    tweenMoveLocal(finger.transform(), {0.0f, 60.0f, 0.0f}, 1.4f).delay(0.3f).ease(Ease::InOutQuad).loops(-1);
    return help;
}

}  // namespace

Template blockPuzzleTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineBlockPuzzleAssets();
        Camera::addOrthographicMain(root, kBlocksSkyBottom, kCameraSize);

        SceneObject& canvas = root.addChild("Canvas");
        ui::place(canvas, {0.5f, 0.5f}, {0.5f, 0.5f});
        canvas.add<Canvas>().sortingOrder = 10;
        Image& background = ui::fill(canvas, "Background").add<Image>();
        background.spriteAsset = "blocks-background";
        background.raycastTarget = false;

        GameController& controller = root.add<GameController>();
        controller.mainCanvas = canvas;
        controller.gameplay = blockPuzzlePanelTemplate();
        controller.classichelppanel = addHelp(canvas);
    });
}

}  // namespace tb
