/*
 * Builds the whole game under one root and hands RemoveMoist the parts it drives. The assets are
 * defined first because the steps after them look sprites and materials up by name. The pane
 * carries the mist sprite, the collider and the game component, while the picture, drops, effects
 * and interface are made by helpers whose results are stored in the game's fields. The interface
 * comes after the component exists, since its buttons bind to it and addInterface fills in
 * restrtbtn, selected and img.
 */
#include "games/creative/mist/template.h"

#include <string>

#include "common/hud/item_buttons.h"
#include "common/effects/bursts.h"
#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/kit/win_panel.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"
#include "games/creative/mist/mist_assets.h"
#include "games/creative/mist/remove_moist.h"

namespace tb {
namespace {

// The picture, the window and the pane share this height, which keeps them lined up.
constexpr float kPaneY = 0.55f;
constexpr Vec2 kView{6.0f, 13.4f};
constexpr float kThumbWidth = 128.0f;
// Keeps the thumbnail in the picture's proportions: 128 * 720 / 520 is about 177.2. The float
// comes first, so no step divides whole numbers.
constexpr float kThumbHeight = kThumbWidth * kMistPixelsHigh / kMistPixelsWide;

SpriteRenderer& addPicture(SceneObject& root) {
    SceneObject& object = root.addChild("Picture");
    object.transform().setLocalPosition({0.0f, kPaneY, 0.2f});
    SpriteRenderer& picture = object.add<SpriteRenderer>(assets().sprite("mist-picture-0"));
    // Sorting orders run from the picture at -10 through the mist at 0, the window at 5 and the
    // droplets at 8 to the canvas at 10.
    picture.sortingOrder = -10;
    SceneObject& window = root.addChild("Window");
    window.transform().setLocalPosition({0.0f, kPaneY, 0.1f});
    window.add<SpriteRenderer>(assets().sprite("mist-window")).sortingOrder = 5;
    return picture;
}

ParticleSystem& addDrops(SceneObject& parent) {
    SceneObject& object = parent.addChild("Drops");
    object.transform().setLocalPosition({0.0f, 0.0f, -0.2f});
    ParticleSystem& drops = object.add<ParticleSystem>();
    // The system emits nothing by itself; droplets come from the emit call in RemoveMoist::wipe.
    drops.looping = false;
    drops.playOnAwake = false;
    drops.rateOverTime = 0.0f;
    // wipe moves this object to the finger before each emission. World space lets droplets already
    // shed fall where they are instead of jumping along with it.
    drops.simulationSpace = SimulationSpace::World;
    drops.shape = ParticleShape::Circle;
    drops.radius = 0.3f;
    drops.startSpeed = {0.1f, 0.5f};
    drops.startLifetime = {0.5f, 1.0f};
    drops.startSize = {0.06f, 0.14f};
    drops.startColor = {Color{0.85f, 0.94f, 1.0f, 0.9f}, Color{1, 1, 1, 1}};
    drops.gravityModifier = 0.25f;
    drops.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    drops.sharedMaterial = assets().material("mist-drop");
    drops.sortingOrder = 8;
    return drops;
}

SceneObject& addEffects(SceneObject& root) {
    SceneObject& effects = root.addChild("Effects");
    effects.transform().setLocalPosition({0.0f, kPaneY + 3.5f, -1.0f});
    addConfettiBurst(effects, "Confetti", ConfettiLook{.width = 3.0f});
    SceneObject& glints = effects.addChild("Glints Place");
    // Undoes the parent's 3.5 offset, so the glints sit at the pane's centre while the confetti
    // starts above it.
    glints.transform().setLocalPosition({0.0f, -3.5f, 0.0f});
    addGlints(glints, "Glints", 2.4f, 24);
    // Stays off until CheckAllPixelsClear turns it on for a cleared pane.
    effects.setActive(false);
    return effects;
}

void addInterface(SceneObject& root, RemoveMoist& game) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;

    SceneObject& restart = canvasObject.addChild("Restart");
    ui::place(restart, {1.0f, 1.0f}, {1.0f, 1.0f}, {-95.0f, -265.0f}, {130.0f, 130.0f});
    Button& again = restart.add<Button>();
    again.targetGraphic = ui::assetImage(restart, "mist-restart");
    again.onClick.addBinding(game, "RestartFunctionBtn");
    game.restrtbtn = &restart;

    ItemButtons pictures;
    pictures.count = kMistPictureCount;
    pictures.perRow = 5;
    pictures.size = {kThumbWidth, kThumbHeight};
    pictures.gap = 22.0f;
    pictures.bottom = 250.0f;
    pictures.name = "Picture";
    // Button i shows the same sprite that frames[i] holds, so the button and the picture it brings
    // up agree.
    pictures.picture = [](int i) { return "mist-picture-" + std::to_string(i); };
    pictures.highlight = "mist-selected";
    pictures.highlightMargin = 16.0f;
    addItemButtons(canvasObject, "Pictures", game, "framesbutton", pictures, &game.selected);

    WinPanelLook reward;
    reward.title = "Crystal clear!";
    reward.badge = "mist-reward";
    reward.position = {0.0f, 260.0f};
    reward.titleColor = Color::white();
    reward.titlePlate = Color{0.14f, 0.22f, 0.42f, 0.88f};
    game.img = &addWinPanel(canvasObject, "Reward", reward);
}

}  // namespace

Template mistRemovalTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineMistAssets();
        defineEffectAssets();
        Camera::addOrthographicMain(root, kMistBackground);

        SceneObject& pane = root.addChild("Mist");
        pane.transform().setLocalPosition({0.0f, kPaneY, 0.0f});
        SpriteRenderer& mist = pane.add<SpriteRenderer>(assets().sprite("mist-moist"));
        mist.sortingOrder = 0;
        // pixelUnder maps the collider's bounds onto the whole canvas, so this size has to equal
        // that of the mist sprite, or wipes would land beside the finger.
        pane.add<BoxCollider2D>(kMistPaneSize);

        RemoveMoist& game = pane.add<RemoveMoist>();
        game.view = kView;
        // 34 texture pixels are 0.34 units here, so a stroke clears a band 69 pixels wide.
        game.erSize = 34;
        game.Moist = assets().sprite("mist-moist");
        game.frame = addPicture(root);
        // RestartFunctionality wraps at RemoveMoist::kPictures, so that constant and
        // kMistPictureCount have to stay equal.
        for (int i = 0; i < kMistPictureCount; ++i) game.frames.push_back(assets().sprite("mist-picture-" + std::to_string(i)));

        // The loop starts whenever its object becomes active, which is how update switches the
        // squeak on and off. It is turned off right away so that the game begins silent.
        AudioSource& squeak = addSoundChild(pane, "WipeSound", "mist-wipe", {.loop = true, .playOnAwake = true});
        squeak.object().setActive(false);
        game.sound = squeak;
        game.clearSound = addSound(pane, "mist-clear");
        game.drops = addDrops(pane);
        game.effects = &addEffects(root);
        addInterface(root, game);
    });
}

}  // namespace tb
