/*
 * Builds the whole magnet game as a tree of objects: camera and lamp, walled tray, nails, player's
 * magnet, field and canvas. The builders return references, which magnetsTemplate() stores as
 * handles in MagnetWorld and movemagnet, the two behaviours that run the game. Some links go by
 * name instead: the animation clips find the magnet's children, and the button finds its method,
 * by their strings. Where an object hangs in the tree matters too, because MagnetWorld skips pairs
 * with the same parent.
 */
#include "games/toys/magnets/template.h"

#include <memory>
#include <string>

#include "common/kit/mesh_child.h"
#include "common/kit/sounds.h"
#include "common/kit/sprite_child.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/toys/magnets/magnet.h"
#include "games/toys/magnets/magnet_world.h"
#include "games/toys/magnets/magnets_assets.h"
#include "games/toys/magnets/movemagnet.h"

namespace tb {
namespace {

constexpr int kNailCount = 26;
constexpr float kNailHeight = 0.12f;
const Color kNorthGlow{1.0f, 0.30f, 0.30f, 0.85f};
const Color kSouthGlow{0.30f, 0.60f, 1.0f, 0.85f};
const Vec3 kFlat{90.0f, 0.0f, 0.0f};  // a picture lying face up on the tray

// North or south: the letter shown and the glow's colour, with a little pop.
std::shared_ptr<AnimationClip> poleClip(const char* name, bool south) {
    // The track names must match the children made in addPlayerMagnet(). Both letters get a key in
    // each clip, so entering one pole also hides the other's letter. The glow holds a single
    // colour through its two equal keys, while the scale shrinks from 1.25 to 1 over 0.3 seconds.
    auto clip = std::make_shared<AnimationClip>(name);
    clip->addActiveTrack("North", {{0.0f, !south}});
    clip->addActiveTrack("South", {{0.0f, south}});
    const Color glow = south ? kSouthGlow : kNorthGlow;
    clip->addColorTrack("Glow", "SpriteRenderer", "color", {{0.0f, glow}, {0.3f, glow}});
    clip->addScaleTrack("", {{0.0f, {1.25f, 1.25f, 1.25f}}, {0.3f, {1, 1, 1}}}, TangentMode::Smooth);
    return clip;
}

std::shared_ptr<const AnimatorController> poleController() {
    // Built on the first call and then shared by every magnet spawned later; it is const, so no
    // magnet can change it for another.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto made = std::make_shared<AnimatorController>();
        made->addParameter("minus", ParameterType::Bool);
        made->addParameter("plus", ParameterType::Bool);
        // Idle has no clip, so it leaves the look from addPlayerMagnet() untouched.
        // MagnetWorld::buttonclicked() sets "minus" and "plus" to opposite values, so only one of
        // the two conditions below holds after a flip.
        made->addState("Idle", nullptr);
        made->addState("South", poleClip("South", true));
        made->addState("North", poleClip("North", false));
        made->addTransition("", "South").when("minus", ConditionMode::If);
        made->addTransition("", "North").when("plus", ConditionMode::If);
        return made;
    }();
    return controller;
}

Camera& addCamera(SceneObject& root) {
    SceneObject& o = root.addChild("Main Camera");
    o.setTag("MainCamera");
    o.transform().setLocalPosition({0.0f, 20.0f, 0.0f});
    // Looking straight down with +z as up puts the tray's long side along the screen's height. The
    // view's size is not set here; MagnetWorld::start() fits it to the tray's width.
    o.transform().setRotation(lookRotation({0.0f, -1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}));
    Camera& camera = o.add<Camera>();
    camera.orthographic = true;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.08f, 0.09f, 0.14f, 1.0f};
    camera.farClipPlane = 60.0f;

    SceneObject& light = root.addChild("Lamp");
    light.transform().setRotation(lookRotation({0.3f, -1.0f, 0.4f}));
    light.add<Light>().intensity = 1.15f;
    return camera;
}

// The tray picture and the walls round it that keep the nails in.
SpriteRenderer& addTray(SceneObject& root) {
    SpriteRenderer& picture = addSpriteChild(root, "Tray", "magnets-tray", {}, -10);
    picture.transform().setLocalEulerAngles(kFlat);
    SceneObject& walls = root.addChild("Walls");
    // The inner faces of the walls stand 0.2 inside the picture's edge, at 4.75 - 0.2 = 4.55
    // across and 9 - 0.2 = 8.8 along. Each wall is 1 thick, so its centre lies another 0.5 out, at
    // 5.05 and 9.3. The magnet's own limits in movemagnet, 4.25 and 8.5, keep its centre inside
    // them.
    const float x = kTrayWidth * 0.5f - 0.2f, z = kTrayLength * 0.5f - 0.2f;
    const struct {
        const char* name;
        Vec3 at, size;
    } sides[] = {{"Wall Left", {-x - 0.5f, 0.5f, 0.0f}, {1.0f, 2.0f, kTrayLength}},
                 {"Wall Right", {x + 0.5f, 0.5f, 0.0f}, {1.0f, 2.0f, kTrayLength}},
                 {"Wall Near", {0.0f, 0.5f, -z - 0.5f}, {kTrayWidth, 2.0f, 1.0f}},
                 {"Wall Far", {0.0f, 0.5f, z + 0.5f}, {kTrayWidth, 2.0f, 1.0f}}};
    for (const auto& side : sides) {
        SceneObject& wall = walls.addChild(side.name);
        wall.transform().setLocalPosition(side.at);
        wall.add<BoxCollider>(side.size).material = {0.1f, 0.1f, 0.3f};
    }
    return picture;
}

// A nail lying on the tray, free to slide and turn in its plane.
Magnet& addNail(SceneObject& nails, int number) {
    Random& rng = random();
    SceneObject& nail = nails.addChild("Nail " + std::to_string(number));
    // The ranges leave room for any turn: a nail's capsule reaches 0.75 from its centre, so at
    // most 3.6 + 0.75 = 4.35 across and 7.6 + 0.75 = 8.35 along, short of the walls at 4.55 and
    // 8.8.
    nail.transform().setLocalPosition({rng.range(-3.6f, 3.6f), kNailHeight, rng.range(-7.6f, 7.6f)});
    nail.transform().setLocalEulerAngles({0.0f, rng.range(0.0f, 360.0f), 0.0f});
    nail.add<CapsuleCollider>(kNailHeight, 1.5f, 0).material = {0.25f, 0.25f, 0.2f};
    Rigidbody& body = nail.add<Rigidbody>();
    body.mass = 1.0f;
    body.drag = 3.0f;
    body.angularDrag = 3.0f;
    // The tray has no floor collider. Without gravity and with y frozen a nail stays at
    // kNailHeight, and the two frozen rotations leave it only the turn about the vertical axis.
    body.useGravity = false;
    body.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                       RigidbodyConstraints::FreezeRotationZ;
    const Vec3 alongX{0.0f, 0.0f, 90.0f};  // the parts lie along the nail's x axis
    addMeshChild(nail, "Shank", "cylinder", "magnets-steel", {{0.05f, 0.0f, 0.0f}, {0.14f, 0.6f, 0.14f}, alongX});
    addMeshChild(nail, "Head", "cylinder", "magnets-head", {{-0.62f, 0.0f, 0.0f}, {0.36f, 0.04f, 0.36f}, alongX});
    addMeshChild(nail, "Point", "cone", "magnets-steel", {{0.75f, 0.0f, 0.0f}, {0.14f, 0.2f, 0.14f}, alongX});
    // Magnet::awake() looks up the Rigidbody on its own object, so the body is added before the
    // magnet. A nail without one would be skipped by MagnetWorld::fixedUpdate() and never move.
    // The strength of 5 just meets kWeakestActing, so nails do count as sources for bodies under
    // another parent.
    Magnet& pole = nail.add<Magnet>();
    pole.MagnetForce = 5.0f;
    pole.MagneticPole = "north";
    return pole;
}

// The player's magnet: a chrome puck with a coloured glow and its pole's letter.
SceneObject& addPlayerMagnet(SceneObject& root) {
    SceneObject& magnet = root.addChild("magnet");
    // The magnet rides 0.5 - 0.12 = 0.38 above the nails' centres, so even straight over a nail
    // the distance in the force formula is 0.38, well away from zero. It gets no Rigidbody: the
    // field cannot move it, only movemagnet does.
    magnet.transform().setLocalPosition({0.0f, movemagnet::kHeight, -4.0f});
    SpriteRenderer& glow = addSpriteChild(magnet, "Glow", "glow", {0.0f, -0.1f, 0.0f}, 1);
    glow.transform().setLocalEulerAngles(kFlat);
    glow.transform().setLocalScale({2.6f, 2.6f, 1.0f});
    glow.color = kNorthGlow;
    // The puck and its letters are meshes, so the nails it gathers lie under it.
    addMeshChild(magnet, "Puck", "cylinder", "magnets-head", {.scale = {1.6f, 0.12f, 1.6f}});
    addMeshChild(magnet, "Core", "cylinder", "magnets-core", {{0.0f, 0.02f, 0.0f}, {1.15f, 0.12f, 1.15f}});
    addMeshChild(magnet, "North", "quad", "magnets-north", {{0.0f, 0.2f, 0.0f}, {1, 1, 1}, kFlat});
    // South starts hidden and the glow starts red because the animator below is disabled until the
    // first click; the opening look has to be set by hand and agree with the north pole.
    addMeshChild(magnet, "South", "quad", "magnets-south", {{0.0f, 0.2f, 0.0f}, {1, 1, 1}, kFlat})
        .object()
        .setActive(false);
    Magnet& pole = magnet.add<Magnet>();
    pole.MagnetForce = 20.0f;
    pole.MagneticPole = "north";
    magnet.add<Animator>(poleController()).setEnabled(false);
    return magnet;
}

std::vector<Handle<SceneObject>> addCanvas(SceneObject& root, MagnetWorld& world) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    Button& flip = ui::button(canvasObject, "PoleButton", "Flip pole", {0.5f, 0.0f}, {0.0f, 190.0f}, {520.0f, 160.0f},
                              {0.95f, 0.42f, 0.32f, 1.0f}, 58);
    // The method is found by name, so this string must stay the same as the one in
    // MagnetWorld::reflect().
    flip.onClick.addBinding(world, "buttonclicked");

    SceneObject& card = canvasObject.addChild("ModeCard");
    ui::place(card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -300.0f}, {520.0f, 130.0f});
    // movemagnet ignores a finger that hits a UI element, so the card's picture is kept out of the
    // raycast and the magnet can be dragged beneath it.
    ui::roundedImage(card, {0.05f, 0.06f, 0.12f, 0.7f}).raycastTarget = false;
    // The text is left empty because MagnetWorld::start() fills it through showMode().
    world.modeText = ui::label(card, "modeText", "", 60, Color::white(), TextAnchor::MiddleCenter, true);
    return {&flip.object(), &card};
}

}  // namespace

Template magnetsTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // The builders below refer to sprites, materials and sounds by name, so the names are
        // registered first.
        defineMagnetsAssets();
        Camera& camera = addCamera(root);
        SpriteRenderer& tray = addTray(root);
        SceneObject& nails = root.addChild("Nails");
        // The player hangs directly under root and the nails under "Nails". With the same parent
        // they would be skipped as a pair and no nail would be pulled or pushed.
        SceneObject& player = addPlayerMagnet(root);

        SceneObject& worldObject = root.addChild("MagnetWorld");
        MagnetWorld& world = worldObject.add<MagnetWorld>();
        world.magnet = &player;
        world.sr = tray;
        world.nailscattering = addSound(worldObject, "magnets-scatter");
        // The list ends up with 27 entries, the player and 26 nails. A magnet left out of it
        // neither acts nor is acted on.
        world.magnets.push_back(player.get<Magnet>());
        for (int i = 1; i <= kNailCount; ++i) world.magnets.push_back(&addNail(nails, i));

        movemagnet& follow = player.add<movemagnet>();
        follow.magnet = &player.transform();
        follow.myCamera = camera;
        follow.nailattraction = addSoundChild(player, "nailattraction", "magnets-pull", {.volume = 0.5f, .loop = true});
        follow.nailrepulsion = addSoundChild(player, "nailrepulsion", "magnets-push", {.volume = 0.5f, .loop = true});
        // The canvas comes last because its button binds to the finished world; the button and the
        // mode card it returns are what movemagnet hides during a drag.
        follow.buttons = addCanvas(root, world);
    });
}

}  // namespace tb
