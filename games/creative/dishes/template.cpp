/*
 * Builds the whole dish scene in code and wires it to DishWashManager. The add functions create
 * the objects under one root and store what the manager steers in its fields; animation clips
 * carry the timing, and their events call back into plate and pipe by name. The water, the sparkle
 * and the open tap are built at once but left inactive, so the manager just switches them on. The
 * order of the build matters: assets come first, and the sponge follows the dish and the interface
 * because it needs the dirt and the hint from them.
 */
#include "games/creative/dishes/template.h"

#include <string>

#include "common/drag/object_drag_handler_3d.h"
#include "common/hud/item_buttons.h"
#include "common/hud/plate_label.h"
#include "common/effects/bursts.h"
#include "common/kit/sounds.h"
#include "common/kit/win_panel.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/math/quat.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"
#include "games/creative/dishes/dish_assets.h"
#include "games/creative/dishes/dish_wash_manager.h"
#include "games/creative/dishes/plate.h"
#include "games/creative/dishes/sponge_scrubber.h"

namespace tb {
namespace {

constexpr Vec3 kCameraAt{0.0f, 6.9f, -4.3f};
constexpr Vec3 kLookAt{0.0f, 0.0f, -0.2f};
constexpr float kDishRadius = 1.3f;
constexpr float kDishTop = 0.5f;
// The sponge rests at the handler's scrubbing height, 0.75 in front of the rim: 2.05 less the
// dish's radius of 1.3.
constexpr Vec3 kSpongeRest{0.0f, ObjectDragHandler3D::kScrubHeight, -2.05f};
// Half of 380, so 190 for each effect; the manager's percentage is right only if both together
// start with kFullDirt.
constexpr int kDirtPerEffect = DishWashManager::kFullDirt / 2;

MeshRenderer& solid(SceneObject& parent, const std::string& name, const std::string& mesh, Vec3 at, Vec3 scale,
                    const std::string& material) {
    SceneObject& o = parent.addChild(name);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(scale);
    return o.add<MeshRenderer>(assets().mesh(mesh), assets().material(material));
}

Camera& addCameraAndLight(SceneObject& root) {
    Camera& camera = Camera::addPerspectiveMain(root, kCameraAt, kLookAt, 50.0f, kDishBackground);
    SceneObject& light = root.addChild("Kitchen Light");
    light.transform().setRotation(lookRotation({-0.3f, -1.0f, 0.5f}));
    Light& lamp = light.add<Light>();
    lamp.intensity = 1.1f;
    lamp.color = {1.0f, 0.97f, 0.92f, 1};
    return camera;
}

// The state carries the clip's name and is the single one, so the manager can replay it through
// currentStateName() without knowing the clip.
std::shared_ptr<AnimatorController> singleClip(const std::shared_ptr<AnimationClip>& clip) {
    auto controller = std::make_shared<AnimatorController>();
    controller->addState(clip->name(), clip);
    return controller;
}

// The dish slides out to the right, its look changes out of sight and it
// slides back in from the left; the sponge cannot be taken up meanwhile.
std::shared_ptr<AnimatorController> dishSwap() {
    auto clip = std::make_shared<AnimationClip>("Swap");
    // The empty path is the animated object itself, so body, print and dirt move together as its
    // children. Between 1.59 and 1.6 the dish jumps from 7 on the right to -7 on the left;
    // straight lines between the keys confine the jump to that hundredth of a second.
    clip->addPositionTrack("", {{0.0f, {0, 0, 0}}, {0.3f, {0, 0, 0}}, {1.3f, {7, 0, 0}}, {1.59f, {7, 0, 0}},
                                {1.6f, {-7, 0, 0}}, {2.3f, {0, 0, 0}}},
                           TangentMode::Linear);
    // The event names must match those in plate::reflect. The sponge is blocked before the slide
    // starts at 0.3 and freed at 2.3, when the dish is back at 0.
    clip->addEvent(0.0f, "spongecolliderfalse");
    clip->addEvent(1.6f, "Changeplate");
    clip->addEvent(2.3f, "spongecollidertrue");
    return singleClip(clip);
}

// The water runs for three seconds, then hands over to the rest of the rinse.
std::shared_ptr<AnimatorController> pour() {
    auto clip = std::make_shared<AnimationClip>("Pour");
    // Stretches the Stream child in height, from nothing to 0.52 in 0.3 seconds, and then holds it
    // until the event ends the rinse.
    clip->addScaleTrack("Stream", {{0.0f, {0.12f, 0.0f, 0.12f}}, {0.3f, {0.12f, 0.52f, 0.12f}}, {3.0f, {0.12f, 0.52f, 0.12f}}});
    clip->addEvent(3.0f, "AfterWatering");
    return singleClip(clip);
}

std::shared_ptr<AnimatorController> leverTurn() {
    auto clip = std::make_shared<AnimationClip>("Close");
    // The 40 degrees it starts from are those of the open tap, so the exchange of the two objects
    // shows as one lever turning shut.
    clip->addRotationTrack("", {{0.0f, {0, 0, 40}}, {0.35f, {0, 0, 0}}}, TangentMode::Smooth);
    return singleClip(clip);
}

// A ring round the resting sponge that swells and shrinks: take me.
std::shared_ptr<AnimatorController> hintPulse() {
    auto clip = std::make_shared<AnimationClip>("Pulse", WrapMode::Loop);
    // First and last key are equal, so the loop has no jump. The steady 0.5 in height keeps the
    // ring flat while it swells by 15 percent.
    clip->addScaleTrack("", {{0.0f, {1.0f, 0.5f, 1.0f}}, {0.5f, {1.15f, 0.5f, 1.15f}}, {1.0f, {1.0f, 0.5f, 1.0f}}},
                        TangentMode::Smooth);
    return singleClip(clip);
}

void addSink(SceneObject& root, DishWashManager& game) {
    SceneObject& sink = root.addChild("Sink");
    solid(sink, "Counter", "plane", {0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f}, "dishes-counter");
    solid(sink, "Basin", "rounded-cube", {0.0f, 0.02f, 0.1f}, {3.6f, 0.1f, 3.5f}, "dishes-basin");
    SceneObject& film = sink.addChild("plan");
    film.transform().setLocalPosition({0.0f, 0.2f, 0.1f});
    film.transform().setLocalScale({0.34f, 1.0f, 0.33f});
    film.add<MeshRenderer>(assets().mesh("plane"), assets().material("dishes-film"));
    game.plan = &film;
}

void addTap(SceneObject& root, DishWashManager& game) {
    SceneObject& tap = root.addChild("Tap");
    solid(tap, "Post", "cylinder", {0.0f, 0.7f, 2.1f}, {0.3f, 0.7f, 0.3f}, "dishes-steel");
    solid(tap, "Arm", "cylinder", {0.0f, 1.45f, 1.5f}, {0.22f, 0.62f, 0.22f}, "dishes-steel")
        .object().transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    solid(tap, "Nozzle", "cylinder", {0.0f, 1.35f, 0.92f}, {0.26f, 0.1f, 0.26f}, "dishes-steel");

    // The tap's lever is two objects in one place, closed and open, which the manager exchanges
    // when the rinse starts and ends.
    SceneObject& closed = tap.addChild("CloseTap");
    closed.transform().setLocalPosition({0.45f, 1.35f, 2.1f});
    solid(closed, "Lever", "capsule", {0.25f, 0.0f, 0.0f}, {0.12f, 0.3f, 0.12f}, "dishes-arrow")
        .object().transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    Animator& turn = closed.add<Animator>(leverTurn());
    // Off until AfterWatering enables it, or the lever would turn shut as soon as the scene opens.
    turn.setEnabled(false);
    game.CloseTap = &closed;

    SceneObject& open = tap.addChild("OpenTap");
    open.transform().setLocalPosition({0.45f, 1.35f, 2.1f});
    open.transform().setLocalEulerAngles({0.0f, 0.0f, 40.0f});
    solid(open, "Lever", "capsule", {0.25f, 0.0f, 0.0f}, {0.12f, 0.3f, 0.12f}, "dishes-arrow")
        .object().transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    open.setActive(false);
    game.OpenTap = &open;

    SceneObject& water = root.addChild("Waterpipe");
    water.transform().setLocalPosition({0.0f, 1.3f, 0.92f});
    SceneObject& stream = water.addChild("Stream");
    stream.transform().setLocalScale({0.12f, 0.0f, 0.12f});
    SceneObject& column = stream.addChild("Column");
    // Hung one unit below the Stream object, half the cylinder's height, so its top stays at the
    // nozzle and the stretching makes it grow downwards.
    column.transform().setLocalPosition({0.0f, -1.0f, 0.0f});
    column.add<MeshRenderer>(assets().mesh("cylinder"), assets().material("dishes-water")).castShadows = false;
    SceneObject& splashAt = water.addChild("Splash Place");
    // The water object is at 1.3, so this offset puts the splash at the dish's top, 0.5.
    splashAt.transform().setLocalPosition({0.0f, kDishTop - 1.3f, 0.0f});
    ParticleSystem& splash = splashAt.add<ParticleSystem>();
    splash.rateOverTime = 40.0f;
    splash.shape = ParticleShape::Sphere;
    splash.radius = 0.15f;
    splash.startSpeed = {0.8f, 1.8f};
    splash.startLifetime = {0.3f, 0.6f};
    splash.startSize = {0.06f, 0.14f};
    splash.startColor = {Color{0.7f, 0.88f, 1.0f, 0.9f}, Color{1, 1, 1, 1}};
    splash.gravityModifier = 0.6f;
    splash.simulationSpace = SimulationSpace::World;
    splash.sharedMaterial = assets().material("effects-bit");
    // Starts with the object: when the manager activates the water, its animation, splash and
    // sound need no call of their own.
    addSound(water, "dishes-water", {.volume = 0.8f, .loop = true, .playOnAwake = true});
    water.add<pipe>();
    water.add<Animator>(pour());
    water.setActive(false);
    game.Waterpipe = &water;
}

ParticleSystem& addDirt(SceneObject& dish, const std::string& name, const std::string& material, FloatRange size,
                        ColorRange colors) {
    SceneObject& object = dish.addChild(name);
    object.transform().setLocalPosition({0.0f, kDishTop + 0.03f, 0.0f});
    object.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});  // the emitting circle lies on the dish
    ParticleSystem& dirt = object.add<ParticleSystem>();
    // One burst at the start and no further flow, so until the next restart the count falls by
    // scrubbing and zero can stand for a clean dish.
    dirt.looping = false;
    dirt.duration = 0.1f;
    dirt.rateOverTime = 0.0f;
    dirt.bursts = {{0.0f, kDirtPerEffect}};
    dirt.maxParticles = 10000;
    dirt.shape = ParticleShape::Circle;
    // 82 percent of the radius is about 1.07; the largest dirt, 0.42 across, adds 0.21 and so
    // still ends inside the rim at 1.3.
    dirt.radius = kDishRadius * 0.82f;
    dirt.startSpeed = 0.0f;
    dirt.startLifetime = 1.0e7f;  // dirt stays until scrubbed off
    dirt.startSize = size;
    dirt.startRotation = {0.0f, 360.0f};
    dirt.startColor = colors;
    dirt.sharedMaterial = assets().material(material);
    dirt.sortingOrder = 5;
    return dirt;
}

SceneObject& addDish(SceneObject& root, DishWashManager& game) {
    SceneObject& dish = root.addChild("Dish");
    dish.add<plate>();
    game.plate = solid(dish, "Body", "cylinder", {0.0f, kDishTop - 0.05f, 0.0f}, {2 * kDishRadius, 0.05f, 2 * kDishRadius},
                       "dishes-body-0");
    solid(dish, "Foot", "cylinder", {0.0f, kDishTop - 0.14f, 0.0f}, {1.6f, 0.04f, 1.6f}, "dishes-basin");
    // The print lies a hair above the body's top, as two surfaces at one height would flicker.
    MeshRenderer& design = solid(dish, "Design", "quad", {0.0f, kDishTop + 0.004f, 0.0f},
                                 {2 * kDishRadius * 0.94f, 2 * kDishRadius * 0.94f, 1.0f}, "dishes-design-0");
    design.object().transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    design.castShadows = false;
    game.plateDesign = design;

    SceneObject& cleanable = dish.addChild("Cleanable Area");
    cleanable.setTag("Cleanable");
    // The box is 1.3 tall around this height, so it reaches from 0.35 to 1.65, and as a child it
    // moves with the dish.
    cleanable.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    // Tall enough that a ray from the camera meets it before the sponge above the dish.
    cleanable.add<BoxCollider>(Vec3{2 * kDishRadius + 0.2f, 1.3f, 2 * kDishRadius + 0.2f}).isTrigger = true;

    game.myParticleSys1 = addDirt(dish, "Dirt", "dishes-dirt", {0.22f, 0.42f},
                                  {Color{0.55f, 0.38f, 0.18f, 0.9f}, Color{0.40f, 0.26f, 0.10f, 1.0f}});
    game.myParticleSys2 = addDirt(dish, "Crumbs", "dishes-crumbs", {0.10f, 0.22f},
                                  {Color{0.75f, 0.70f, 0.30f, 1.0f}, Color{0.50f, 0.62f, 0.24f, 1.0f}});
    game.DishAnimator = dish.add<Animator>(dishSwap());
    return dish;
}

ParticleSystem& addFoam(SceneObject& sponge, const std::string& name, FloatRange size, float rate) {
    SceneObject& object = sponge.addChild(name);
    object.transform().setLocalPosition({0.0f, -0.1f, 0.0f});
    ParticleSystem& foam = object.add<ParticleSystem>();
    foam.rateOverTime = rate;
    // Two switches govern the froth: the drag handler holds the objects, inactive at first, and
    // the scrubber sets emissionEnabled. New foam needs both.
    foam.emissionEnabled = false;
    foam.shape = ParticleShape::Sphere;
    foam.radius = 0.4f;
    foam.startSpeed = {0.05f, 0.4f};
    foam.startLifetime = {0.6f, 1.4f};
    foam.startSize = size;
    foam.startColor = {Color{1, 1, 1, 0.95f}, Color{0.85f, 0.95f, 1.0f, 0.9f}};
    // In world space the bubbles stay where they came off instead of travelling with the sponge.
    foam.simulationSpace = SimulationSpace::World;
    foam.sizeOverLifetime = Curve{{{0.0f, 0.4f}, {0.2f, 1.0f}, {1.0f, 0.8f}}};
    foam.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    foam.sharedMaterial = assets().material(name == "Foam" ? "dishes-foam" : "effects-bit");
    foam.sortingOrder = 6;
    object.setActive(false);
    return foam;
}

SceneObject& addSponge(SceneObject& root, DishWashManager& game, Camera& camera, Text& hint) {
    // An object of its own, so the place stays put while the sponge moves; spongeHome() returns
    // the sponge here.
    SceneObject& rest = root.addChild("Spongrefpos");
    rest.transform().setLocalPosition(kSpongeRest);
    game.Spongrefpos = rest.transform();

    SceneObject& sponge = root.addChild("Spong");
    sponge.setTag("spong");
    sponge.transform().setLocalPosition(kSpongeRest);
    solid(sponge, "Soft", "rounded-cube", {0.0f, -0.03f, 0.0f}, {0.9f, 0.22f, 0.6f}, "dishes-sponge");
    solid(sponge, "Scrub", "rounded-cube", {0.0f, 0.11f, 0.0f}, {0.88f, 0.08f, 0.58f}, "dishes-scrub");
    // This is the collider that plate switches off while the dish slides.
    sponge.add<BoxCollider>(Vec3{0.9f, 0.36f, 0.6f});
    ObjectDragHandler3D& handler = sponge.add<ObjectDragHandler3D>();
    handler.camera = camera;
    ParticleSystem& foam = addFoam(sponge, "Foam", {0.12f, 0.3f}, 26.0f);
    ParticleSystem& suds = addFoam(sponge, "Suds", {0.05f, 0.12f}, 40.0f);
    handler.pts = &foam.object();
    handler.pts2 = &suds.object();
    handler.spongtxt = hint.object().parent();

    SceneObject& arrow = root.addChild("Hint Arrow");
    arrow.transform().setLocalPosition(kSpongeRest);
    SceneObject& ring = arrow.addChild("Ring");
    ring.add<MeshRenderer>(assets().mesh("dishes-ring"), assets().material("dishes-arrow")).castShadows = false;
    handler.anim = ring.add<Animator>(hintPulse());
    handler.cube = &arrow;

    for (int side = 0; side < 2; ++side) {
        SceneObject& ledge = root.addChild(side == 0 ? "stan1" : "stan2");
        // Each ledge is 0.4 wide, so their inner sides stand at -2.1 and 2.1, clear of the dish's
        // 1.3.
        ledge.transform().setLocalPosition({side == 0 ? -2.3f : 2.3f, 0.3f, 0.1f});
        ledge.add<BoxCollider>(Vec3{0.4f, 0.6f, 3.6f});
    }
    handler.stan1 = root.find("stan1");
    handler.stan2 = root.find("stan2");

    SpongeScrubber& scrubber = sponge.add<SpongeScrubber>();
    // Takes the handles as they are now, so addDish must already have filled them.
    scrubber.dirt = {game.myParticleSys1, game.myParticleSys2};
    scrubber.foam = {foam, suds};
    scrubber.scrubSound = addSound(sponge, "dishes-scrub", {.loop = true});
    game.Spong = &sponge;
    return sponge;
}

Text& addInterface(SceneObject& root, DishWashManager& game) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;

    game.Cleaningtext = addPlateLabel(canvasObject, "CleanPlate",
                                      {.text = "0%", .fontSize = 72, .textColor = {0.16f, 0.42f, 0.66f, 1}, .size = {300.0f, 120.0f}});
    Text& hintText = addPlateLabel(canvasObject, "spongtxt",
                                   {.text = "Scrub with the sponge!", .fontSize = 50, .plateColor = {0.10f, 0.26f, 0.40f, 0.85f},
                                    .fromTop = 400.0f, .size = {720.0f, 100.0f}});

    ItemButtons dishes;
    // Ten buttons in rows of five: 5 times 130 and 4 gaps of 20 make a row 730 wide.
    dishes.count = DishWashManager::kDishes;
    dishes.perRow = 5;
    dishes.size = {130.0f, 130.0f};
    dishes.gap = 20.0f;
    dishes.bottom = 215.0f;
    dishes.name = "Dish";
    dishes.picture = [](int i) { return "dishes-button-" + std::to_string(i); };
    dishes.highlight = "dishes-selected";
    // The method is named by its registered string. showSelected() relies on game.selected having
    // the same order as the buttons.
    addItemButtons(canvasObject, "Dishes", game, "palatesbutton", dishes, &game.selected);

    WinPanelLook reward;
    reward.title = "Sparkling clean!";
    reward.badge = "dishes-reward";
    reward.position = {0.0f, 420.0f};
    reward.titleColor = Color::white();
    reward.titlePlate = Color{0.10f, 0.36f, 0.58f, 0.9f};
    game.img = &addWinPanel(canvasObject, "Reward", reward);
    return hintText;
}

}  // namespace

Template dishWashingTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // Has to come before the first material is looked up. Each spawn calls it again, which
        // defineOnce allows for.
        defineDishAssets();
        defineEffectAssets();
        Camera& camera = addCameraAndLight(root);
        DishWashManager& game = root.add<DishWashManager>();
        game.cleanSound = addSound(root, "dishes-clean");
        // Pushed in number order, because the manager uses its body and design numbers as indexes
        // into these lists.
        for (int i = 0; i < kDishBodies; ++i) game.PlateMaterials.push_back(assets().material("dishes-body-" + std::to_string(i)));
        for (int i = 0; i < kDishDesigns; ++i) game.DesignMaterials.push_back(assets().material("dishes-design-" + std::to_string(i)));
        addSink(root, game);
        addTap(root, game);
        addDish(root, game);
        SceneObject& sparkle = root.addChild("DishWashedPts");
        sparkle.transform().setLocalPosition({0.0f, kDishTop + 0.3f, 0.0f});
        addGlints(sparkle, "Glints", kDishRadius, 30);
        // AfterWatering shows it and PlayDishAnimator hides it, so it shines for the 2.5 seconds
        // between them.
        sparkle.setActive(false);
        game.DishWashedPts = &sparkle;
        Text& hint = addInterface(root, game);
        addSponge(root, game, camera, hint);
    });
}

}  // namespace tb
