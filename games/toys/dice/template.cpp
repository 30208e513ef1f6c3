/*
 * Builds the dice game's scene and its single die in code. diceRollingTemplate puts the camera,
 * light, table and tray under one root, then adds the manager and hands it the camera, the die
 * template and the spawn settings; the canvas comes last because it stores its label and hint in
 * that manager. The tray's walls, glass and counting zone are sized from shared constants, so they
 * stay flush when one changes. The triggers on the die and the zone in the tray are dimensioned
 * against each other, so that a resting die meets the zone with its bottom face only.
 */
#include "games/toys/dice/template.h"

#include <cmath>

#include "common/kit/sounds.h"
#include "engine/anim/tween.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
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
#include "games/toys/dice/check_zone.h"
#include "games/toys/dice/cup_controller.h"
#include "games/toys/dice/dice_assets.h"
#include "games/toys/dice/dice_control.h"
#include "games/toys/dice/die_faces.h"
#include "games/toys/dice/game_manager.h"

namespace tb {
namespace {

// The tray's inside, from its floor (y = 0) up.
constexpr float kInnerWidth = 6.0f;
constexpr float kInnerDepth = 8.6f;
constexpr float kWallHeight = 1.1f;
// Added outside the inner size, so the play area stays 6.0 by 8.6 whatever the thickness.
constexpr float kWallThickness = 0.35f;
// Invisible glass above the walls keeps thrown dice in the tray.
constexpr float kGlassHeight = 6.0f;

const Color kInk{0.16f, 0.12f, 0.22f, 1.0f};
const Color kCream{1.0f, 0.97f, 0.90f, 1.0f};

// Adds a collider of the given size and, unless the material name is empty, a visible box to
// match. The mesh sits on a child so that the scale stretches only the look; scaling the
// collider's own object would apply the size twice. The glass panes pass an empty name and so stay
// invisible.
void addBox(SceneObject& parent, const std::string& name, Vec3 centre, Vec3 size, const std::string& material,
            PhysicMaterial surface) {
    SceneObject& o = parent.addChild(name);
    o.transform().setLocalPosition(centre);
    o.add<BoxCollider>(size).material = surface;
    if (material.empty()) return;
    SceneObject& look = o.addChild(name + " Look");
    look.transform().setLocalScale(size);
    look.add<MeshRenderer>(assets().mesh("rounded-cube"), assets().material(material));
}

void addCamera(SceneObject& root) {
    SceneObject& o = root.addChild("Main Camera");
    o.setTag("MainCamera");
    o.transform().setLocalPosition({0.0f, 14.5f, -6.2f});
    // The direction is the target point minus the camera position, so the position here must be
    // changed together with the one set above or the view drifts off the tray.
    o.transform().setRotation(lookRotation(Vec3{0.0f, -0.3f, -0.4f} - Vec3{0.0f, 14.5f, -6.2f}, Vec3::forward()));
    Camera& camera = o.add<Camera>();
    camera.fieldOfView = 50.0f;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.13f, 0.08f, 0.06f, 1.0f};
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 60.0f;
}

void addLight(SceneObject& root) {
    SceneObject& o = root.addChild("Dice Light");
    o.transform().setRotation(fromEuler(62.0f, -28.0f, 0.0f));
    Light& light = o.add<Light>();
    light.intensity = 1.05f;
}

void addTable(SceneObject& root) {
    SceneObject& o = root.addChild("Table");
    // The tray's floor box reaches down to -0.5, so the table top lies 0.12 below it.
    o.transform().setLocalPosition({0.0f, -0.62f, 0.0f});
    o.add<MeshRenderer>(assets().mesh("plane"), assets().material("dice-table")).castShadows = false;
    o.transform().setLocalScale({3.0f, 1.0f, 3.0f});
}

// The tray: felt floor, wooden rim, glass walls and lid, and the counting
// zone lying on the floor, all on one kinematic body that tilts.
SceneObject& addTray(SceneObject& root) {
    SceneObject& tray = root.addChild("Tray");
    Rigidbody& body = tray.add<Rigidbody>();
    // Kinematic, so the impact of the dice cannot push the tray.
    body.isKinematic = true;
    tray.add<CupController>().maxSpeed = 4.0f;

    const PhysicMaterial felt{0.55f, 0.55f, 0.1f};
    const PhysicMaterial wood{0.35f, 0.35f, 0.35f};
    // The outer size is 6.7 by 9.3. Side walls run the full outer depth and end walls the full
    // outer width, so they overlap at the corners and leave no gap.
    const float outerWidth = kInnerWidth + 2.0f * kWallThickness;
    const float outerDepth = kInnerDepth + 2.0f * kWallThickness;
    // Half a unit thick and centred at -0.25, which puts its top at y = 0, the level the other
    // heights are measured from.
    addBox(tray, "Floor", {0.0f, -0.25f, 0.0f}, {outerWidth, 0.5f, outerDepth}, "dice-wood", felt);
    SceneObject& cloth = tray.addChild("Felt");
    // Lifted slightly off the floor's top so the two surfaces do not flicker through each other.
    // The division by 10 below turns the inner size into a scale for a plane ten units across.
    cloth.transform().setLocalPosition({0.0f, 0.005f, 0.0f});
    cloth.transform().setLocalScale({kInnerWidth / 10.0f, 1.0f, kInnerDepth / 10.0f});
    cloth.add<MeshRenderer>(assets().mesh("plane"), assets().material("dice-felt"));

    const float wallY = kWallHeight * 0.5f;
    // Centres the walls half a thickness beyond the inner edge: (6.0 + 0.35) / 2 = 3.175, so the
    // inner surface lies at exactly 3.0.
    const float sideX = (kInnerWidth + kWallThickness) * 0.5f;
    const float endZ = (kInnerDepth + kWallThickness) * 0.5f;
    addBox(tray, "Wall Left", {-sideX, wallY, 0.0f}, {kWallThickness, kWallHeight, outerDepth}, "dice-wood", wood);
    addBox(tray, "Wall Right", {sideX, wallY, 0.0f}, {kWallThickness, kWallHeight, outerDepth}, "dice-wood", wood);
    addBox(tray, "Wall Near", {0.0f, wallY, -endZ}, {outerWidth, kWallHeight, kWallThickness}, "dice-wood", wood);
    addBox(tray, "Wall Far", {0.0f, wallY, endZ}, {outerWidth, kWallHeight, kWallThickness}, "dice-wood", wood);

    // The panes start where the walls end, at 1.1, and reach 7.1. The lid is 0.4 thick and centred
    // 0.2 above that, so it rests on their upper edge.
    const float glassY = kWallHeight + kGlassHeight * 0.5f;
    addBox(tray, "Glass Left", {-sideX, glassY, 0.0f}, {kWallThickness, kGlassHeight, outerDepth}, "", wood);
    addBox(tray, "Glass Right", {sideX, glassY, 0.0f}, {kWallThickness, kGlassHeight, outerDepth}, "", wood);
    addBox(tray, "Glass Near", {0.0f, glassY, -endZ}, {outerWidth, kGlassHeight, kWallThickness}, "", wood);
    addBox(tray, "Glass Far", {0.0f, glassY, endZ}, {outerWidth, kGlassHeight, kWallThickness}, "", wood);
    addBox(tray, "Glass Lid", {0.0f, kWallHeight + kGlassHeight + 0.2f, 0.0f}, {outerWidth, 0.4f, outerDepth}, "",
           wood);

    // A thin slab on the floor: the bottom face of a resting die reaches into
    // it, its side faces stay above it.
    SceneObject& zone = tray.addChild("CheckZone");
    // Centred on the floor, the slab reaches up to 0.08. A resting die's bottom trigger spans
    // -0.05 to 0.05 and overlaps it, while the side triggers begin at 0.2. A thicker slab could
    // touch the sides and read wrong faces.
    zone.add<BoxCollider>(Vec3{kInnerWidth, 0.16f, kInnerDepth}).isTrigger = true;
    zone.add<CheckZone>();
    return tray;
}

// Builds the score card and the shake hint and stores both in the manager, which rewrites the
// total in UpdateScore and hides the hint in ThrowDice. The manager must therefore exist before
// this runs.
SceneObject& addCanvas(SceneObject& root, GameManager& manager) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;

    SceneObject& card = canvasObject.addChild("ScorePanel");
    ui::place(card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -370.0f}, {420.0f, 230.0f});
    ui::roundedImage(card, {1.0f, 0.97f, 0.90f, 0.94f}).raycastTarget = false;
    Text& caption = ui::label(card, "Caption", "TOTAL", 44, {0.55f, 0.30f, 0.18f, 1.0f}, TextAnchor::UpperCenter, true);
    ui::place(caption.object(), {0, 1}, {1, 1}, {0.0f, -40.0f}, {0.0f, 60.0f});
    Text& total = ui::label(card, "scoreNumber", "0", 120, kInk, TextAnchor::MiddleCenter, true);
    ui::place(total.object(), {0, 0}, {1, 1}, {0.0f, -22.0f}, {0.0f, -50.0f});
    manager.scoreNumber = total;

    // The hint: a phone rocking to and fro over "Shake to roll!".
    SceneObject& hint = canvasObject.addChild("startanim");
    ui::place(hint, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 330.0f}, {760.0f, 400.0f});
    ui::roundedImage(hint, {0.10f, 0.06f, 0.12f, 0.55f}).raycastTarget = false;
    SceneObject& phone = hint.addChild("Phone");
    ui::place(phone, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -130.0f}, {120.0f, 190.0f});
    ui::assetImage(phone, "dice-phone").raycastTarget = false;
    // Starting at -14 degrees and swinging to 14 centres the rocking on upright; each leg takes
    // 0.35 s, so a full swing takes 0.7 s.
    phone.transform().setLocalRotation(fromEuler(0.0f, 0.0f, -14.0f));
    tweenRotateLocalEuler(phone.transform(), {0.0f, 0.0f, 14.0f}, 0.35f).loops(-1, LoopType::Yoyo).ease(Ease::InOutSine);
    Text& line = ui::label(hint, "Line", "Shake to roll!", 62, kCream, TextAnchor::LowerCenter, true);
    ui::place(line.object(), {0, 0}, {1, 0}, {0.0f, 90.0f}, {0.0f, 80.0f});
    Text& small = ui::label(hint, "Desktop", "or shake the mouse", 38, {1, 1, 1, 0.75f}, TextAnchor::LowerCenter);
    ui::place(small.object(), {0, 0}, {1, 0}, {0.0f, 40.0f}, {0.0f, 50.0f});
    manager.startanim = hint;
    return canvasObject;
}

// Adds the pip decal and the counting trigger of one face, both placed along its normal from the
// centre of a one-unit die.
void addFace(SceneObject& die, const DieFace& face) {
    const Vec3 n = face.normal;
    // lookRotation needs an up vector that is not parallel to the view direction, so the top and
    // bottom faces use forward instead.
    const Vec3 up = std::fabs(n.y) > 0.5f ? Vec3::forward() : Vec3::up();

    SceneObject& decal = die.addChild("Pips " + std::to_string(face.pips));
    // The die's surface is at 0.5; the extra 0.003 keeps the decal from sinking into it.
    decal.transform().setLocalPosition(n * 0.503f);
    decal.transform().setLocalRotation(lookRotation(n * -1.0f, up));
    decal.transform().setLocalScale({0.84f, 0.84f, 1.0f});
    MeshRenderer& pips = decal.add<MeshRenderer>(assets().mesh("quad"), assets().material(dicePipsName(face.pips)));
    pips.castShadows = false;

    // The name carries the opposite face's value: the face with 1 pip gets "T6", because 6 is on
    // top when it lies on the floor.
    SceneObject& trigger = die.addChild(faceTriggerName(face));
    trigger.setTag("DiceTrigger");
    trigger.transform().setLocalPosition(n * 0.5f);
    // Thin along the normal and 0.6 wide on the other two axes. Staying short of the full width
    // keeps side triggers 0.2 clear of the floor.
    const Vec3 size{std::fabs(n.x) > 0.5f ? 0.1f : 0.6f, std::fabs(n.y) > 0.5f ? 0.1f : 0.6f,
                    std::fabs(n.z) > 0.5f ? 0.1f : 0.6f};
    trigger.add<BoxCollider>(size).isTrigger = true;
}

}  // namespace

Template dieTemplate() {
    return Template("Die", [](SceneObject& root) {
        // Meshes and materials must be registered before they are looked up below. Repeated calls
        // do nothing, so the die also works when built by itself.
        defineDiceAssets();
        root.add<MeshRenderer>(assets().mesh("dice-die"), assets().material("dice-body"));
        root.add<BoxCollider>(Vec3{1, 1, 1}).material = {0.45f, 0.45f, 0.3f};
        Rigidbody& body = root.add<Rigidbody>();
        body.mass = 3.0f;
        body.drag = 0.1f;
        body.angularDrag = 0.3f;
        body.maxAngularVelocity = 20.0f;
        for (const DieFace& face : kDieFaces) addFace(root, face);
        root.add<DiceControl>();
    });
}

Template diceRollingTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineDiceAssets();
        addCamera(root);
        addLight(root);
        addTable(root);
        addTray(root);

        SceneObject& managerObject = root.addChild("GameManager");
        // The sound goes on the manager's own object, because GameManager::start looks for its
        // AudioSource there.
        addSound(managerObject, "dice-clack");
        GameManager& manager = managerObject.add<GameManager>();
        // The name must match the one given in addCamera, which has to run first: the result of
        // find is used without a null check.
        manager.mainCamera = root.find("Main Camera")->get<Camera>();
        manager.selectedDice = dieTemplate();
        manager.selectedDicePosition = {0.0f, 1.6f, 0.4f};
        // Five dice reach 2.3 + 0.5 = 2.8 to each side, just inside the walls at 3.0. A wider
        // spacing or more dice would spawn some in the wall.
        manager.selectedDiceSpacing = 1.15f;
        manager.maxSpeed = 14.0f;
        addCanvas(root, manager);
    });
}

}  // namespace tb
