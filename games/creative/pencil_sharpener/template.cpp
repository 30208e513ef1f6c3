/*
 * Builds the whole game as a tree under one root and wires it to a Pencil component on that root.
 * The helpers create the room, sharpener, pencil, effect and interface, and the objects that
 * Pencil works on are handed to it as handles. At play time a Swipeable on the sharpener passes
 * presses to Touchftn and drags to mainfunctionality. The assets are defined before anything is
 * built, since the helpers fetch sprites and materials by name.
 */
#include "games/creative/pencil_sharpener/template.h"

#include <string>

#include "common/staging/counter_panel.h"
#include "common/staging/mesh_child.h"
#include "common/staging/stage.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/math/quat.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/creative/pencil_sharpener/pencil.h"
#include "games/creative/pencil_sharpener/pencil_sharpener_assets.h"
#include "games/creative/pencil_sharpener/shaving_fall.h"
#include "games/toys/gestures/swipeable.h"

namespace tb {
namespace {

constexpr Vec3 kCameraAt{0.0f, 2.4f, -19.0f};
constexpr Vec3 kLookAt{0.0f, 0.0f, 0.0f};
// Level with the top of the case: its centre at -2.2 plus half its height of 2.4 gives -1.0.
// Whatever lies ahead of the holder's origin is therefore inside the case.
constexpr Vec3 kInSharpener{0.0f, -1.0f, 0.0f};   // the pencil holder while sharpening: its tip in the hole
constexpr Vec3 kOutOfSharpener{0.0f, 15.0f, 0.0f};
constexpr Vec3 kCaseCentre{0.0f, -2.2f, 0.0f};
// Shared by the gesture's collider and the axis marker, so that finger and axis lie in about the
// same plane. It has to stay in front of the case, whose face is at z -1.3.
constexpr float kTurnPlaneZ = -2.0f;              // the circling finger meets this plane in front of the case
constexpr float kBodyPerLength = Pencil::kBodyPerLength;
// The case stands on this: -2.2 less half of 2.4 is -3.4. Moving or resizing the case means
// changing this too.
constexpr float kTableTop = -3.4f;

SceneObject& solid(SceneObject& parent, const std::string& name, const std::string& mesh, const std::string& material,
                   Vec3 at, Vec3 scale, Vec3 euler = {}) {
    return addMeshChild(parent, name, mesh, material, at, scale, euler).object();
}

void addRoom(SceneObject& root) {
    StageView view;
    view.at = kCameraAt;
    view.lookAt = kLookAt;
    // The same colour ends the gradient of the wall picture, so the wall blends into the empty
    // background.
    view.background = kPencilBackground;
    view.fieldOfView = 42.0f;
    addStageCamera(root, view);
    addStageLight(root, "Desk Lamp", {0.45f, -0.7f, 0.55f}, 1.15f);
    SceneObject& wall = root.addChild("Wall");
    wall.transform().setLocalPosition({0.0f, 2.0f, 14.0f});
    wall.add<SpriteRenderer>(assets().sprite("pencil-desk")).sortingOrder = -20;
    // The cube is 2 high and centred 1 below the table top, which puts its upper face exactly at
    // kTableTop.
    solid(root, "Desk", "cube", "pencil-desk", {0.0f, kTableTop - 1.0f, 4.0f}, {60.0f, 2.0f, 24.0f});
}

// The case, the hole ring on top, the blade and the slot the shavings leave by.
SceneObject& addSharpener(SceneObject& root) {
    SceneObject& sharpener = root.addChild("Sharpener");
    sharpener.transform().setLocalPosition(kCaseCentre);
    solid(sharpener, "Case", "rounded-cube", "pencil-case", {}, {3.0f, 2.4f, 2.6f});
    solid(sharpener, "HoleRing", "torus", "pencil-blade", {0.0f, 1.2f, 0.0f}, {1.25f, 1.2f, 1.25f});
    solid(sharpener, "Hole", "cylinder", "pencil-graphite", {0.0f, 1.19f, 0.0f}, {0.8f, 0.02f, 0.8f});
    // The case is 2.6 deep, so its front is at z -1.3. A plate 0.05 thick centred at -1.31 stands
    // 0.035 proud of it; lying flush, the two faces would flicker. The slot below uses the same
    // depth.
    solid(sharpener, "Blade", "cube", "pencil-blade", {0.0f, 0.35f, -1.31f}, {2.0f, 0.9f, 0.05f});
    solid(sharpener, "Screw", "cylinder", "pencil-graphite", {0.0f, 0.35f, -1.35f}, {0.3f, 0.03f, 0.3f}, {90, 0, 0});
    solid(sharpener, "Slot", "cube", "pencil-graphite", {0.0f, -0.55f, -1.31f}, {1.8f, 0.18f, 0.05f});
    // The finger may circle anywhere around the case: the gesture's collider is a wide plane in front of it.
    sharpener.add<BoxCollider>(Vec3{40.0f, 40.0f, 0.1f}, Vec3{0.0f, 0.0f, kTurnPlaneZ - kCaseCentre.z});
    return sharpener;
}

// The holder turns about its local z, which points down the pencil into the hole.
SceneObject& addPencil(SceneObject& root, Pencil& pencil) {
    SceneObject& holder = root.addChild("PencilHolder");
    holder.transform().setLocalPosition(kInSharpener);
    holder.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    SceneObject& body = holder.addChild("PencilBody");
    // Scaling z by the length stretches the body along the pencil. Its children are laid out for a
    // length of 1.
    body.transform().setLocalScale({1.0f, 1.0f, Pencil::kNewLength});
    // The mesh is 2 long, so a scale of 0.8 makes it 1.6, and centring it at -0.8 puts its front
    // on the holder's origin. At length 4 it reaches back 6.4, and shortening it draws in the back
    // end while the front stays at the hole.
    solid(body, "Paint", "pencil-body", "pencil-paint", {0.0f, 0.0f, -kBodyPerLength * 0.5f},
          {1.0f, kBodyPerLength * 0.5f, 1.0f}, {90, 0, 0});
    // The tip hangs on the holder and not on the body, so the changing length scale doesn't squash
    // it.
    solid(holder, "Wood", "cone", "pencil-wood", {0.0f, 0.0f, 0.45f}, {0.72f, 0.9f, 0.72f}, {90, 0, 0});
    solid(holder, "Lead", "cone", "pencil-graphite", {0.0f, 0.0f, 0.79f}, {0.22f, 0.25f, 0.22f}, {90, 0, 0});
    // Also outside the scaled body, to keep its shape. The price is that its position must be set
    // again whenever the length changes; here it starts at -1.6 * 4 = -6.4.
    SceneObject& end = holder.addChild("PencilEnd");
    end.transform().setLocalPosition({0.0f, 0.0f, -kBodyPerLength * Pencil::kNewLength});
    solid(end, "Ferrule", "cylinder", "pencil-ferrule", {0.0f, 0.0f, -0.25f}, {0.8f, 0.25f, 0.8f}, {90, 0, 0});
    solid(end, "Eraser", "capsule", "pencil-eraser", {0.0f, 0.0f, -0.7f}, {0.72f, 0.36f, 0.72f}, {90, 0, 0});
    pencil.pencil_parent = holder.transform();
    pencil.pencil = body.transform();
    pencil.pencilEnd = end.transform();
    return holder;
}

SceneObject& marker(SceneObject& root, const std::string& name, Vec3 at) {
    SceneObject& o = root.addChild(name);
    o.transform().setLocalPosition(at);
    return o;
}

SceneObject& addDoneEffect(SceneObject& root) {
    SceneObject& o = root.addChild("DoneEffect");
    o.transform().setLocalPosition({0.0f, 0.5f, -2.5f});
    ParticleSystem& sparkles = o.add<ParticleSystem>();
    // With no play on awake, no looping and a rate of zero, the system stays empty until particles
    // are asked of it.
    sparkles.playOnAwake = false;
    sparkles.looping = false;
    sparkles.rateOverTime = 0.0f;
    sparkles.shape = ParticleShape::Circle;
    sparkles.radius = 1.0f;
    sparkles.startSpeed = {3.0f, 7.0f};
    sparkles.startLifetime = {0.5f, 1.0f};
    sparkles.startSize = {0.2f, 0.5f};
    sparkles.startColor = {Color{1.0f, 0.9f, 0.3f, 1}, Color{1.0f, 1.0f, 1.0f, 1}};
    sparkles.gravityModifier = 0.6f;
    sparkles.sizeOverLifetime = Curve{{{0.0f, 0.4f}, {0.2f, 1.0f}, {1.0f, 0.0f}}};
    sparkles.sortingOrder = 30;
    return o;
}

void addInterface(SceneObject& root, Pencil& pencil) {
    SceneObject& canvas = root.addChild("Canvas");
    canvas.add<Canvas>().sortingOrder = 10;

    CounterPanelLook look;
    look.caption = "Sharpened";
    look.numberName = "points";
    look.anchor = {0.5f, 0.0f};
    look.position = {0.0f, 300.0f};
    look.tint = Color{0.12f, 0.25f, 0.3f, 0.8f};
    pencil.points = addCounterPanel(canvas, look);

    SceneObject& hint = canvas.addChild("swipetxt");
    ui::place(hint, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 130.0f}, {940.0f, 150.0f});
    // Neither the panel nor its label takes raycasts, so a finger that lands on the hint isn't
    // caught by the interface.
    ui::roundedImage(hint, Color{0.12f, 0.25f, 0.3f, 0.8f}).raycastTarget = false;
    ui::label(hint, "Text", "Swipe right, then circle your finger clockwise around the sharpener", 42, Color::white(),
              TextAnchor::MiddleCenter, true)
        .raycastTarget = false;
    pencil.swipetxt = &hint;
}

}  // namespace

Template pencilShavingTemplate() {
    return Template("Shaving", [](SceneObject& root) {
        // Repeated here because this template can be spawned without the game's own template
        // having been built first.
        definePencilSharpenerAssets();
        // Pencil tints the first child, so the picture must stay first. The fall moves, spins and
        // shrinks the root, and the picture follows.
        SceneObject& image = root.addChild("Image");
        image.add<SpriteRenderer>(assets().sprite("pencil-shaving")).sortingOrder = 10;
        // Rests the centre at -3.2, nearly half the curl's 0.45 width above the desk, so it lies
        // on the surface rather than sinking in.
        root.add<ShavingFall>().floorY = kTableTop + 0.2f;
    });
}

Template pencilSharpenerTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        definePencilSharpenerAssets();
        addRoom(root);
        SceneObject& sharpener = addSharpener(root);
        // Added before the helpers below, which write their handles into it.
        Pencil& pencil = root.add<Pencil>();
        addPencil(root, pencil);
        // Left unrotated, so its up is world up and its forward points away from the camera, into
        // the scene.
        pencil.Sphere = marker(root, "Sphere", {kCaseCentre.x, kCaseCentre.y, kTurnPlaneZ}).transform();
        pencil.PencilInSharpener = marker(root, "PencilInSharpener", kInSharpener).transform();
        pencil.Penciloutofthesharpener = marker(root, "Penciloutofthesharpener", kOutOfSharpener).transform();
        // Just in front of the slot, which is at y -2.2 - 0.55 = -2.75 and z -1.31; x 0.6 is
        // within its half width of 0.9.
        pencil.sharpparent = marker(root, "Shavings", {0.6f, -2.7f, -1.5f}).transform();
        pencil.pencilpart = pencilShavingTemplate();
        pencil.RotationModifier = 1.0f;
        // Three full turns per pencil, in place of the default two.
        pencil.maxG = 1080.0f;
        pencil.Insertionspeed = 0.25f;
        pencil.speedExit = 0.14f;
        // Matches the scene as built: the holder already stands at kInSharpener, so the first
        // pencil can be turned at once.
        pencil.pencilInserted = true;
        pencil.allcolors = {{0.95f, 0.25f, 0.28f, 1}, {0.98f, 0.62f, 0.15f, 1}, {0.98f, 0.85f, 0.2f, 1},
                            {0.3f, 0.75f, 0.35f, 1},  {0.25f, 0.55f, 0.95f, 1}, {0.6f, 0.38f, 0.9f, 1},
                            {0.98f, 0.5f, 0.72f, 1},  {0.2f, 0.75f, 0.78f, 1}};
        // The very material the body's paint was given by name, so recolouring it recolours the
        // pencil.
        pencil.pencilmaterial = assets().material("pencil-paint");
        SceneObject& sounds = root.addChild("Sounds");
        pencil.channels = sounds.add<AudioSource>();
        for (int i = 0; i < kPencilScrapeSounds; ++i)
            pencil.sounds.push_back(assets().sound("pencil-scrape-" + std::to_string(i)));
        pencil.doneSound = sounds.addChild("Done").add<AudioSource>(assets().sound("pencil-done"));
        pencil.doneEffect = &addDoneEffect(root);

        Swipeable& turning = sharpener.add<Swipeable>();
        // The listeners keep a handle instead of a reference, so an event that comes after the
        // Pencil is gone finds null and does nothing.
        const Handle<Pencil> game = pencil;
        turning.onPress.addListener([game](const Touchee& t) {
            if (Pencil* p = game.get()) p->Touchftn(t);
        });
        turning.onDrag.addListener([game](const Touchee& t) {
            if (Pencil* p = game.get()) p->mainfunctionality(t);
        });
        addInterface(root, pencil);
    });
}

}  // namespace tb
