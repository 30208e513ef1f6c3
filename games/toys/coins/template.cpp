/*
 * Builds the whole coin game as nested templates and wires its parts to the manager. Coins are
 * templates of their own, which the manager spawns later when it deals. Input comes back by three
 * ways: a tap on a hidden coin calls Found through the shared instance, the button calls Reset by
 * name, and the drag's springs move coin bodies while GrabGlint watches them. The assets have to
 * be defined before sprites and sounds are looked up by name, and the manager's fields filled
 * before its start deals from them.
 */
#include "games/toys/coins/template.h"

#include <string>

#include "common/behaviours/destroyit_after_interval.h"
#include "common/drag/multi_drag_rigidbody_3d.h"
#include "common/impact/limit_speed.h"
#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"
#include "games/toys/coins/coins_assets.h"
#include "games/toys/coins/coins_controller.h"
#include "games/toys/coins/grab_glint.h"
#include "games/toys/coins/scale.h"
#include "games/toys/gestures/touchable_coins.h"

namespace tb {
namespace {

// The drag's layer mask is made from this number, so an object has to be on this layer for a
// finger to take hold of it.
constexpr int kCoinLayer = 8;
constexpr float kCoinThickness = 0.05f;
// The scatter rectangle and the frame of the coin to find, inside what the
// squarest screen (3:4) shows between the control bar and the buttons.
constexpr float kScatterLeft = -2.9f, kScatterRight = 2.9f, kScatterDown = -3.3f, kScatterUp = 1.0f;
constexpr Vec3 kShowAt{0.0f, 2.85f, 0.0f};
const Color kFelt{0.07f, 0.24f, 0.19f, 1.0f};

// A flat disc in the board's plane, for the coin's collider.
MeshCollider& addDisc(SceneObject& coin) {
    // The thickness of 0.05 is less than the 0.1 between neighbouring coins of a deal, so coins
    // pass over each other instead of colliding.
    Mesh disc = cylinderMesh(kCoinDiameter * 0.5f, kCoinThickness, 16);
    // Swapping y and z turns the cylinder's axis from y to z, the view axis, so that its round
    // face lies in the board's plane.
    for (Vec3& v : disc.vertices) v = {v.x, v.z, v.y};
    MeshCollider& collider = coin.add<MeshCollider>(disc.vertices, disc.indices, true);
    collider.material = {0.3f, 0.3f, 0.2f};
    return collider;
}

// A loose coin: it slides over the board when pushed and slows to a stop,
// turns only about the view axis and never leaves its depth in the pile.
SceneObject& buildCoin(SceneObject& root, const std::string& sprite) {
    root.setLayer(kCoinLayer);
    addDisc(root);
    Rigidbody& body = root.add<Rigidbody>();
    body.useGravity = false;
    body.drag = 3.0f;
    body.angularDrag = 3.0f;
    // The frozen z matters to the game: depth decides which coin covers which, and the shuffle
    // reads it back from each coin.
    body.constraints = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                       RigidbodyConstraints::FreezeRotationY;
    LimitSpeed& limit = root.add<LimitSpeed>();
    limit.rigid = body;
    SceneObject& face = root.addChild("Face");
    face.add<SpriteRenderer>(assets().sprite(sprite));
    return root;
}

Template plainCoinTemplate(int kind) {
    // The kind is captured by value because the builder runs when a coin is spawned, long after
    // the loop that made the template has ended. Names count from 1 and sprites from 0: kind 0 is
    // "Coin 1" with coins-plain-0.
    return Template("Coin " + std::to_string(kind + 1),
                    [kind](SceneObject& root) { buildCoin(root, "coins-plain-" + std::to_string(kind)); });
}

// A coin that can be the one to find: a tap on it is the find.
Template hiddenCoinTemplate(int kind) {
    return Template("Hidden Coin " + std::to_string(kind + 1), [kind](SceneObject& root) {
        buildCoin(root, "coins-hidden-" + std::to_string(kind));
        TouchableCoins& touch = root.add<TouchableCoins>();
        // Looks the manager up at the moment of the tap rather than holding a pointer to it, so a
        // tap after the manager has gone does nothing.
        touch.onTap.addListener([](const TouchScript&) {
            if (CoinsController* game = CoinsController::instance.get()) game->Found();
        });
    });
}

// A quick shower of confetti where the coin was found; it removes itself
// once the last piece has fallen.
Template coinConfettiTemplate() {
    return Template("Coin Confetti", [](SceneObject& root) {
        // Has to outlast the longest piece: 1.4 s against lifetimes of 0.8 to 1.3 s.
        root.add<DestroyitAfterInterval>().Interval = 1.4f;
        ParticleSystem& confetti = addConfettiBurst(root, "Flecks", {.a = {1.0f, 0.85f, 0.2f, 1.0f}, .width = 0.5f});
        confetti.startLifetime = {0.8f, 1.3f};
        confetti.startSpeed = {3.0f, 6.0f};
        confetti.gravityModifier = 0.6f;
    });
}

// Adds an empty child at the given place and stores its transform in the field passed by
// reference, here one of the manager's limits.
void marker(SceneObject& parent, const std::string& name, Vec3 at, Handle<Transform>& field) {
    SceneObject& o = parent.addChild(name);
    o.transform().setLocalPosition(at);
    field = o.transform();
}

// Invisible rails round the board keep pushed coins on it; they stand on
// the ignore-raycast layer so that fingers never grab them.
void addRails(SceneObject& root) {
    SceneObject& rails = root.addChild("Rails");
    auto rail = [&](const std::string& name, Vec3 at, Vec3 size) {
        SceneObject& o = rails.addChild(name);
        o.setLayer(layers::kIgnoreRaycast);
        o.transform().setLocalPosition(at);
        o.add<BoxCollider>(size);
    };
    // Centred on z = 6.5, a depth of 14 spans -0.5 to 13.5, which takes in every coin of a
    // 100-coin deal (0.1 to about 10). A larger deal or depth step would need deeper rails.
    const float depth = 14.0f;
    // The centre is half a rail's width outside the board, so the inner face falls on the board's
    // edge at x = -4.
    rail("Left", {-kBoardWidth * 0.5f - 0.5f, 0.0f, 6.5f}, {1.0f, 20.0f, depth});
    rail("Right", {kBoardWidth * 0.5f + 0.5f, 0.0f, 6.5f}, {1.0f, 20.0f, depth});
    // The rail's upper face is at -3.9, 0.6 below the scatter area. That is more than a coin's
    // radius of 0.45, so a coin dealt on the limit does not start inside the rail.
    rail("Bottom", {0.0f, kScatterDown - 1.1f, 6.5f}, {kBoardWidth, 1.0f, depth});  // clear of the shuffle button
    rail("Top", {0.0f, kScatterUp + 1.3f, 6.5f}, {kBoardWidth, 1.0f, depth});
}

void addInterface(SceneObject& root, CoinsController& manager) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& hud = ui::fill(canvasObject, "HUD");

    Button& reset = ui::button(hud, "ResetButton", "Shuffle", {0.5f, 0.0f}, {0.0f, 120.0f}, {340.0f, 130.0f},
                               {0.98f, 0.78f, 0.28f, 1.0f}, 52);
    // Bound by name, so it depends on the "Reset" entry in CoinsController::reflect.
    reset.onClick.addBinding(manager, "Reset");

    SceneObject& cover = hud.addChild("blocksReset");
    ui::place(cover, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 310.0f}, {640.0f, 140.0f});
    // Not a raycast target, so the panel itself does not take touches while it is shown.
    ui::roundedImage(cover, {0.10f, 0.08f, 0.16f, 0.82f}).raycastTarget = false;
    Text& words = ui::label(cover, "Text", "Shuffling...", 58, {1.0f, 0.92f, 0.55f, 1.0f}, TextAnchor::MiddleCenter, true);
    manager.blocksReset = cover;
    manager.blocksResetText = words;
    // Hidden until ResetRoutine switches it on for the wait before a shuffle.
    cover.setActive(false);
}

}  // namespace

Template coinSearchTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineCoinAssets();
        Camera& camera = Camera::addOrthographicMain(root, kFelt);

        SceneObject& board = root.addChild("Board");
        board.transform().setLocalPosition({0.0f, 0.0f, 14.0f});  // behind the deepest coin
        SpriteRenderer& felt = board.add<SpriteRenderer>(assets().sprite("coins-board"));
        felt.sortingOrder = -10;
        addRails(root);

        SceneObject& container = root.addChild("container");
        SceneObject& show = root.addChild("placeHiddenCoin");
        show.transform().setLocalPosition(kShowAt);
        // The pulse sits on the parent of the shown coin, so the coin swells with it while the
        // tray, a sibling, keeps its size.
        Scale& pulse = show.add<Scale>();
        pulse.FinalScale = 1.12f;
        pulse.speed = 3.0f;
        SceneObject& tray = root.addChild("Tray");
        // One unit further from the camera than the shown coin, so the frame lies behind it.
        tray.transform().setLocalPosition(kShowAt + Vec3{0.0f, 0.0f, 1.0f});
        tray.add<SpriteRenderer>(assets().sprite("coins-tray")).sortingOrder = -5;

        SceneObject& managerObject = root.addChild("CoinsController");
        AudioSource& found = addSoundChild(managerObject, "foundSound", "coins-found");
        AudioSource& shake = addSoundChild(managerObject, "shakeSound", "coins-shake");
        AudioSource& dragged = addSoundChild(managerObject, "dragCoinSound", "coins-drag");

        CoinsController& manager = managerObject.add<CoinsController>();
        for (int i = 0; i < kPlainCoins; ++i) manager.coinTemplates.push_back(plainCoinTemplate(i));
        for (int i = 0; i < kHiddenCoins; ++i) manager.hiddenCoinTemplates.push_back(hiddenCoinTemplate(i));
        marker(root, "limitUp", {0.0f, kScatterUp, 0.0f}, manager.limitUp);
        marker(root, "limitDown", {0.0f, kScatterDown, 0.0f}, manager.limitDown);
        marker(root, "limitRight", {kScatterRight, 0.0f, 0.0f}, manager.limitRight);
        marker(root, "limitLeft", {kScatterLeft, 0.0f, 0.0f}, manager.limitLeft);
        manager.coinsToCreate = 100;  // dense enough that the coin to find is covered
        manager.placeHiddenCoin = show.transform();
        manager.foundSound = found;
        manager.shakeSound = shake;
        manager.dragCoinSound = dragged;
        manager.container = container.transform();
        manager.sr = felt;
        manager.mycam = camera;
        manager.confetti = coinConfettiTemplate();

        MultiDragRigidbody3D& drag = root.addChild("MultiDrag").add<MultiDragRigidbody3D>();
        drag.teleCamera = camera;
        // Restricts the springs to coins; the rails are on another layer.
        drag.layerMask = 1 << kCoinLayer;
        drag.maxTouch = 5;
        drag.distance = 0.0f;
        drag.frequency = 300.0f;  // a stiff spring: the coin keeps up with the finger
        drag.dampingRatio = 18.0f;
        drag.linearDrag = 2.0f;
        drag.angularDrag = 8.0f;
        ParticleSystem& glint = addParticleBurst(drag.object(), "Glint", "coins-glint", 6, 30);
        // Nothing plays by itself: the flecks come from the emit call in GrabGlint.
        glint.playOnAwake = false;
        glint.shape = ParticleShape::Circle;
        glint.radius = 0.25f;
        glint.startSpeed = {0.5f, 1.5f};
        glint.startLifetime = {0.2f, 0.4f};
        glint.startSize = {0.15f, 0.35f};
        glint.startColor = Color{1.0f, 0.95f, 0.7f, 1.0f};
        glint.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
        // The emitter jumps to each new grab. In world space, flecks already in flight stay where
        // they were born instead of jumping with it.
        glint.simulationSpace = SimulationSpace::World;
        // Has to be on the same object as the drag, because GrabGlint looks for the drag among its
        // own object's components.
        drag.object().add<GrabGlint>().glint = glint;

        addInterface(root, manager);
    });
}

}  // namespace tb
