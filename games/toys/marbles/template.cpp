/*
 * Builds the scene tree of the marbles game: camera and light, the board with its ground, rim and
 * ring volume, the manager with its sounds and confetti, and the HUD. The shooter and the targets
 * are separate templates handed to the manager, which spawns them under maingame when it starts.
 * The parts are linked through handles set here, so a builder that needs another part must run
 * after it. Heights are worked out from kGroundTop, with y up and the shooter's side at +z.
 */
#include "games/toys/marbles/template.h"

#include <cmath>
#include <string>

#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/scenery/solid_box.h"
#include "common/impact/limit_speed.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"
#include "games/toys/marbles/ball_control.h"
#include "games/toys/marbles/collisionsound.h"
#include "games/toys/marbles/game_manager_marbles.h"
#include "games/toys/marbles/input_manager.h"
#include "games/toys/marbles/marbles_assets.h"
#include "games/toys/marbles/settle_when_slow.h"

namespace tb {
namespace {

// Layer of the ground that the aim ray is to meet; BallControl gets it as a bit mask.
constexpr int kAimLayer = 9;
constexpr float kGroundTop = 0.5f;
// kGroundTop + 0.25 = 0.75, the height in BallControl::kRestingSpot; change the radius alone and
// the shooter's spot no longer puts it exactly on the ground.
constexpr float kShooterRadius = 0.25f;
constexpr float kMarbleRadius = 0.21f;
// The rim keeps marbles inside what the squarest screen (3:4) shows.
constexpr float kRimHalfLength = 5.1f;
const Color kInk{0.26f, 0.16f, 0.08f, 1.0f};

Camera& addCamera(SceneObject& root) {
    SceneObject& o = root.addChild("Main Camera");
    o.setTag("MainCamera");
    o.transform().setLocalPosition({0.0f, 12.0f, 0.0f});
    // Looking straight down with the shooter's side (+z) at the bottom of the screen.
    o.transform().setRotation(lookRotation({0.0f, -1.0f, 0.0f}, {0.0f, 0.0f, -1.0f}));
    Camera& camera = o.add<Camera>();
    camera.orthographic = true;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.78f, 0.60f, 0.38f, 1.0f};
    camera.farClipPlane = 40.0f;

    SceneObject& light = root.addChild("Light");
    light.transform().setRotation(lookRotation({0.3f, -1.0f, -0.4f}));
    light.add<Light>().intensity = 1.05f;
    return camera;
}

// The board picture lying on the ground, the ground the aim ray meets, the
// wooden rim round the play area and the ring's volume.
SpriteRenderer& addBoard(SceneObject& root) {
    SceneObject& board = root.addChild("Board");
    board.transform().setLocalPosition({0.0f, kGroundTop + 0.001f, 0.0f});
    // Turned 90 degrees to lie flat, and 180 so the picture's lower edge, with the shooter's line,
    // faces +z.
    board.transform().setLocalRotation(fromEuler(90.0f, 0.0f, 180.0f));
    SpriteRenderer& picture = board.add<SpriteRenderer>(assets().sprite("marbles-board"));
    picture.sortingOrder = -10;

    SceneObject& ground = root.addChild("Ground");
    ground.setLayer(kAimLayer);
    // The box is 0.5 thick, so its centre lies 0.25 below its top: it fills 0 to 0.5.
    ground.transform().setLocalPosition({0.0f, kGroundTop - 0.25f, 0.0f});
    ground.add<BoxCollider>(Vec3{kBoardWidth, 0.5f, kBoardLength}).material = {0.2f, 0.2f, 0.1f};

    SceneObject& rim = root.addChild("Rim");
    auto side = [&](const std::string& name, Vec3 at, Vec3 size) {
        addSolidBox(rim, name, at, size, {"marbles-rim", "rounded-cube", {0.3f, 0.3f, 0.6f}});
    };
    const float h = 0.5f, y = kGroundTop + h * 0.5f;
    // Shifted inwards by half the 0.24 thickness, so the outer face is flush with the board's edge
    // at 4.
    side("Left", {-kBoardWidth * 0.5f + 0.12f, y, 0.0f}, {0.24f, h, kRimHalfLength * 2.0f});
    side("Right", {kBoardWidth * 0.5f - 0.12f, y, 0.0f}, {0.24f, h, kRimHalfLength * 2.0f});
    // The end walls reach 5.1 + 0.12 = 5.22. A 3:4 screen, fitted to the 8 unit width, shows 4 x 4
    // / 3 = 5.33 each way, so they stay in view.
    side("Top", {0.0f, y, -kRimHalfLength}, {kBoardWidth, h, 0.24f});
    side("Bottom", {0.0f, y, kRimHalfLength}, {kBoardWidth, h, 0.24f});

    SceneObject& ring = root.addChild("Ring");
    // collisionsound looks for this tag to tell whether a marble is inside.
    ring.setTag("circle");
    ring.setLayer(layers::kIgnoreRaycast);
    // 0.6 high and centred 0.3 above the ground, the volume spans 0.5 to 1.1 and takes in a
    // resting marble, whose centre is at 0.71.
    ring.transform().setLocalPosition({0.0f, kGroundTop + 0.3f, 0.0f});
    const Mesh disc = cylinderMesh(kRingRadius, 0.6f, 32);
    MeshCollider& volume = ring.add<MeshCollider>(disc.vertices, disc.indices, true);
    volume.isTrigger = true;
    return picture;
}

Template shooterTemplate() {
    return Template("Shooter", [](SceneObject& root) {
        root.add<SphereCollider>(kShooterRadius).material = {0.3f, 0.3f, 0.5f};
        Rigidbody& body = root.add<Rigidbody>();
        body.mass = 1.0f;
        body.drag = 0.6f;  // rolls out and comes to rest within a few seconds
        body.angularDrag = 1.0f;
        LimitSpeed& limit = root.add<LimitSpeed>();
        limit.rigid = body;
        limit.maxSpeed = 10.0f;  // fast enough to scatter the ring, never through the rim
        root.add<SettleWhenSlow>();

        SceneObject& look = root.addChild("Look");
        // Twice the radius, 0.5, to suit a sphere mesh one unit across; scaling this child leaves
        // the collider's own size alone.
        look.transform().setLocalScale(Vec3{1, 1, 1} * (kShooterRadius * 2.0f));
        look.add<MeshRenderer>(assets().mesh("sphere"), assets().material("marbles-shooter"));

        SceneObject& line = root.addChild("Aim Line");
        LineRenderer& aim = line.add<LineRenderer>();
        aim.useWorldSpace = false;
        aim.positions = {Vec3{}, Vec3{}};
        aim.startWidth = 0.22f;
        aim.endWidth = 0.02f;
        aim.startColor = {1.0f, 1.0f, 1.0f, 0.95f};
        aim.endColor = {1.0f, 0.75f, 0.2f, 0.9f};
        aim.sortingOrder = 20;
        // Hidden at first, since both points are still zero and no press has aimed yet.
        line.setActive(false);

        SceneObject& area = root.addChild("areaAffector");
        // 0.01 above the marble's foot: 0.75 - 0.25 + 0.01 = 0.51, just over the board picture at
        // 0.501.
        area.transform().setLocalPosition({0.0f, -kShooterRadius + 0.01f, 0.0f});
        area.transform().setLocalRotation(fromEuler(90.0f, 0.0f, 0.0f));
        area.add<SpriteRenderer>(assets().sprite("marbles-area")).sortingOrder = -5;

        BallControl& control = root.add<BallControl>();
        control.lineRenderer = aim;
        // With a modifier of 1, a drag of 3 units gives 3 and one of 6 is cut to 4.
        control.MaxForce = 4.0f;
        control.forceModifier = 1.0f;  // a short pull taps, a long one scatters the ring
        control.areaAffector = area;
        // A mask with one bit set, 1 << 9 = 512, not the layer's number.
        control.rayLayer = 1u << kAimLayer;
        control.rgBody = body;
    });
}

// Six marbles in a little flower in the middle of the ring.
Template targetsTemplate() {
    return Template("Marbles", [](SceneObject& root) {
        for (int i = 0; i < GameManagerMarbles::kTargets; ++i) {
            SceneObject& marble = root.addChild("Marble " + std::to_string(i + 1));
            // 60 degrees apart, with even i at 0.55 and odd i at 0.9 from the middle. Neighbours
            // are then about 0.79 apart, well over the 0.42 diameter, so none overlap at the
            // start.
            const float angle = static_cast<float>(i) * 2.0f * kPi / GameManagerMarbles::kTargets;
            const float r = i % 2 == 0 ? 0.55f : 0.9f;
            marble.transform().setLocalPosition({std::cos(angle) * r, kGroundTop + kMarbleRadius, std::sin(angle) * r});
            marble.add<SphereCollider>(kMarbleRadius).material = {0.3f, 0.3f, 0.5f};
            Rigidbody& body = marble.add<Rigidbody>();
            body.mass = 0.6f;
            body.drag = 0.6f;
            body.angularDrag = 1.0f;
            LimitSpeed& limit = marble.add<LimitSpeed>();
            limit.rigid = body;
            limit.maxSpeed = 10.0f;
            marble.add<SettleWhenSlow>();
            marble.add<AudioSource>(assets().sound("marbles-clack"));
            marble.add<collisionsound>();
            SceneObject& look = marble.addChild("Look");
            look.transform().setLocalScale(Vec3{1, 1, 1} * (kMarbleRadius * 2.0f));
            // Names run from marbles-glass-0 to marbles-glass-5, so kTargets must not exceed
            // kMarbleColours.
            look.add<MeshRenderer>(assets().mesh("sphere"), assets().material("marbles-glass-" + std::to_string(i)));
        }
    });
}

void addInterface(SceneObject& root, GameManagerMarbles& manager) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& hud = ui::fill(canvasObject, "HUD");

    SceneObject& panel = hud.addChild("Status Panel");
    ui::place(panel, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -300.0f}, {520.0f, 120.0f});
    ui::roundedImage(panel, {1.0f, 0.97f, 0.90f, 0.92f}).raycastTarget = false;
    Text& caption = ui::label(panel, "Caption", "In the ring", 46, kInk, TextAnchor::MiddleLeft, true);
    ui::place(caption.object(), {0, 0}, {1, 1}, {30.0f, 0.0f}, {-60.0f, 0.0f});
    // A starting text; showCount() replaces it as soon as the manager lays out the targets.
    Text& count = ui::label(panel, "marbleStatus", "6", 64, {0.80f, 0.25f, 0.20f, 1.0f}, TextAnchor::MiddleRight, true);
    ui::place(count.object(), {0, 0}, {1, 1}, {-30.0f, 0.0f}, {-60.0f, 0.0f});
    manager.marbleStatus = count;

    SceneObject& frame = hud.addChild("Power Frame");
    ui::place(frame, {1.0f, 0.5f}, {1.0f, 0.5f}, {-90.0f, -200.0f}, {70.0f, 420.0f});
    ui::roundedImage(frame, {0.16f, 0.10f, 0.06f, 0.55f}).raycastTarget = false;
    SceneObject& fill = frame.addChild("powerBar");
    ui::place(fill, {0, 0}, {1, 1}, {}, {-16.0f, -16.0f});
    Image& bar = ui::assetImage(fill, "marbles-power");
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Vertical;
    bar.fillAmount = 0.0f;
    // The frame less 16 each way is 54 x 404, a slimmer shape than the 64 x 256 picture, so the
    // picture has to stretch.
    bar.preserveAspect = false;
    bar.raycastTarget = false;
    manager.powerBar = bar;
}

}  // namespace

Template marblesTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // First, because the builders below look these assets up by name.
        defineMarbleAssets();
        Camera& camera = addCamera(root);
        SpriteRenderer& board = addBoard(root);
        SceneObject& game = root.addChild("maingame");

        SceneObject& managerObject = root.addChild("GameManagerMarbles");
        AudioSource& shot = addSoundChild(managerObject, "asource", "");
        AudioSource& cheer = addSoundChild(managerObject, "clearedSound", "marbles-cheer");
        SceneObject& confetti = addConfettiBurst(root, "clearedReward", {.at = {0.0f, 2.0f, 0.0f}, .width = 2.0f}).object();
        // Hidden until celebrate() shows it, which is what starts the burst.
        confetti.setActive(false);
        GameManagerMarbles& manager = managerObject.add<GameManagerMarbles>();
        manager.ballTemplate = shooterTemplate();
        manager.opponentsTemplate = targetsTemplate();
        // Spawning and gliding back share one constant, so the shooter comes back to where it
        // began.
        manager.ballSpawnPos = BallControl::kRestingSpot;
        manager.asource = shot;
        manager.aclip = assets().sound("marbles-shot");
        manager.maingame = game.transform();
        manager.sr = board;
        manager.marblescamera = camera;
        manager.clearedReward = confetti;
        manager.clearedSound = cheer;
        managerObject.add<InputManager>();
        // After the manager exists, as this stores the count text and power bar in it.
        addInterface(root, manager);
    });
}

}  // namespace tb
