/*
 * Builds the slicer scene in code: camera, light, housing with crossed trigger blades, table,
 * plate and canvas, plus templates for each vegetable and its slice. Everything meets in
 * SliceMachineManager, which is handed templates, exits, sounds, effects and the counter text
 * instead of looking them up. The manager must exist before the table and interface are added,
 * since those fill in its fields. Each template defines the assets first, because its body fetches
 * them by name.
 */
#include "games/toys/slicer/template.h"

#include <memory>
#include <string>

#include "common/kit/mesh_child.h"
#include "common/cutting/cut_burst.h"
#include "common/kit/particles.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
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
#include "games/toys/slicer/piece_destroy_script.h"
#include "games/toys/slicer/slice_machine_manager.h"
#include "games/toys/slicer/slice_machine_vegetable.h"
#include "games/toys/slicer/slicer_assets.h"

namespace tb {
namespace {

// The machine is built at five times life size, under five times the pull.
constexpr float kMouth = 4.0f;        // height of the blades
constexpr float kTable = -6.0f;       // the table top
// Replaces the script's own default of 12. It is well above the blades at 4, leaving the vegetable
// a stretch to be pushed down.
constexpr float kVegetableStart = 10.5f;
// The camera looks along +z from z = -44, so the machine's front, with chute, exits and plate,
// lies at negative z.
constexpr Vec3 kCameraAt{0.0f, 8.0f, -44.0f};
constexpr Vec3 kLookAt{0.8f, 4.0f, 0.0f};
// Shares the table's height, so the plate moves with the table top if kTable changes.
constexpr Vec3 kPlate{4.0f, kTable, -5.0f};

// Returns the new object so that callers can go on to turn it or give it a collider, as the chute,
// table and dish do.
SceneObject& look(SceneObject& parent, const std::string& name, const std::string& mesh, const std::string& material,
                  Vec3 at, Vec3 size) {
    return addMeshChild(parent, name, mesh, material, {at, size}).object();
}

void addCameraAndLight(SceneObject& root) {
    Camera& camera = Camera::addPerspectiveMain(root, kCameraAt, kLookAt, 40.0f, Color{0.98f, 0.86f, 0.70f, 1.0f});
    camera.farClipPlane = 200.0f;
    SceneObject& lamp = root.addChild("Light");
    lamp.transform().setRotation(lookRotation({0.4f, -0.7f, 0.6f}));
    lamp.add<Light>().intensity = 1.1f;
}

// The housing, its hopper, the crossed blades (each a trigger tagged
// "machine") and the chute at its front.
void addMachine(SceneObject& root) {
    SceneObject& machine = root.addChild("Machine");
    // Centre and height both come from the two levels: the middle of 4 and -6 is -1 and the height
    // is 10, so the housing reaches from the table to the mouth.
    look(machine, "Housing", "rounded-cube", "slicer-body", {0.0f, (kMouth + kTable) * 0.5f, 0.0f},
         {7.0f, kMouth - kTable, 6.0f});
    // The four walls are 0.8 high and centred 0.4 above the mouth, so they stand on the housing's
    // top. The side walls' depth of 4.7 is 2 * (2.2 + 0.15), reaching the outer faces of the front
    // and back walls to close the corners.
    look(machine, "Hopper Front", "cube", "slicer-trim", {0.0f, kMouth + 0.4f, -2.2f}, {5.2f, 0.8f, 0.3f});
    look(machine, "Hopper Back", "cube", "slicer-trim", {0.0f, kMouth + 0.4f, 2.2f}, {5.2f, 0.8f, 0.3f});
    look(machine, "Hopper Left", "cube", "slicer-trim", {-2.45f, kMouth + 0.4f, 0.0f}, {0.3f, 0.8f, 4.7f});
    look(machine, "Hopper Right", "cube", "slicer-trim", {2.45f, kMouth + 0.4f, 0.0f}, {0.3f, 0.8f, 4.7f});
    for (int i = 0; i < 2; ++i) {
        SceneObject& blade = machine.addChild("Blade " + std::to_string(i + 1));
        // The tag belongs on the object that carries the collider, because that is the one a
        // segment's trigger callback receives.
        blade.setTag("machine");
        blade.transform().setLocalPosition({0.0f, kMouth - 0.3f, 0.0f});
        blade.transform().setLocalRotation(fromEuler(0.0f, i == 0 ? 45.0f : -45.0f, 0.0f));
        // The stretched mesh is a child, so the blade object keeps its unit scale and the collider
        // below can be given in plain world units. That collider is taller than the visible steel,
        // 0.5 against 0.12, giving segments more depth to register in.
        look(blade, "Look", "slicer-blade", "slicer-steel", {}, {5.6f, 0.12f, 0.3f});
        blade.add<BoxCollider>(Vec3{5.6f, 0.5f, 0.6f}).isTrigger = true;
    }
    SceneObject& chute = look(machine, "Chute", "cube", "slicer-trim", {3.2f, -1.6f, -3.2f}, {2.4f, 0.4f, 1.6f});
    // A turn of -20 degrees about z lowers the chute's +x end, the side where the plate stands.
    chute.transform().setLocalRotation(fromEuler(0.0f, 0.0f, -20.0f));
}

void addTableAndPlate(SceneObject& root, SliceMachineManager& manager) {
    // The centre is half the thickness below kTable, which puts the upper surface exactly at
    // kTable.
    SceneObject& table = look(root, "Table", "cube", "slicer-table", {0.0f, kTable - 0.5f, 0.0f}, {60.0f, 1.0f, 30.0f});
    table.add<BoxCollider>();
    // An empty marker 0.6 above the plate; only its transform is used, through the manager.
    SceneObject& plate = root.addChild("targetposition");
    plate.transform().setLocalPosition(kPlate + Vec3{0.0f, 0.6f, 0.0f});
    SceneObject& dish = look(root, "Plate", "slicer-plate", "slicer-plate", kPlate, {1.0f, 1.0f, 1.0f});
    dish.add<BoxCollider>(Vec3{4.0f, 0.3f, 4.0f}, Vec3{0.0f, 0.15f, 0.0f});
    // Kept apart from the dish's solid collider: the dish stops a slice, while this trigger,
    // reaching from the plate's level to 2 units above it, lets slices through and only reports
    // them.
    SceneObject& volume = root.addChild("Plate Volume");
    volume.setTag("plate");
    volume.transform().setLocalPosition(kPlate + Vec3{0.0f, 1.0f, 0.0f});
    volume.add<BoxCollider>(Vec3{3.4f, 2.0f, 3.4f}).isTrigger = true;
    manager.targetposition = plate.transform();
}

// The fade is a shrink: scale goes from full size to zero over six seconds, with no change of
// transparency.
std::shared_ptr<AnimatorController> fadeAnimation() {
    auto fade = std::make_shared<AnimationClip>("Fade");
    fade->addScaleTrack("", {{0.0f, {1, 1, 1}}, {6.0f, {0, 0, 0}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("Fade", fade);
    return controller;
}

void addInterface(SceneObject& root, SliceMachineManager& manager) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& pill = canvasObject.addChild("Count Panel");
    ui::place(pill, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -330.0f}, {440.0f, 130.0f});
    // Taking no raycasts keeps the pill from claiming a finger that lands on it; the hint below
    // does the same.
    ui::roundedImage(pill, {1.0f, 1.0f, 1.0f, 0.92f}).raycastTarget = false;
    Text& caption = ui::label(pill, "Caption", "SLICED", 46, {0.16f, 0.46f, 0.72f, 1.0f}, TextAnchor::MiddleLeft, true);
    ui::place(caption.object(), {0, 0}, {1, 1}, {36.0f, 0.0f}, {-72.0f, 0.0f});
    Text& number = ui::label(pill, "completeCounter", "0", 72, {0.20f, 0.20f, 0.22f, 1.0f}, TextAnchor::MiddleRight, true);
    ui::place(number.object(), {0, 0}, {1, 1}, {-36.0f, 0.0f}, {-72.0f, 0.0f});
    manager.completeCounter = number;

    SceneObject& hint = canvasObject.addChild("Hint");
    ui::place(hint, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 110.0f}, {600.0f, 100.0f});
    ui::roundedImage(hint, {0.12f, 0.16f, 0.24f, 0.75f}).raycastTarget = false;
    ui::label(hint, "Text", "Swipe down to slice", 44, Color::white(), TextAnchor::MiddleCenter, true).raycastTarget = false;
}

}  // namespace

Template slicerVegetableTemplate(const SlicerVegetable& kind) {
    // The kind is captured by copy, so the template does not depend on the caller's reference. The
    // mover sits on the root and carries the whole vegetable down, while each segment has its own
    // collider and cutting script and so meets the blades by itself.
    return Template(kind.tag, [kind](SceneObject& root) {
        defineSlicerAssets();
        root.add<SliceMachineVegetableMove>().startYposition = kVegetableStart;
        for (int i = 0; i < kind.shape.sections; ++i) {
            SceneObject& segment = root.addChild("Segment " + std::to_string(i + 1));
            segment.setTag(kind.tag);
            segment.transform().setLocalPosition({0.0f, kind.shape.sectionCentre(i), 0.0f});
            segment.add<MeshRenderer>(assets().mesh(segmentMeshName(kind.tag, i)), assets().material("slicer-skin"));
            const float r = kind.shape.sectionRadius(i);
            // A box 1.6 radii wide is a little narrower than the round segment: radius 0.5 gives
            // 0.8 against a diameter of 1. Taking 0.9 of the thickness leaves a gap between
            // neighbours, so stacked segments do not reach the blades together.
            segment.add<BoxCollider>(Vec3{r * 1.6f, kind.shape.thickness() * 0.9f, r * 1.6f});
            segment.add<SliceMachineVegetable>();
        }
    });
}

Template slicerPieceTemplate(const SlicerVegetable& kind) {
    return Template(kind.tag + "Piece", [kind](SceneObject& root) {
        defineSlicerAssets();
        root.add<MeshRenderer>(assets().mesh("slicer-" + kind.tag + "-slice"), assets().material("slicer-skin"));
        const float r = kind.shape.sectionRadius(kind.shape.sections / 2);
        // The 0.32 thickness and the middle section's radius repeat those of the slice mesh in
        // slicer_assets.cpp; change them together.
        root.add<BoxCollider>(Vec3{r * 1.6f, 0.32f, r * 1.6f}).material = {0.6f, 0.6f, 0.2f};
        Rigidbody& body = root.add<Rigidbody>();
        body.mass = 100.0f;
        body.angularDrag = 0.5f;
        Animator& fade = root.add<Animator>(fadeAnimation());
        // Disabled at birth, or the slice would begin to shrink as soon as it appeared. It waits
        // until something enables it.
        fade.setEnabled(false);
        root.add<PieceDestroyScript>();
    });
}

Template sliceMachineTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineSlicerAssets();
        addCameraAndLight(root);
        addMachine(root);

        SceneObject& managerObject = root.addChild("SliceMachineManager");
        SceneObject& pieces = root.addChild("mainparent");
        SceneObject& exits = root.addChild("machineInstantiatePositions");
        SceneObject& sprayObject = root.addChild("cutSpray");
        sprayObject.transform().setLocalPosition({0.0f, kMouth + 0.2f, 0.0f});
        BurstLook spray;
        spray.material = "slicer-juice";
        spray.count = 0;
        spray.radius = 0.8f;
        spray.speed = {4.0f, 10.0f};
        spray.size = {0.25f, 0.5f};
        spray.color = {Color{0.55f, 0.85f, 0.30f, 0.95f}, Color{1.0f, 0.60f, 0.20f, 0.95f}};
        spray.gravity = 3.0f;
        SceneObject& sparkleObject = root.addChild("doneSparkle");
        sparkleObject.transform().setLocalPosition(kPlate + Vec3{0.0f, 2.0f, 0.0f});

        SliceMachineManager& manager = managerObject.add<SliceMachineManager>();
        for (int i = 0; i < 3; ++i) {
            SceneObject& exit = exits.addChild("Exit " + std::to_string(i + 1));
            // Each exit is 0.4 further right and 0.3 higher than the last, from (4.0, -2.4) to
            // (4.8, -1.8), so slices released at different exits do not start inside one another.
            exit.transform().setLocalPosition({4.0f + 0.4f * static_cast<float>(i), -2.4f + 0.3f * static_cast<float>(i), -3.6f});
            manager.machineInstantiatePositions.emplace_back(exit.transform());
        }
        for (const SlicerVegetable& kind : slicerVegetables()) {
            // These two lists run in parallel: entry i of both describes the same kind, and the
            // count equals the number of segments its template builds.
            manager.vegetables.push_back(slicerVegetableTemplate(kind));
            manager.vegetablesPieces.push_back(kind.shape.sections);
            // Slices are matched by tag, not by position. A kind added to the table joins the
            // lists above but gets no slice template until it has a field and a branch here.
            if (kind.tag == "carrot") manager.carrotPieceTemplate = slicerPieceTemplate(kind);
            if (kind.tag == "cucumber") manager.cucumberPieceTemplate = slicerPieceTemplate(kind);
            if (kind.tag == "squash") manager.squashPieceTemplate = slicerPieceTemplate(kind);
            if (kind.tag == "raddish") manager.reddishPieceTemplate = slicerPieceTemplate(kind);
        }
        manager.asource = managerObject.add<AudioSource>();
        manager.aclip = assets().sound("slicer-chop");
        manager.mainparent = pieces.transform();
        manager.cutSpray = addBurst(sprayObject, "Spray", spray);
        ConfettiLook confetti;
        confetti.width = 5.0f;
        ParticleSystem& shower = addConfettiBurst(sparkleObject, "Confetti", confetti);
        // Without this the confetti would go off as soon as the scene opens.
        shower.playOnAwake = false;
        shower.startSize = {0.4f, 0.8f};
        shower.startSpeed = {2.0f, 8.0f};
        manager.doneSparkle = shower;
        manager.doneSound = sparkleObject.add<AudioSource>(assets().sound("slicer-done"));
        // Found by name, so addMachine must already have run and its root child must keep the name
        // "Machine".
        AudioSource& hum = root.find("Machine")->add<AudioSource>(assets().sound("slicer-hum"));
        hum.loop = true;
        hum.playOnAwake = true;
        hum.setVolume(0.35f);
        addTableAndPlate(root, manager);
        addInterface(root, manager);
    });
}

}  // namespace tb
