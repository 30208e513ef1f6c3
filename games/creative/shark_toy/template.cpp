/*
 * Builds the toy's objects under the root when the template is spawned: camera, light and table,
 * then the manager with its sounds and animals, then the canvas with counter, picture and buttons.
 * The canvas helpers take the manager by reference and store in it what they build, so the manager
 * has to be added before them.
 */
#include "games/creative/shark_toy/template.h"

#include <string>

#include "common/hud/item_buttons.h"
#include "common/staging/counter_panel.h"
#include "common/staging/highlight_frame.h"
#include "common/staging/stage.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/math/quat.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/creative/shark_toy/shark_animals.h"
#include "games/creative/shark_toy/shark_toy_assets.h"
#include "games/creative/shark_toy/shark_toy_manager.h"

namespace tb {
namespace {

// The same point as SharkToyManager::pos, where the animals are spawned; if one moves, the other
// must follow or the camera looks at an empty place.
constexpr Vec3 kStage{-300.0f, 0.0f, 0.0f};
// 12.4 higher than kLookAt and 14.1 away from it along z, so the view tilts down by about 41
// degrees.
constexpr Vec3 kCameraAt = kStage + Vec3{0.0f, 14.0f, -14.5f};
constexpr Vec3 kLookAt = kStage + Vec3{0.0f, 1.6f, -0.4f};

void addCameraAndLight(SceneObject& root) {
    StageView view;
    view.at = kCameraAt;
    view.lookAt = kLookAt;
    view.background = kSharkWater;
    view.fieldOfView = 46.0f;
    view.fitWidth = 9.0f;  // the widest animal across
    addStageCamera(root, view);
    addStageLight(root, "Toy Light", {0.3f, -0.85f, 0.45f});

    SceneObject& table = root.addChild("Table");
    table.transform().setLocalPosition(kStage + Vec3{0.0f, -1.2f, 40.0f});
    table.transform().setLocalScale({200.0f, 1.0f, 200.0f});
    table.add<MeshRenderer>(assets().mesh("cube"), assets().material("shark-table"));
}

void addCounter(SceneObject& canvas, SharkToyManager& manager) {
    CounterPanelLook look;
    look.caption = "Bites";
    look.numberName = "completeCounter";
    manager.completeCounter = addCounterPanel(canvas, look);
}

void addPicture(SceneObject& canvas, SharkToyManager& manager) {
    SceneObject& img = canvas.addChild("img");
    ui::place(img, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 300.0f}, {560.0f, 560.0f});
    // The manager ignores taps that land on UI. As a raycast target this large picture would block
    // the teeth under it; the word on it is switched off for the same reason.
    ui::assetImage(img, "shark-chomp").raycastTarget = false;
    Text& word = ui::label(img, "Text", "CHOMP!", 84, Color{0.85f, 0.12f, 0.18f, 1}, TextAnchor::MiddleCenter, true);
    word.raycastTarget = false;
    img.setActive(false);
    manager.img = &img;
}

void addAnimalButtons(SceneObject& canvas, SharkToyManager& manager) {
    ItemButtons look;
    look.count = SharkToyManager::kAnimalCount;
    look.perRow = SharkToyManager::kAnimalCount;
    look.size = {220.0f, 220.0f};
    look.gap = 40.0f;
    look.bottom = 170.0f;
    look.name = "Animal";
    look.picture = [](int i) { return "shark-animal-" + std::to_string(i); };
    look.highlight = highlightFramePicture();
    look.highlightMargin = 0.0f;
    // The method is passed by the name registered in reflect(). The button number picks both the
    // picture and the animal, and the highlights go to manager.selected, where showSelected()
    // switches them by the same number.
    addItemButtons(canvas, "AnimalButtons", manager, "Sharktoybutton", look, &manager.selected);
}

}  // namespace

Template sharkToyTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // Has to come first: addCameraAndLight() already fetches the material "shark-table".
        defineSharkToyAssets();
        addCameraAndLight(root);
        SceneObject& animals = root.addChild("Animals");

        SceneObject& sounds = root.addChild("Sounds");
        SharkToyManager& manager = root.add<SharkToyManager>();
        manager.mainToyTemplate = sharkAnimalTemplates();
        manager.mainParent = &animals;
        manager.asource = sounds.add<AudioSource>();
        manager.aclip = assets().sound("shark-click");
        // A source of its own, because each tooth click sets a random pitch on asource, which
        // would otherwise carry over to the snap.
        manager.biteSource = sounds.add<AudioSource>();
        manager.biteClip = assets().sound("shark-snap");

        SceneObject& canvas = root.addChild("Canvas");
        canvas.add<Canvas>().sortingOrder = 10;
        addCounter(canvas, manager);
        addPicture(canvas, manager);
        addAnimalButtons(canvas, manager);
    });
}

}  // namespace tb
