/*
 * Builds the whole cutting scene in code: camera, light, floor, both machines and the touch
 * interface. The exported template runs one builder that adds the machines, stores them in the
 * selector, builds the buttons and finally shows the gold machine. Small helpers make the meshes,
 * markers, posts and bars. The machines' behaviours act on names, tags and heights set here, so
 * marker names, the "cutted" tag and the row tables have to agree with the code that reads them.
 */
#include "games/throwing/cutters/template.h"

#include <memory>
#include <string>

#include "common/cutting/cut_burst.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/tween.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/throwing/cutters/cutter_assets.h"
#include "games/throwing/cutters/gold_machine.h"
#include "games/throwing/cutters/machine_selector.h"
#include "games/throwing/cutters/metal_machine.h"

namespace tb {
namespace {

constexpr float kCutX = 0.1f;              // the line the saw and the guillotine travel
constexpr Vec3 kCameraAt{1.9f, 1.9f, -5.6f};
constexpr Vec3 kLookAt{-0.15f, 1.0f, 0.0f};
const float kGoldRows[] = {0.35f, 1.15f, 1.95f};
const float kMetalRows[] = {0.3f, 0.9f, 1.5f, 2.1f};  // bar 1 lowest

SceneObject& look(SceneObject& parent, const std::string& name, const std::string& mesh, const std::string& material,
                  Vec3 at, Vec3 size = {1, 1, 1}) {
    SceneObject& o = parent.addChild(name);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(size);
    o.add<MeshRenderer>(assets().mesh(mesh), assets().material(material));
    return o;
}

// A named box the cutter's plate (or the cutter itself) meets on its way.
SceneObject& marker(SceneObject& parent, const std::string& name, float y) {
    SceneObject& o = parent.addChild(name);
    // The box itself is left solid, because the trigger flag is set on the cutter's boxes instead;
    // the layer is meant to keep markers out of raycasts.
    o.setLayer(layers::kIgnoreRaycast);
    o.transform().setLocalPosition({kCutX, y, 0.0f});
    o.add<BoxCollider>(Vec3{0.3f, 0.1f, 0.3f});
    return o;
}

Transform& place(SceneObject& parent, const std::string& name, Vec3 at) {
    SceneObject& o = parent.addChild(name);
    o.transform().setLocalPosition(at);
    return o.transform();
}

// An empty path moves the object that carries the Animator, while "Bar" moves its child of that
// name.
std::shared_ptr<AnimatorController> feedAnimation(const std::string& path) {
    auto feed = std::make_shared<AnimationClip>("Feed");
    // The bar slides out by one piece past the cutting line.
    const float x = -kIngotLength * 0.5f;
    // From -0.65 to -0.43 in 0.45 seconds, which pushes the end 0.22 past the line. Metal bars use
    // this too, which fits because kBarLength equals kIngotLength.
    feed->addPositionTrack(path, {{0.0f, {x, 0, 0}}, {0.45f, {x + kPieceLength, 0, 0}}}, TangentMode::Smooth);
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("Feed", feed);
    return controller;
}

// A bar whose end lies on the cutting line until its feed runs.
Template barTemplate(const std::string& name, const std::string& mesh, const std::string& material, bool animateChild) {
    // The strings are captured by value because the builder can run after this function has
    // returned. animateChild decides where the Animator goes and has to match the readyBars of the
    // machine: false for gold, true for metal.
    return Template(name, [mesh, material, animateChild](SceneObject& root) {
        // Asset names must be registered before look asks for them. Several builders call this, so
        // it has to stand repeated calls.
        defineCutterAssets();
        SceneObject& body = look(root, "Bar", mesh, material, {-kIngotLength * 0.5f, 0.0f, 0.0f});
        Animator& feed = animateChild ? body.add<Animator>(feedAnimation("")) : root.add<Animator>(feedAnimation("Bar"));
        // Off until readyBars, so a freshly cut bar stays flush with the line while the cutter
        // travels back.
        feed.setEnabled(false);
    });
}

// The body is on the root and the collider on the child "dd", whose name makes the chute clink and
// whose tag makes the bin destroy its parent.
Template goldPieceTemplate() {
    return Template("Gold Piece", [](SceneObject& root) {
        defineCutterAssets();
        Rigidbody& body = root.add<Rigidbody>();
        body.mass = 2.0f;
        body.setAngularVelocity({0.0f, 0.0f, -3.0f});
        SceneObject& dd = look(root, "dd", "cutters-ingot-piece", "cutters-gold", {});
        dd.setTag("cutted");
        dd.add<BoxCollider>(Vec3{kPieceLength, 0.32f, 0.5f}).material = {0.4f, 0.4f, 0.3f};
    });
}

// Tag, collider and body share the root here, because the metal bin destroys the tagged object
// itself.
Template metalPieceTemplate() {
    return Template("Metal Piece", [](SceneObject& root) {
        defineCutterAssets();
        root.setTag("cutted");
        root.add<MeshRenderer>(assets().mesh("cutters-bar-piece"), assets().material("cutters-steel"));
        root.add<BoxCollider>(Vec3{kPieceLength, 0.26f, 0.26f}).material = {0.4f, 0.4f, 0.2f};
        Rigidbody& body = root.add<Rigidbody>();
        body.mass = 1.5f;
        body.setVelocity({0.6f, 0.0f, 0.0f});
        body.setAngularVelocity({0.0f, 0.0f, -4.0f});
    });
}

// There is no burst at the start: gold passes 90 for a steady stream that is played and stopped,
// metal passes 0 and emits its particles by hand at a cut.
BurstLook sparkLook(float rate) {
    BurstLook sparks;
    sparks.material = "cutters-spark";
    sparks.count = 0;
    sparks.rate = rate;
    sparks.shape = ParticleShape::Cone;
    sparks.angle = 35.0f;
    sparks.radius = 0.05f;
    sparks.speed = {1.5f, 4.0f};
    sparks.lifetime = {0.2f, 0.5f};
    sparks.size = {0.03f, 0.07f};
    sparks.color = {Color{1.0f, 0.9f, 0.4f, 1.0f}, Color{1.0f, 0.5f, 0.1f, 1.0f}};
    sparks.gravity = 1.0f;
    return sparks;
}

// A chute the pieces slide down (the first thing they land on) into a bin.
void addChuteAndBin(SceneObject& machine, bool gold) {
    SceneObject& chute = look(machine, "Chute", "cube", "cutters-rail", {0.8f, -0.35f, 0.0f}, {1.4f, 0.06f, 0.9f});
    // The tilt lowers the right end: half of 1.4 units at 20 degrees puts it near x 1.46, y -0.59,
    // over the bin, which begins at x 1.35 with its top at y -0.75.
    chute.transform().setLocalRotation(fromEuler(0.0f, 0.0f, -20.0f));
    chute.add<BoxCollider>().material = {0.1f, 0.1f, 0.1f};
    if (gold) chute.add<fallingsound>();
    SceneObject& bin = look(machine, "Bin", "cube", "cutters-dark", {1.75f, -1.0f, 0.0f}, {0.8f, 0.5f, 1.0f});
    SceneObject& catcher = bin.addChild("Catcher");
    catcher.add<BoxCollider>(Vec3{1.0f, 0.6f, 1.0f}).isTrigger = true;
    if (gold) catcher.add<GoldDestroyer>();
    else catcher.add<MetalDestroyer>();
}

// heights must hold at least rows entries, as the pointer carries no size.
void addFrame(SceneObject& machine, int rows, const float* heights) {
    look(machine, "Back Plate", "cube", "cutters-frame", {-0.55f, 1.2f, 0.45f}, {1.9f, 3.2f, 0.1f});
    look(machine, "Rail", "cube", "cutters-rail", {kCutX, 1.2f, 0.42f}, {0.12f, 3.2f, 0.08f});
    // Each shelf lies 0.17 under its bar's centre, so row 0.35 gets one at 0.18. It spans x -1.4
    // to 0, ending 0.1 short of the cutting line.
    for (int i = 0; i < rows; ++i)
        look(machine, "Shelf " + std::to_string(i + 1), "cube", "cutters-dark", {-0.7f, heights[i] - 0.17f, 0.0f},
             {1.4f, 0.04f, 0.6f});
}

SceneObject& addGoldMachine(SceneObject& root) {
    SceneObject& machine = root.addChild("GoldMachine");
    addFrame(machine, 3, kGoldRows);
    addChuteAndBin(machine, true);

    SceneObject& managerObject = machine.addChild("GoldCutManager");
    // playLanding looks for its AudioSource on the manager's own object.
    managerObject.add<AudioSource>();
    GoldCutManager& manager = managerObject.add<GoldCutManager>();
    manager.slicenormalTemplate = barTemplate("Gold Bar", "cutters-ingot", "cutters-gold", false);
    manager.slicefallTemplate = goldPieceTemplate();
    manager.gold = assets().sound("cutters-clink");
    // Pointers to the members, so the loop fills the manager's own handles.
    Handle<SceneObject>* bars[] = {&manager.Gold1, &manager.Gold2, &manager.Gold3};
    Handle<Transform>* places[] = {&manager.pos1, &manager.pos2, &manager.pos3};
    Handle<Transform>* falls[] = {&manager.fallpos1, &manager.fallpos2, &manager.fallpos3};
    for (int i = 0; i < 3; ++i) {
        const float y = kGoldRows[i];
        *places[i] = place(machine, "pos" + std::to_string(i + 1), {kCutX, y, 0.0f});
        *falls[i] = place(machine, "fallpos" + std::to_string(i + 1), {kCutX + kPieceLength * 0.5f, y, 0.0f});
        // The first bars come from the same template and holder as the later shortened ones. Their
        // local position matches the posts only as long as the manager's object stays at the
        // machine's origin.
        SceneObject& bar = managerObject.scene().spawn(manager.slicenormalTemplate, managerObject);
        bar.transform().setLocalPosition({kCutX, y, 0.0f});
        bar.setName("Gold" + std::to_string(i + 1));
        *bars[i] = bar;
    }

    SceneObject& markers = machine.addChild("Markers");
    // Only the numbered markers are listed, since these are the ones the plate disables and
    // readyBars must restore.
    manager.triggers = {marker(markers, "1", kGoldRows[0]), marker(markers, "2", kGoldRows[1]), marker(markers, "3", kGoldRows[2])};
    // "Ready" and "triggeron" lie at the saw's rest height, "goback" and "triggeroff" at its upper
    // post. The saw begins inside "Ready", which sets off the first pass. At the top the cutter's
    // larger box reaches "triggeroff" at y 2.45, before the plate reaches "goback" at 2.49, so the
    // sound markers go off before the descent.
    marker(markers, "Ready", -0.2f);
    marker(markers, "goback", 2.6f);
    marker(markers, "triggeron", -0.2f);
    marker(markers, "triggeroff", 2.6f);
    std::vector<Handle<SceneObject>> soundTriggers;
    // At row 1 the cutter's box overlaps "cutsound" from y 0.20 to 0.50 and the plate meets marker
    // 1 at 0.24, so pitch and sparks change just before the cut.
    for (int i = 0; i < 3; ++i) soundTriggers.emplace_back(marker(markers, "cutsound", kGoldRows[i]));

    Transform& down = place(machine, "cutterposdown", {kCutX, -0.2f, 0.0f});
    Transform& up = place(machine, "cutterposup", {kCutX, 2.6f, 0.0f});
    SceneObject& cutterObject = machine.addChild("GoldCutter");
    cutterObject.transform().setLocalPosition({kCutX, -0.2f, 0.0f});
    cutterObject.add<BoxCollider>(Vec3{0.2f, 0.2f, 0.2f}).isTrigger = true;
    SceneObject& saw = look(cutterObject, "Saw", "cutters-saw", "cutters-steel", {0.0f, 0.0f, -0.05f});
    // Only the mesh child spins, one turn every 0.35 seconds without end, so the boxes on the
    // cutter do not turn with it.
    tweenRotateLocalEuler(saw.transform(), {360.0f, 0.0f, 0.0f}, 0.35f).relative().loops(-1).ease(Ease::Linear);
    look(cutterObject, "Arm", "cube", "cutters-rail", {0.0f, 0.0f, 0.25f}, {0.1f, 0.14f, 0.4f});
    SceneObject& plate = cutterObject.addChild("Plate");
    plate.add<BoxCollider>(Vec3{0.12f, 0.12f, 0.12f}).isTrigger = true;
    plate.add<GoldCutterPlate>();
    SceneObject& sound = cutterObject.addChild("Cuttingsound");
    AudioSource& whine = sound.add<AudioSource>(assets().sound("cutters-saw"));
    whine.loop = true;
    // Equal to kFreePitch in gold_machine.cpp, which is restored after a bar; change them
    // together.
    whine.pitch = 2.3f;
    GoldCutter& cutter = cutterObject.add<GoldCutter>();
    cutter.cutterposdown = down;
    cutter.cutterposup = up;
    cutter.Cuttingsound = whine;
    cutter.soundtriggers = soundTriggers;
    SceneObject& sparkObject = cutterObject.addChild("sparks");
    sparkObject.transform().setLocalRotation(fromEuler(20.0f, 90.0f, 0.0f));
    ParticleSystem& sparks = addBurst(sparkObject, "Stream", sparkLook(90.0f));
    sparks.playOnAwake = false;
    cutter.sparks = sparks;
    return machine;
}

SceneObject& addMetalMachine(SceneObject& root) {
    SceneObject& machine = root.addChild("MetalMachine");
    addFrame(machine, 4, kMetalRows);
    addChuteAndBin(machine, false);

    SceneObject& managerObject = machine.addChild("MetalCutManager");
    MetalCutManager& manager = managerObject.add<MetalCutManager>();
    manager.slicenormalTemplate = barTemplate("Metal Bar", "cutters-bar", "cutters-steel", true);
    manager.slicefallTemplate = metalPieceTemplate();
    manager.cutSound = managerObject.add<AudioSource>(assets().sound("cutters-chop"));
    Handle<SceneObject>* bars[] = {&manager.Gold1, &manager.Gold2, &manager.Gold3, &manager.Gold4};
    Handle<Transform>* places[] = {&manager.pos1, &manager.pos2, &manager.pos3, &manager.pos4};
    Handle<Transform>* falls[] = {&manager.fallpos1, &manager.fallpos2, &manager.fallpos3, &manager.fallpos4};
    for (int i = 0; i < 4; ++i) {
        const float y = kMetalRows[i];
        *places[i] = place(machine, "pos" + std::to_string(i + 1), {kCutX, y, 0.0f});
        *falls[i] = place(machine, "fallpos" + std::to_string(i + 1), {kCutX + kPieceLength * 0.5f, y, 0.0f});
        SceneObject& bar = managerObject.scene().spawn(manager.slicenormalTemplate, managerObject);
        bar.transform().setLocalPosition({kCutX, y, 0.0f});
        bar.setName("Gold" + std::to_string(i + 1));
        *bars[i] = bar;
    }
    SceneObject& markers = machine.addChild("Markers");
    // Marker names count up from the lowest bar, so the descending blade meets 4 first and 1 last.
    for (int i = 0; i < 4; ++i) manager.triggers.emplace_back(marker(markers, std::to_string(i + 1), kMetalRows[i]));
    marker(markers, "Ready", 2.7f);

    // The lower post is at bar 1's height because marker 1 turns the blade round. The way back is
    // 2.7 - 0.3 = 2.4 units, or 0.8 seconds at speed 1.
    Transform& down = place(machine, "cutterposdown", {kCutX, kMetalRows[0], 0.0f});
    Transform& up = place(machine, "cutterposup", {kCutX, 2.7f, 0.0f});
    SceneObject& cutterObject = machine.addChild("MetalCutter");
    cutterObject.transform().setLocalPosition({kCutX, 2.7f, 0.0f});
    look(cutterObject, "Blade", "cutters-blade", "cutters-steel", {0.0f, 0.05f, 0.0f});
    look(cutterObject, "Head", "cube", "cutters-frame", {0.0f, 0.85f, 0.0f}, {0.2f, 0.3f, 1.1f});
    SceneObject& plate = cutterObject.addChild("Plate");
    plate.add<BoxCollider>(Vec3{0.12f, 0.12f, 0.12f}).isTrigger = true;
    plate.add<MetalCutterPlate>();
    MetalCutter& cutter = cutterObject.add<MetalCutter>();
    cutter.cutterposdown = down;
    cutter.cutterposup = up;
    // Hangs on the machine, not on the blade, since cutBar moves the burst to the place of the new
    // slice.
    SceneObject& sparkObject = machine.addChild("sparks");
    sparkObject.transform().setLocalRotation(fromEuler(0.0f, 90.0f, 0.0f));
    ParticleSystem& sparks = addBurst(sparkObject, "Burst", sparkLook(0.0f));
    manager.sparks = sparks;
    return machine;
}

// The round hold-to-cut button; its control takes the press and the release.
template <class Control>
Control& holdButton(SceneObject& canvas, const std::string& name) {
    SceneObject& o = canvas.addChild(name);
    ui::place(o, {0.0f, 0.0f}, {0.0f, 0.0f}, {230.0f, 250.0f}, {320.0f, 320.0f});
    Image& image = ui::assetImage(o, "cutters-button");
    Text& caption = ui::label(o, "Caption", "HOLD\nTO CUT", 50, Color::white(), TextAnchor::MiddleCenter, true);
    // Lets the press through to the round image beneath.
    caption.raycastTarget = false;
    Control& control = o.add<Control>();
    // A control type must offer StartButton, normal and press. normal repeats the sprite shown at
    // first, so a release restores the opening look.
    control.StartButton = image;
    control.normal = assets().sprite("cutters-button");
    control.press = assets().sprite("cutters-button-pressed");
    return control;
}

void addInterface(SceneObject& root, CuttingMachineSelector& selector) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    Button& goldTab = ui::button(canvasObject, "Gold Tab", "GOLD", {0.5f, 1.0f}, {-160.0f, -330.0f}, {290.0f, 120.0f},
                                 Color::white(), 50);
    // Bound by name, so the string has to match the method registered in
    // CuttingMachineSelector::reflect.
    goldTab.onClick.addBinding(selector, "ShowGold");
    Button& metalTab = ui::button(canvasObject, "Metal Tab", "METAL", {0.5f, 1.0f}, {160.0f, -330.0f}, {290.0f, 120.0f},
                                  Color::white(), 50);
    metalTab.onClick.addBinding(selector, "ShowMetal");
    selector.goldTab = goldTab.object().get<Image>();
    selector.metalTab = metalTab.object().get<Image>();
    for (Button* tab : {&goldTab, &metalTab})
        if (SceneObject* caption = tab->object().find("Text")) caption->get<Text>()->color = {0.16f, 0.17f, 0.22f, 1.0f};

    selector.goldButton = holdButton<GoldMechineControl>(canvasObject, "GoldMechineControl").object();
    selector.metalButton = holdButton<MetalMechineControl>(canvasObject, "MetalMechineControl").object();
}

}  // namespace

Template cuttingMachinesTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineCutterAssets();
        Camera::addPerspectiveMain(root, kCameraAt, kLookAt, 44.0f, Color{0.16f, 0.18f, 0.24f, 1.0f});
        SceneObject& lamp = root.addChild("Light");
        lamp.transform().setRotation(lookRotation({-0.4f, -0.7f, 0.6f}));
        lamp.add<Light>().intensity = 1.15f;
        SceneObject& floor = look(root, "Floor", "cube", "cutters-floor", {0.0f, -1.3f, 0.0f}, {10.0f, 0.1f, 8.0f});
        floor.add<BoxCollider>();

        // Kept outside both machines, so hiding either leaves the selector active.
        SceneObject& selectorObject = root.addChild("CuttingMachineSelector");
        CuttingMachineSelector& selector = selectorObject.add<CuttingMachineSelector>();
        selector.goldMachine = addGoldMachine(root);
        selector.metalMachine = addMetalMachine(root);
        addInterface(root, selector);
        // Comes last, because show works through the handles filled above. It hides the metal
        // machine and its button, which were built active beside the gold ones.
        selector.ShowGold();
    });
}

}  // namespace tb
