/*
 * Builds the whole game under one root: camera, sound channels, manager, walled tray with its
 * blocks, finger dragging and the canvas. The manager comes before the blocks, because each block
 * reads its starting number from it and then adds itself and its label to the manager's lists. The
 * shuffle button is bound to the manager as well. Blocks, manager and dragging share one layer
 * value, and all blocks share one dust template for their knocks.
 */
#include "games/puzzle/slidingtiles/template.h"

#include <string>

#include "common/behaviours/destroyit_after_interval.h"
#include "common/drag/multi_drag_rigidbody_2d.h"
#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/kit/sprite_child.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/puzzle/slidingtiles/puzzle_manger.h"
#include "games/puzzle/slidingtiles/rules/tile_board.h"
#include "games/puzzle/slidingtiles/slide_block.h"
#include "games/puzzle/slidingtiles/sliding_tiles_assets.h"
#include "games/puzzle/slidingtiles/sound_manager.h"
#include "games/puzzle/slidingtiles/tile_label.h"

namespace tb {
namespace {

using slidingtiles::TileBoard;

// Set on the blocks and also passed to the manager and the drag component, so all three must keep
// using the same value.
constexpr int kBlockLayer = 8;
// The tray sits a little below the middle: the bar and the hint above take more room than the button below.
constexpr float kTrayLift = -0.2f;
constexpr float kViewMargin = 0.5f;
constexpr int kEffectOrder = 30;  // over the blocks and their numbers

// Positions are local to the tray and centred on it, with rows counted downwards. Column 0, row 0
// gives (-1.65, 1.65), and column 3, row 3 gives (1.65, -1.65).
Vec3 cellCentre(int index) {
    return {(static_cast<float>(TileBoard::column(index)) - 1.5f) * kTileCell,
            (1.5f - static_cast<float>(TileBoard::row(index))) * kTileCell, 0.0f};
}

// A puff of wood dust where two blocks knock.
Template knockDustTemplate() {
    return Template("Knock Dust", [](SceneObject& root) {
        // Registers the assets here too, so the effect does not depend on the game's own template
        // having been built first. Repeated calls do nothing.
        defineSlidingTilesAssets();
        // Longer than the longest particle life of 0.45 seconds, so the puff has faded before its
        // object goes.
        root.add<DestroyitAfterInterval>().Interval = 0.8f;
        ParticleSystem& dust = addParticleBurst(root, "Dust", "slidingtiles-dust", 7, kEffectOrder);
        dust.shape = ParticleShape::Circle;
        dust.radius = 0.05f;
        dust.startSpeed = {0.4f, 1.3f};
        dust.startLifetime = {0.2f, 0.45f};
        dust.startSize = {0.08f, 0.18f};
        dust.startColor = Color{1.0f, 0.92f, 0.75f, 0.8f};
        dust.sizeOverLifetime = Curve::linear(1.0f, 0.3f);
        dust.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    });
}

// A glint over a block whose number has just changed.
Template shuffleSparkleTemplate() {
    return Template("Shuffle Sparkle", [](SceneObject& root) {
        defineSlidingTilesAssets();
        // Outlasts the longest glint, which lives 0.6 seconds.
        root.add<DestroyitAfterInterval>().Interval = 0.9f;
        ParticleSystem& glints = addParticleBurst(root, "Glints", "slidingtiles-sparkle", 6, kEffectOrder);
        glints.shape = ParticleShape::Circle;
        glints.radius = 0.35f;
        glints.startSpeed = {0.2f, 0.8f};
        glints.startLifetime = {0.3f, 0.6f};
        glints.startSize = {0.12f, 0.3f};
        glints.startColor = Color{1.0f, 0.95f, 0.7f, 0.9f};
        // Grows from 0.3 of its size to full at 30 percent of its life, then shrinks to nothing; a
        // glint living 0.6 seconds peaks at 0.18. As the size ends at zero, no colour fade is
        // needed.
        glints.sizeOverLifetime = Curve{{{0.0f, 0.3f}, {0.3f, 1.0f}, {1.0f, 0.0f}}};
    });
}

// A wall is a collider only; what the player sees of it is the rim in the tray picture. Centre and
// size are in the tray's local units.
void addWall(SceneObject& tray, const std::string& name, Vec2 centre, Vec2 size) {
    SceneObject& wall = tray.addChild(name);
    wall.transform().setLocalPosition({centre.x, centre.y, 0.0f});
    wall.add<BoxCollider2D>(size).material = {0.1f, 0.15f};
}

SceneObject& addTray(SceneObject& root) {
    // The table hangs from the root and not from the tray, so the tray's lift does not move it.
    addSpriteChild(root, "Table", "slidingtiles-table", {0.0f, 0.0f, 2.0f}, -20);

    SceneObject& tray = root.addChild("Tray");
    tray.transform().setLocalPosition({0.0f, kTrayLift, 0.0f});
    addSpriteChild(tray, "TrayPicture", "slidingtiles-tray", {0.0f, 0.0f, 1.0f}, -10);
    // The walls stand just outside this line. With half at 2.2 and a thickness of 1, the left wall
    // is centred on -2.7 and its inner face lies at -2.2, the edge of the floor.
    const float half = kTrayInner * 0.5f;
    // Much thicker than the drawn rim of 0.36, which makes it harder for a fast block to pass
    // through in one physics step.
    const float thick = 1.0f;
    // Each wall is 7.12 long, so neighbours overlap at the corners and leave no gap.
    addWall(tray, "Wall Left", {-half - thick * 0.5f, 0.0f}, {thick, kTrayOuter + 2 * thick});
    addWall(tray, "Wall Right", {half + thick * 0.5f, 0.0f}, {thick, kTrayOuter + 2 * thick});
    addWall(tray, "Wall Top", {0.0f, half + thick * 0.5f}, {kTrayOuter + 2 * thick, thick});
    addWall(tray, "Wall Bottom", {0.0f, -half - thick * 0.5f}, {kTrayOuter + 2 * thick, thick});
    return tray;
}

// Block `index` in its cell, and its label beside it in the tray.
void addBlock(SceneObject& tray, int index, puzzleManger& manager, const Template& dust) {
    // Names count cells from 1. The number printed on the block comes from the manager's list and
    // may differ.
    const std::string n = std::to_string(index + 1);
    SceneObject& block = tray.addChild("Block " + n);
    block.setLayer(kBlockLayer);
    block.transform().setLocalPosition(cellCentre(index));
    block.add<SpriteRenderer>(assets().sprite("slidingtiles-tile")).sortingOrder = 0;
    // The collider is 1.02 wide in a cell of 1.1, so neighbours start 0.08 apart and do not touch
    // when the game opens.
    block.add<BoxCollider2D>(Vec2{kTileSize - 0.02f, kTileSize - 0.02f}).material = {0.15f, 0.1f};
    Rigidbody2D& body = block.add<Rigidbody2D>();
    body.gravityScale = 0.0f;  // the tray lies flat
    // With no gravity pressing the block on the tray, drag is what brings a released block to
    // rest.
    body.drag = 3.5f;
    // Keeps the square blocks aligned with the tray, so they can still slide past each other in
    // rows and columns.
    body.freezeRotation = true;

    // The label follows this point: a little below and in front of the block's
    // centre, so that with the label's own lift it is printed on the middle.
    SceneObject& anchor = block.addChild("LabelAnchor");
    anchor.transform().setLocalPosition({0.0f, -0.1f, -0.4f});

    // The label is a sibling of the block, not its child, so it moves only because SlideBlock
    // makes it follow the anchor.
    SceneObject& label = tray.addChild("Label " + n);
    label.transform().setLocalPosition(cellCentre(index) + Vec3{0.0f, 0.0f, -0.2f});
    // Drawn over the block at 0 and under the effects at 30. The sprite is left unset here because
    // TileLabel fills it in from the text.
    label.add<SpriteRenderer>().sortingOrder = 5;
    TileLabel& text = label.add<TileLabel>();
    // The manager's Numbers must already hold an entry for this index.
    text.text = std::to_string(manager.Numbers[static_cast<std::size_t>(index)]);

    SlideBlock& slide = block.add<SlideBlock>();
    slide.RigidBody = body;
    slide.ParentObject = anchor;
    slide.ParentObjectTransform = label;
    slide.BlockSound = assets().sound("slidingtiles-knock");
    slide.SliderSound = assets().sound("slidingtiles-slide");
    slide.SliderThreshOld = 0.35f;
    slide.ThresholdNoise = 1.2f;
    slide.knockEffect = dust;

    // Both lists grow together, so the same position in each belongs to the same block.
    manager.SliderBlockes.push_back(&block);
    manager.SliderBlockTexts.push_back(text);
}

void addSounds(SceneObject& root) {
    SceneObject& sounds = root.addChild("SoundManager");
    SoundManager& manager = sounds.add<SoundManager>();
    // The order of creation is the channel number: 0 for knocks and 1 for the slide.
    // SoundManager::Play sets the clip before each start.
    for (int channel = 0; channel < 2; ++channel)
        manager.Soundsources.push_back(&addSoundChild(sounds, "Channel " + std::to_string(channel), ""));
}

void addCanvas(SceneObject& root, puzzleManger& manager) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;

    SceneObject& hint = canvasObject.addChild("Hint");
    ui::place(hint, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -320.0f}, {760.0f, 110.0f});
    // The panel and its text let touches through, so the hint does not block a finger meant for
    // the tray.
    ui::roundedImage(hint, {0.05f, 0.10f, 0.14f, 0.55f}).raycastTarget = false;
    ui::label(hint, "Line", "Push the tiles around the tray", 46, {1.0f, 0.95f, 0.85f, 1.0f}).raycastTarget = false;

    Button& shuffle = ui::button(canvasObject, "ShuffleButton", "Shuffle", {0.5f, 0.0f}, {0.0f, 190.0f},
                                 {480.0f, 150.0f}, {0.95f, 0.62f, 0.26f, 1.0f}, 60);
    // The handler is bound by its name as a string, so renaming the method in the manager means
    // changing it here too.
    shuffle.onClick.addBinding(manager, "RandomNumberAssign");
}

}  // namespace

Template slidingTilesTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineSlidingTilesAssets();
        Camera::addOrthographicMain(root, kSlidingTilesBackground);
        addSounds(root);

        SceneObject& managerObject = root.addChild("puzzleManger");
        puzzleManger& manager = managerObject.add<puzzleManger>();
        const TileBoard board;
        // Must be filled before the blocks are added, since addBlock indexes into it.
        manager.Numbers = board.tileNumbers();
        manager.shuffleEffect = shuffleSparkleTemplate();
        manager.shuffleSound = assets().sound("slidingtiles-shuffle");
        manager.touchSound = assets().sound("slidingtiles-touch");
        manager.touchEffect = shuffleSparkleTemplate();
        manager.blockLayer = kBlockLayer;
        // The tray's 5.12 units plus half a unit on each side make 6.12.
        manager.viewWidth = kTrayOuter + 2.0f * kViewMargin;
        manager.viewHalfHeight = 4.5f;

        SceneObject& tray = addTray(root);
        const Template dust = knockDustTemplate();
        for (int i = 0; i < TileBoard::kTiles; ++i) addBlock(tray, i, manager, dust);

        MultiDragRigidbody2D& drag = root.add<MultiDragRigidbody2D>();
        drag.maxTouch = 5;
        drag.layerMask = kBlockLayer;
        drag.distance = 0.0f;
        drag.frequency = 5.0f;
        // A ratio of one is critical damping: the block settles at the finger without swinging
        // past it.
        drag.dampingRatio = 1.0f;
        drag.linearDrag = 6.0f;

        addCanvas(root, manager);
    });
}

}  // namespace tb
