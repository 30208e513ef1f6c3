/*
 * Builds the axe game's object trees in code: the playing scene, and the standing log, split log
 * and ground-hit mark used during play. The scene's builder registers the assets and creates the
 * AxeTouchScript, then sets that script's handles as the blocks, axe, score and sounds are made.
 * The smaller templates are stored in the script for later use. A split log and a mark each carry
 * a timed behaviour that removes them, while a standing log stays until the blade's AxeTrigger
 * meets it.
 */
#include "games/throwing/axe/template.h"

#include <memory>
#include <string>

#include "common/cutting/cut_burst.h"
#include "common/kit/particles.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/throwing/axe/axe_assets.h"
#include "games/throwing/axe/axe_touch_script.h"
#include "games/throwing/axe/axe_trigger.h"
#include "games/throwing/axe/destroyit.h"

namespace tb {
namespace {

constexpr float kGround = -1.0f;
constexpr float kBlockTop = -0.6f;                 // logs stand here
constexpr float kAxeHeight = kBlockTop + kLogHeight;  // the axe hangs level with a log's top
constexpr Vec3 kCameraAt{0.0f, 7.6f, -8.4f};
constexpr Vec3 kLookAt{0.0f, -1.0f, -0.9f};
// The swing turns the axe about its grip, above and behind the target.
constexpr Vec3 kGrip{-1.22f, 0.9f, 0.0f};
// Together with kGrip and kStruck this decides where the blade lands. The blade sits 1.54 along
// the handle, so at -132 degrees it is (1.14, -1.03) from the grip, or (-0.08, -0.13) from the
// axe's origin: close to the log's axis and just under its top.
constexpr float kHandleLength = 1.62f;
constexpr float kRaised = 24.0f;    // degrees about Z at rest: the head up and to the left
constexpr float kStruck = -132.0f;  // the blade sunk into the log's top
// X and Z of each block: the Vec2's y is used as Z. The axe first hangs over index 2, so that
// entry must exist.
const Vec2 kPlaces[] = {{-1.5f, -3.6f}, {1.5f, -3.6f}, {0.0f, -1.5f}, {-1.6f, 0.6f}, {1.6f, 0.6f}};

SceneObject& look(SceneObject& parent, const std::string& name, const std::string& mesh, const std::string& material) {
    SceneObject& o = parent.addChild(name);
    o.add<MeshRenderer>(assets().mesh(mesh), assets().material(material));
    return o;
}

void addCameraAndLight(SceneObject& root) {
    Camera& camera = Camera::addPerspectiveMain(root, kCameraAt, kLookAt, 50.0f, Color{0.55f, 0.78f, 0.95f, 1.0f});
    camera.farClipPlane = 80.0f;

    SceneObject& sun = root.addChild("Sun");
    sun.transform().setRotation(lookRotation({0.35f, -0.8f, 0.5f}));
    sun.add<Light>().intensity = 1.1f;
}

// The grass, with a grid of ground tiles under it: a tap on bare ground
// aims the axe at the tile the finger touched.
void addGround(SceneObject& root) {
    SceneObject& ground = root.addChild("Ground");
    SceneObject& grass = look(ground, "Grass", "plane", "axe-grass");
    grass.transform().setLocalPosition({0.0f, kGround, 3.0f});
    grass.transform().setLocalScale({1.4f, 1.0f, 2.2f});
    // 7 by 14 tiles, each as wide as the 1.1 spacing, so they meet without gaps and cover X from
    // -3.85 to 3.85 and Z from -8.25 to 7.15.
    for (int x = -3; x <= 3; ++x)
        for (int z = -7; z <= 6; ++z) {
            SceneObject& tile = ground.addChild("Tile");
            // A tile is 0.2 thick, so a centre 0.1 below kGround puts its top level with the
            // grass.
            tile.transform().setLocalPosition({static_cast<float>(x) * 1.1f, kGround - 0.1f, static_cast<float>(z) * 1.1f});
            tile.add<BoxCollider>(Vec3{1.1f, 0.2f, 1.1f}).material = {0.8f, 0.8f, 0.05f};
        }
}

std::vector<Handle<Transform>> addPlaces(SceneObject& root) {
    std::vector<Handle<Transform>> places;
    SceneObject& blocks = root.addChild("Randomplaces");
    int number = 1;
    for (Vec2 at : kPlaces) {
        SceneObject& place = blocks.addChild("Place " + std::to_string(number++));
        // The place's origin is the block's top, where a log's foot belongs. The block is 0.4 high
        // and centred 0.2 lower, so it reaches from -0.6 down to -1.0, exactly kGround.
        place.transform().setLocalPosition({at.x, kBlockTop, at.y});
        SceneObject& block = look(place, "Block", "axe-block", "axe-wood");
        block.transform().setLocalPosition({0.0f, -0.2f, 0.0f});
        block.add<BoxCollider>(Vec3{1.0f, 0.4f, 1.0f});
        places.emplace_back(place.transform());
    }
    return places;
}

std::shared_ptr<AnimatorController> swingAnimation() {
    auto swing = std::make_shared<AnimationClip>("Swing");
    // Seconds, then degrees about Z: a 14 degree wind-up, a 170 degree strike within 0.1 s, a 4
    // degree rebound and a slower return. The last key equals the first, so the axe ends in its
    // rest pose, well before the next tap is accepted.
    swing->addRotationTrack("", {{0.0f, {0, 0, kRaised}},
                                 {0.07f, {0, 0, kRaised + 14.0f}},
                                 {0.17f, {0, 0, kStruck}},
                                 {0.26f, {0, 0, kStruck + 4.0f}},
                                 {0.5f, {0, 0, kRaised}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("Swing", swing);
    return controller;
}

SceneObject& addAxe(SceneObject& root, AxeTouchScript& game) {
    SceneObject& axe = root.addChild("Axe");
    axe.transform().setLocalPosition({0.0f, kAxeHeight, kPlaces[2].y});
    // Two levels: aiming moves the outer Axe, while the animation turns this inner object about
    // the grip, so neither overwrites the other.
    SceneObject& swing = axe.addChild("AxeAnimation");
    swing.transform().setLocalPosition(kGrip);
    swing.transform().setLocalRotation(fromEuler(0.0f, 0.0f, kRaised));
    Animator& animator = swing.add<Animator>(swingAnimation());
    // Disabled so that the axe does not swing on spawning; the rest angle is therefore set by hand
    // above.
    animator.setEnabled(false);
    game.AxeAnimation = animator;

    SceneObject& handle = look(swing, "Handle", "axe-handle", "axe-wood");
    handle.transform().setLocalPosition({0.0f, kHandleLength * 0.5f, 0.0f});
    SceneObject& head = swing.addChild("Blade");
    head.setLayer(layers::kIgnoreRaycast);  // taps pass through the raised axe to what lies below
    head.transform().setLocalPosition({0.0f, kHandleLength - 0.08f, 0.0f});
    look(head, "Head", "axe-blade", "axe-steel");
    Rigidbody& body = head.add<Rigidbody>();
    // Kinematic and without gravity, so the aiming and the swing move the blade and collisions do
    // not.
    body.isKinematic = true;
    body.useGravity = false;
    // A trigger, so the blade passes into a log and AxeTrigger on this same object hears of it.
    // The box is shifted towards +X, the side that leads as the swing turns clockwise.
    head.add<BoxCollider>(Vec3{0.42f, 0.5f, 0.3f}, Vec3{0.12f, 0.0f, 0.0f}).isTrigger = true;
    head.add<AxeTrigger>();
    game.Axe = axe;
    return axe;
}

void addScore(SceneObject& root, AxeTouchScript& game) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& pill = canvasObject.addChild("Score Panel");
    ui::place(pill, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 190.0f}, {460.0f, 130.0f});
    ui::roundedImage(pill, {1.0f, 0.96f, 0.86f, 0.95f}).raycastTarget = false;
    Text& caption = ui::label(pill, "Caption", "LOGS", 46, {0.45f, 0.26f, 0.12f, 1.0f}, TextAnchor::MiddleLeft, true);
    ui::place(caption.object(), {0, 0}, {1, 1}, {40.0f, 0.0f}, {-80.0f, 0.0f});
    Text& number = ui::label(pill, "ScoreText", "0", 72, {0.22f, 0.12f, 0.06f, 1.0f}, TextAnchor::MiddleRight, true);
    ui::place(number.object(), {0, 0}, {1, 1}, {-40.0f, 0.0f}, {-80.0f, 0.0f});
    game.ScoreText = number;
}

SceneObject& addLogHalf(SceneObject& root, const std::string& name, float side) {
    SceneObject& half = root.addChild(name);
    half.transform().setLocalPosition({side * 0.04f, kLogHeight * 0.5f, 0.0f});
    SceneObject& mesh = look(half, "Look", "axe-half-log", "axe-wood");
    // One mesh serves both halves; the left one is turned half round so its cut face looks right.
    if (side < 0.0f) mesh.transform().setLocalRotation(fromEuler(0.0f, 180.0f, 0.0f));
    // Covers half the log's width, from the cut face outwards. With the 0.04 offset to each side
    // the two boxes start 0.08 apart, so they do not push each other.
    half.add<BoxCollider>(Vec3{kLogRadius, kLogHeight, kLogRadius * 2.0f}, Vec3{side * kLogRadius * 0.5f, 0.0f, 0.0f});
    Rigidbody& body = half.add<Rigidbody>();
    body.mass = 2.0f;
    body.setVelocity({side * 1.6f, 1.4f, 0.3f});
    // `side` flips the spin: the right half's top tips to the right and the left half's to the
    // left, so both topple outwards.
    body.setAngularVelocity({0.0f, 0.0f, -side * 4.0f});
    return half;
}

}  // namespace

Template axeLogTemplate() {
    return Template("Log", [](SceneObject& root) {
        // The assets are registered before look() asks for them by name. Each builder here does
        // this, so none depends on another having run.
        defineAxeAssets();
        root.setTag("Stump");
        SceneObject& trunk = look(root, "Look", "axe-log", "axe-wood");
        trunk.transform().setLocalPosition({0.0f, kLogHeight * 0.5f, 0.0f});
        root.add<CapsuleCollider>(kLogRadius, kLogHeight, 1).center = {0.0f, kLogHeight * 0.5f, 0.0f};
        // The capsule narrows towards its rounded end, so this box fills out the log's flat top.
        // Its half-diagonal is 0.7 x 1.414 = 0.99 radii, which keeps the corners just inside the
        // trunk.
        root.add<BoxCollider>(Vec3{kLogRadius * 1.4f, 0.2f, kLogRadius * 1.4f}, Vec3{0.0f, kLogHeight - 0.1f, 0.0f});
        BurstLook dust;
        dust.material = "axe-dust";
        dust.count = 8;
        dust.speed = {0.3f, 0.9f};
        dust.size = {0.25f, 0.45f};
        dust.color = {Color{0.85f, 0.80f, 0.70f, 0.6f}, Color{0.95f, 0.90f, 0.80f, 0.5f}};
        dust.gravity = 0.0f;
        dust.radius = 0.35f;
        addBurst(root, "Landing Dust", dust);
    });
}

Template axeSplitLogTemplate() {
    return Template("Split Log", [](SceneObject& root) {
        defineAxeAssets();
        // On the root, so the halves and chips go together; 6 replaces the default 5 before
        // start() reads it.
        root.add<Destroyit>().Interval = 6.0f;
        addLogHalf(root, "Left Half", -1.0f);
        addLogHalf(root, "Right Half", 1.0f);
        BurstLook chips;
        chips.material = "axe-chip";
        chips.count = 26;
        chips.speed = {2.0f, 5.0f};
        chips.lifetime = {0.5f, 1.0f};
        chips.size = {0.05f, 0.12f};
        chips.color = {kHeartwood, Color{0.75f, 0.52f, 0.28f, 1.0f}};
        chips.gravity = 1.2f;
        chips.fadeTo = 0.4f;
        SceneObject& burst = addBurst(root, "Chips", chips).object();
        burst.transform().setLocalPosition({0.0f, kLogHeight, 0.0f});
        burst.transform().setLocalRotation(fromEuler(-90.0f, 0.0f, 0.0f));
    });
}

Template axeGroundHitTemplate() {
    return Template("Ground Hit", [](SceneObject& root) {
        defineAxeAssets();
        root.add<particledie>();
        SceneObject& mark = look(root, "Mark", "quad", "axe-scorch");
        // Raised a little, so the mark does not flicker against the surface it lies on.
        mark.transform().setLocalPosition({0.0f, 0.02f, 0.0f});
        mark.transform().setLocalRotation(fromEuler(90.0f, 0.0f, 0.0f));
        mark.transform().setLocalScale({0.9f, 0.9f, 1.0f});
        mark.get<MeshRenderer>()->castShadows = false;
        BurstLook earth;
        earth.material = "axe-chip";
        earth.count = 18;
        earth.speed = {1.0f, 2.6f};
        earth.size = {0.04f, 0.09f};
        earth.color = {Color{0.35f, 0.24f, 0.12f, 1.0f}, Color{0.30f, 0.55f, 0.20f, 1.0f}};
        earth.gravity = 1.0f;
        earth.radius = 0.2f;
        addBurst(root, "Earth", earth);
    });
}

Template axeChoppingTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineAxeAssets();
        addCameraAndLight(root);
        addGround(root);

        SceneObject& managerObject = root.addChild("AxeTouchScript");
        AxeTouchScript& game = managerObject.add<AxeTouchScript>();
        // start() places the first log, so the places and logTemplate have to be filled in here,
        // while the scene is being built.
        game.Randomplaces = addPlaces(root);
        addAxe(root, game);
        game.logTemplate = axeLogTemplate();
        game.Cuttedlog = axeSplitLogTemplate();
        game.hitgroundTemplate = axeGroundHitTemplate();
        game.AxeCuttingClips = {assets().sound("axe-chop-1"), assets().sound("axe-chop-2"), assets().sound("axe-chop-3")};
        game.Soundsource = managerObject.add<AudioSource>();
        SceneObject& missObject = managerObject.addChild("s");
        game.s = missObject.add<AudioSource>(assets().sound("axe-miss"));
        SceneObject& swingObject = managerObject.addChild("swingSound");
        game.swingSound = swingObject.add<AudioSource>(assets().sound("axe-swing"));
        addScore(root, game);
        ConfettiLook cheer;
        cheer.at = {0.0f, 2.5f, -1.0f};
        ParticleSystem& shower = addConfettiBurst(root, "confetti", cheer);
        // Otherwise the confetti would go off as the game opens instead of waiting for a tenth
        // log.
        shower.playOnAwake = false;
        game.confetti = shower;
    });
}

}  // namespace tb
