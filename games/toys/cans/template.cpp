/*
 * Builds the whole can game in code under one root: camera and light, stall, ball tee, aiming
 * marker, manager and interface. The parts share one frame in which the shelf's top is y = 0, the
 * player looks from negative z towards positive z, and the tent wall closes the back. The manager
 * is wired by filling its fields with handles to objects made earlier, so those must exist first.
 * The interface comes last because it both binds its buttons to the manager and fills in the
 * manager's remaining fields.
 */
#include "games/toys/cans/template.h"

#include <cmath>

#include "common/kit/sounds.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/toys/cans/ball_tee.h"
#include "games/toys/cans/can_assets.h"
#include "games/toys/cans/can_levels.h"
#include "games/toys/cans/manager_hit_can.h"
#include "games/toys/cans/ui_hitcan.h"

namespace tb {
namespace {

constexpr Vec3 kCameraAt{0.0f, 2.2f, -8.0f};
constexpr Vec3 kLookAt{0.0f, 0.9f, 0.0f};
// Used for the tee as well as for the spawn point, so the rests stay under the ball when this
// moves.
constexpr Vec3 kBallSpawn{0.0f, 0.5f, -3.0f};
// Half of the shelf's height of 0.3 is 0.15, hence the y of -0.15. A thicker shelf needs a new
// centre, or the cans no longer stand on its top.
constexpr Vec3 kShelfCentre{0.0f, -0.15f, 0.35f};  // its top at y = 0
const Color kInk{0.22f, 0.10f, 0.08f, 1.0f};

// The collider sits on an unscaled object and the visible cube on a scaled child. Scaling the
// object itself would multiply the collider's size a second time. An empty material name gives a
// collider that is not drawn.
SceneObject& solid(SceneObject& parent, const std::string& name, Vec3 centre, Vec3 size, const std::string& material) {
    SceneObject& o = parent.addChild(name);
    o.transform().setLocalPosition(centre);
    o.add<BoxCollider>(size).material = {0.5f, 0.5f, 0.1f};
    if (!material.empty()) {
        SceneObject& look = o.addChild(name + " Look");
        look.transform().setLocalScale(size);
        look.add<MeshRenderer>(assets().mesh("cube"), assets().material(material));
    }
    return o;
}

// An undrawn trigger: bodies pass through it, and the tag tells whoever handles the contact which
// kind of zone it is.
void volume(SceneObject& parent, const std::string& name, const std::string& tag, Vec3 centre, Vec3 size) {
    SceneObject& o = parent.addChild(name);
    o.setTag(tag);
    o.setLayer(layers::kIgnoreRaycast);
    o.transform().setLocalPosition(centre);
    o.add<BoxCollider>(size).isTrigger = true;
}

void addCamera(SceneObject& root) {
    Camera& camera = Camera::addPerspectiveMain(root, kCameraAt, kLookAt, 52.0f, Color{0.05f, 0.05f, 0.14f, 1.0f});
    camera.farClipPlane = 120.0f;

    SceneObject& light = root.addChild("Stall Light");
    // Shines downwards and away from the camera, so it falls on the faces turned to the player.
    // The manager's start() sets the ambient light to black, so nothing fills in the sides it
    // misses.
    light.transform().setRotation(lookRotation({0.25f, -0.75f, 1.0f}));
    Light& lamp = light.add<Light>();
    lamp.intensity = 1.25f;
    lamp.color = {1.0f, 0.94f, 0.82f, 1.0f};
}

// The tent wall, the valance and its bulbs, the shelf and the counter.
void addStall(SceneObject& root) {
    SceneObject& stall = root.addChild("Stall");
    // The wall itself is not drawn. Its front face lies at 3.2 - 0.25 = 2.95 and the cloth hangs
    // at 2.94, so a ball seems to bounce off the cloth.
    solid(stall, "BackWall", {0.0f, 2.5f, 3.2f}, {16.0f, 12.0f, 0.5f}, "");
    SceneObject& cloth = stall.addChild("Tent Cloth");
    cloth.transform().setLocalPosition({0.0f, 2.5f, 2.94f});
    cloth.transform().setLocalScale({16.0f, 12.0f, 1.0f});
    cloth.add<MeshRenderer>(assets().mesh("quad"), assets().material("cans-stripes")).castShadows = false;

    SceneObject& valance = stall.addChild("Valance");
    valance.transform().setLocalPosition({0.0f, 4.9f, 2.6f});
    valance.transform().setLocalScale({9.0f, 0.7f, 0.3f});
    valance.add<MeshRenderer>(assets().mesh("rounded-cube"), assets().material("cans-paint"));
    // Nine bulbs 0.9 apart run from -3.6 to 3.6, centred on the valance. Count, step and start
    // have to change together.
    for (int i = 0; i < 9; ++i) {
        SceneObject& bulb = stall.addChild("Bulb " + std::to_string(i + 1));
        bulb.transform().setLocalPosition({-3.6f + 0.9f * static_cast<float>(i), 4.45f, 2.4f});
        bulb.transform().setLocalScale({0.5f, 0.5f, 0.5f});
        bulb.add<MeshRenderer>(assets().mesh("quad"), assets().material("cans-bulb")).castShadows = false;
    }

    solid(stall, "Shelf", kShelfCentre, {3.6f, 0.3f, 1.0f}, "cans-wood");
    solid(stall, "Counter", {0.0f, -1.5f, -1.2f}, {9.0f, 2.5f, 0.5f}, "cans-wood");
    SceneObject& band = stall.addChild("Counter Band");
    // The counter's front face is at -1.2 - 0.25 = -1.45. The band spans -1.50 to -1.44, so it
    // stands out by 0.05 and its back is sunk into the wood.
    band.transform().setLocalPosition({0.0f, -0.55f, -1.47f});
    band.transform().setLocalScale({9.0f, 0.28f, 0.06f});
    band.add<MeshRenderer>(assets().mesh("cube"), assets().material("cans-paint"));
    // The floor's top is at -3.0 + 0.2 = -2.8, just where the Resetter volume begins, which
    // reaches up to -1.8. A falling body therefore enters the volume before the floor stops it.
    solid(stall, "Floor", {0.0f, -3.0f, 10.0f}, {60.0f, 0.4f, 60.0f}, "");

    // Everything that drops off the shelf lands here, out of sight behind the counter.
    volume(stall, "Resetter", "Resetter", {0.0f, -2.3f, 10.0f}, {80.0f, 1.0f, 80.0f});
    // The side zones begin at x = -7 and x = 7, outside the counter's half width of 4.5, and run
    // from z = -14 to 26, so they also cover the space in front of the stall.
    volume(stall, "Edge Left", "boundaryCollider", {-7.5f, 3.0f, 6.0f}, {1.0f, 24.0f, 40.0f});
    volume(stall, "Edge Right", "boundaryCollider", {7.5f, 3.0f, 6.0f}, {1.0f, 24.0f, 40.0f});
    volume(stall, "Edge Top", "boundaryCollider", {0.0f, 12.0f, 6.0f}, {16.0f, 1.0f, 40.0f});
}

// A tee the waiting ball rests on: three small static points and a post.
void addBallTee(SceneObject& root) {
    SceneObject& tee = root.addChild("Ball Tee");
    tee.transform().setLocalPosition(kBallSpawn);
    BallTee& holder = tee.add<BallTee>();
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(i) * 2.0f * kPi / 3.0f;
        SceneObject& point = tee.addChild("Rest " + std::to_string(i + 1));
        // Three points 120 degrees apart hold a ball without letting it roll. Each centre is
        // sqrt(0.14² + 0.242²), about 0.28, from the spawn point; less the point's own radius of
        // 0.06, that leaves room for a ball of radius 0.22. Another ball size needs other offsets.
        point.transform().setLocalPosition({std::cos(a) * 0.14f, -0.242f, std::sin(a) * 0.14f});
        holder.rests.push_back(point.add<SphereCollider>(0.06f));
    }
    SceneObject& cup = tee.addChild("Cup");
    cup.transform().setLocalPosition({0.0f, -0.23f, 0.0f});
    cup.add<MeshRenderer>(assets().mesh("torus"), assets().material("cans-paint"));
    cup.transform().setLocalScale({0.4f, 0.5f, 0.4f});
    SceneObject& post = tee.addChild("Post");
    post.transform().setLocalPosition({0.0f, -0.6f, 0.0f});
    post.transform().setLocalScale({0.08f, 0.36f, 0.08f});
    post.add<MeshRenderer>(assets().mesh("cylinder"), assets().material("cans-wood"));
}

std::shared_ptr<AnimatorController> skinPanelAnimation() {
    auto opening = std::make_shared<AnimationClip>("Open");
    // Grows past full size to 1.06 and settles back to 1, which gives the panel a small bounce.
    opening->addScaleTrack("", {{0.0f, {0.2f, 0.2f, 1.0f}}, {0.18f, {1.06f, 1.06f, 1.0f}}, {0.26f, {1, 1, 1}}},
                           TangentMode::Smooth);
    auto closing = std::make_shared<AnimationClip>("Closed");
    // Ends at zero scale, so a closed panel vanishes although its object stays active.
    closing->addScaleTrack("", {{0.0f, {1, 1, 1}}, {0.14f, {0, 0, 1}}});
    auto controller = std::make_shared<AnimatorController>();
    // Must match the name that setPanelOpen() sets; the two transitions follow this bool in both
    // directions.
    controller->addParameter("ballpanel", ParameterType::Bool);
    controller->addState("Closed", closing);
    controller->addState("Open", opening);
    controller->addTransition("Closed", "Open").when("ballpanel", ConditionMode::If);
    controller->addTransition("Open", "Closed").when("ballpanel", ConditionMode::IfNot);
    return controller;
}

void addInterface(SceneObject& root, Manager_HitCan& manager) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& hud = ui::fill(canvasObject, "HUD");
    hud.add<UI_Hitcan>();

    SceneObject& pill = hud.addChild("Level Panel");
    ui::place(pill, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -330.0f}, {380.0f, 130.0f});
    // The manager refuses a throw when the pointer is over an interface element. Decoration like
    // this gives up its raycasts so that it does not block part of the aiming area.
    ui::roundedImage(pill, {1.0f, 0.95f, 0.84f, 0.95f}).raycastTarget = false;
    Text& caption = ui::label(pill, "Caption", "LEVEL", 46, {0.75f, 0.14f, 0.16f, 1.0f}, TextAnchor::MiddleLeft, true);
    ui::place(caption.object(), {0, 0}, {1, 1}, {40.0f, 0.0f}, {-80.0f, 0.0f});
    // The text has to stay a plain number, because LoadNextLevel() parses it and adds one.
    Text& number = ui::label(pill, "levelNo", "1", 72, kInk, TextAnchor::MiddleRight, true);
    ui::place(number.object(), {0, 0}, {1, 1}, {-40.0f, 0.0f}, {-80.0f, 0.0f});
    manager.levelNo = number;

    Button& open = ui::button(hud, "Balls Button", "", {0.0f, 0.0f}, {150.0f, 170.0f}, {190.0f, 190.0f},
                              {1.0f, 0.95f, 0.84f, 1.0f});
    SceneObject& icon = open.object().addChild("Icon");
    ui::place(icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {130.0f, 130.0f});
    ui::assetImage(icon, "cans-skin-0").raycastTarget = false;
    // Bound by name, which works because Manager_HitCan::reflect() registers the method under this
    // text.
    open.onClick.addBinding(manager, "ballselectionbtn");

    SceneObject& panel = hud.addChild("ballspanel");
    RectTransform& panelRect = ui::place(panel, {0.0f, 0.0f}, {0.0f, 0.0f}, {60.0f, 300.0f}, {960.0f, 230.0f});
    panelRect.pivot = {0.0f, 0.0f};
    ui::roundedImage(panel, {0.16f, 0.10f, 0.22f, 0.92f});
    // Each pass adds one highlight and one material, so the position in both lists equals the skin
    // number handed to selectionbutton().
    for (int skin = 0; skin < kBallSkins; ++skin) {
        // Five skins put the centres at 110 to 850 on a panel 960 wide, leaving 110 at either end.
        // Another skin needs a wider panel or a smaller step.
        const float x = 110.0f + 185.0f * static_cast<float>(skin);
        SceneObject& choice = panel.addChild("Skin " + std::to_string(skin));
        ui::place(choice, {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, {160.0f, 160.0f});
        Image& ball = ui::assetImage(choice, "cans-skin-" + std::to_string(skin));
        choice.add<Button>().onClick.addBinding(manager, "selectionbutton", skin);
        (void)ball;
        SceneObject& ring = choice.addChild("Selected");
        ui::place(ring, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {186.0f, 186.0f});
        Image& glow = ui::assetImage(ring, "ring", {1.0f, 0.85f, 0.2f, 1.0f});
        glow.raycastTarget = false;
        // Skin 0 starts highlighted to agree with the manager's initial ballno.
        ring.setActive(skin == 0);
        manager.selected.push_back(ring);
        manager.m.push_back(assets().material("cans-ball-" + std::to_string(skin)));
    }
    manager.ballspanelanim = panel.add<Animator>(skinPanelAnimation());
    manager.ballspanel = panel;
    // Starts hidden, in step with ballbool being true, so the first press of the button opens it.
    panel.setActive(false);
}

}  // namespace

Template canKnockDownTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // Comes first because the builders below look up the game's meshes and materials by name.
        defineCanAssets();
        addCamera(root);
        addStall(root);
        addBallTee(root);

        SceneObject& levels = root.addChild("Levels");
        // Set at the shelf's depth and at the height of its top, so a level copy placed at the
        // local origin stands on the middle of the shelf.
        levels.transform().setLocalPosition({0.0f, 0.0f, kShelfCentre.z});
        SceneObject& balls = root.addChild("Balls");
        SceneObject& spawn = root.addChild("BallSpawn");
        spawn.transform().setLocalPosition(kBallSpawn);

        SceneObject& marker = root.addChild("BallTarget");
        marker.setLayer(layers::kIgnoreRaycast);
        marker.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
        marker.transform().setLocalScale({0.45f, 0.45f, 1.0f});
        marker.add<MeshRenderer>(assets().mesh("quad"), assets().material("cans-target")).castShadows = false;

        SceneObject& managerObject = root.addChild("ManagerHit");
        AudioSource& blast = addSoundChild(managerObject, "blastSound", "cans-blast");
        AudioSource& thrown = addSoundChild(managerObject, "ballThrowSound", "cans-throw");
        AudioSource& hitting = addSoundChild(managerObject, "canHittingSound", "");
        AudioSource& dropping = addSoundChild(managerObject, "canDroppingSound", "");

        // The manager's start() reads the level parent, the ball handle and the templates, so the
        // fields below must be filled before it runs.
        Manager_HitCan& manager = managerObject.add<Manager_HitCan>();
        manager.blastSound = blast;
        manager.ballThrowSound = thrown;
        manager.canHittingSound = hitting;
        manager.canDroppingSound = dropping;
        manager.hittingSound = assets().sound("cans-hit");
        manager.droppingSound = assets().sound("cans-drop");
        manager.levelsParent = levels;
        manager.parentObj = balls;
        manager.ball = spawn;
        manager.ballTemplate = canBallTemplate();
        manager.ballforce = 11.0f;
        manager.ballTarget = marker.transform();
        manager.totalBalls = 999;
        manager.allLevels = canLevelTemplates(canBlastTemplate());
        addInterface(root, manager);
    });
}

}  // namespace tb
