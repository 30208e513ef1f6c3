#include "games/creative/slime/template.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/kit/sounds.h"
#include "common/kit/sprite_child.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/math/quat.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"
#include "games/creative/slime/screen_manager.h"
#include "games/creative/slime/slime_assets.h"
#include "games/creative/slime/slime_button.h"
#include "games/creative/slime/slime_manager.h"

namespace tb {
namespace {

// Half the view's height; the sheet (128 rows 0.1 apart) reaches a little
// past every edge, so its clamped border stays out of sight.
constexpr float kViewHalfHeight = 5.9f;
constexpr float kSheetSpacing = 0.1f;
constexpr float kSheetSpringHardness = 0.2f;

constexpr float kSwatchSize = 138.0f;
constexpr float kSwatchGap = 24.0f;

// The kinds in button order: springiness, spring time and tint.
const std::array<JellyInformation, kSlimeKindCount> kKinds = {{
    {0.95f, 0.05f, 10.0f, "#FFFFFF", 0},  // cloud
    {0.95f, 0.12f, 8.0f, "#E8FAFF", 0},   // crystal: bouncier
    {0.95f, 0.04f, 12.0f, "#FFFFFF", 0},  // galaxy
    {0.95f, 0.02f, 14.0f, "#FFF6E0", 0},  // butter: thick and slow
    {0.95f, 0.08f, 10.0f, "#F0FFF8", 0},  // mint
    {0.95f, 0.06f, 10.0f, "#FFFFFF", 0},  // unicorn
}};


// The game's own light: from the upper left, in front, so dents and folds
// catch a glossy highlight on their upper-left walls.
void addLight(SceneObject& root) {
    SceneObject& object = root.addChild("Slime Light");
    object.transform().setLocalRotation(fromEuler(30.0f, 20.0f, 0.0f));
    Light& light = object.add<Light>();
    light.color = {1.0f, 0.98f, 0.95f, 1.0f};
    light.intensity = 0.9f;
    light.shadows = false;
}

void addTray(SceneObject& root) {
    addSpriteChild(root, "Tray", "slime-tray", {0.0f, 0.0f, 4.0f}, -100);
}

ScreenManager& addSheet(SceneObject& root) {
    SceneObject& object = root.addChild("slimeScreenInstance");
    // The grid starts half a spacing left of and below the middle: centre it.
    object.transform().setLocalPosition({kSheetSpacing * 0.5f, kSheetSpacing * 0.5f, 0.0f});
    MeshRenderer& renderer = object.add<MeshRenderer>();
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    ScreenManager& sheet = object.add<ScreenManager>();
    sheet.screenRenderMode = ScreenMode::Plane;
    sheet.screenHeight = kSlimeSheetRows;
    sheet.screenScaling = kSheetSpacing;
    sheet.normalCalculation = true;  // the light follows every dent
    sheet.ScalerQuatityforDistance = 0.95f;  // slightly taut: the sheet springs back
    // The sheet steps once a frame with no time step, so a point between
    // four stretched springs moves by up to 8 x the hardness of its offset
    // from its neighbours in one step; above 0.25 that overshoots further
    // each frame, and a drag of many fingers tears the sheet into spikes
    // that fly apart. 0.2 settles any such ripple within a few frames.
    sheet.springHardness = kSheetSpringHardness;
    sheet.speedDamping = 0.05f;
    sheet.wideLineColor = Color::white();
    sheet.narrowLineColor = Color::white();
    sheet.minemat = assets().material("slime-sheet");
    renderer.setMaterial(sheet.minemat);
    for (int kind = 0; kind < kSlimeKindCount; ++kind) sheet.minetextures.push_back(assets().texture(slimeKindTexture(kind)));
    return sheet;
}

// The kind buttons along the bottom on a frosted strip; a white ring marks
// the kind in use.
void addKindButtons(SceneObject& root, SlimeManager& controller) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;

    SceneObject& bar = canvasObject.addChild("KindBar");
    const float width = kSlimeKindCount * kSwatchSize + (kSlimeKindCount + 1) * kSwatchGap;
    ui::place(bar, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 150.0f}, {width, kSwatchSize + 2.0f * kSwatchGap});
    ui::roundedImage(bar, Color{1.0f, 1.0f, 1.0f, 0.42f});

    auto rings = std::make_shared<std::vector<Handle<SceneObject>>>();
    for (int kind = 0; kind < kSlimeKindCount; ++kind) {
        SceneObject& o = bar.addChild("slimeButton" + std::to_string(kind + 1));
        const float x = -width * 0.5f + kSwatchGap + kSwatchSize * 0.5f + static_cast<float>(kind) * (kSwatchSize + kSwatchGap);
        ui::place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {kSwatchSize, kSwatchSize});
        ui::assetImage(o, slimeKindSwatch(kind));
        Button& button = o.add<Button>();
        slimeButton& chooser = o.add<slimeButton>();
        chooser.Slimemanagerref = controller;
        chooser.jellyInfoInstance = kKinds[static_cast<std::size_t>(kind)];
        chooser.number = kind;
        button.onClick.addBinding(chooser, "ButtonFunction");

        SceneObject& ring = o.addChild("Selected");
        ui::place(ring, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {kSwatchSize + 18.0f, kSwatchSize + 18.0f});
        ui::assetImage(ring, "ring", Color{1.0f, 1.0f, 1.0f, 0.95f}).raycastTarget = false;
        ring.setActive(kind == 0);
        rings->push_back(ring);
        button.onClick.addListener([rings, kind] {
            for (std::size_t i = 0; i < rings->size(); ++i)
                if (SceneObject* r = (*rings)[i].get()) r->setActive(static_cast<int>(i) == kind);
        });
    }
}

}  // namespace

Template slimeTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineSlimeAssets();
        Camera::addOrthographicMain(root, kSlimeTrayColor, kViewHalfHeight);
        addLight(root);
        addTray(root);
        // The sheet comes before the controller, so it builds its grid first
        // and the controller's start finds it ready.
        ScreenManager& sheet = addSheet(root);

        AudioSource& squelch = addSoundChild(root, "slimeSource", "slime-squelch", {.volume = 0.8f});

        SceneObject& controllerObject = root.addChild("SlimeManager");
        SlimeManager& controller = controllerObject.add<SlimeManager>();
        controller.slimeScreenInstance = sheet;
        controller.slimeSource = squelch;

        addKindButtons(root, controller);
    });
}

}  // namespace tb
