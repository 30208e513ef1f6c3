/*
 * Builds the crop harvest scene: camera and light, ground, machine, effects and a hint, plus the
 * three field templates the machine chooses from. The builders wire their objects into the
 * Harvestor's handles, so the machine is made before the effects and canvas. Fields are not part
 * of the initial scene; Harvestor grows the first one in start. The "crop" tag, the trigger boxes
 * and the disabled animators set up here are what its cutting code depends on.
 */
#include "games/throwing/harvest/template.h"

#include <memory>
#include <string>

#include "common/staging/stage.h"
#include "common/kit/mesh_child.h"
#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/tween.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera_view.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/throwing/harvest/harvest_assets.h"
#include "games/throwing/harvest/harvestor.h"
#include "games/throwing/harvest/path_agent.h"

namespace tb {
namespace {

constexpr Vec3 kCameraAt{0.0f, 21.0f, -16.0f};
constexpr Vec3 kLookAt{0.0f, 0.0f, -0.8f};
constexpr Vec3 kFieldAt{0.0f, 0.0f, 1.5f};
// The grid spans 7 x 1.35 = 9.45 units across and 9 x 1.35 = 12.15 deep between outermost crop
// centres. With the field at z 1.5, the rows run from z -4.575 to 7.575.
constexpr int kColumns = 8;
constexpr int kRows = 10;
constexpr float kSpacing = 1.35f;

// Cut: the crop tips over and flattens into the stubble.
std::shared_ptr<const AnimatorController> cutController() {
    // Built on first use and shared by the crops' animators, so the 80 crops of a field don't each
    // make their own clip.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto clip = std::make_shared<AnimationClip>("Cut");
        // The empty path targets the object holding the Animator, the crop itself. The last key at
        // 0.32 s must stay below Harvestor's 0.35 s delay, or the crop vanishes in mid-fall.
        clip->addScaleTrack("", {{0.0f, {1, 1, 1}}, {0.1f, {1.15f, 0.8f, 1.15f}}, {0.32f, {1.2f, 0.08f, 1.2f}}});
        clip->addRotationTrack("", {{0.0f, {0, 0, 0}}, {0.32f, {55, 0, 0}}});
        auto made = std::make_shared<AnimatorController>();
        made->addState("Cut", clip);
        return made;
    }();
    return controller;
}

enum class Crop { Wheat, Corn, Cabbage };

// Builds the visible plant from primitive meshes, drawing sizes and places from rng where the kind
// varies. The parts carry no gameplay: the tag, trigger and animator sit on the parent crop, so a
// new kind needs only its look here and an entry in cropFieldTemplates.
void addCropLook(SceneObject& crop, Crop kind, Random& rng) {
    switch (kind) {
        case Crop::Wheat:
            for (int i = 0; i < 3; ++i) {
                const Vec3 at{rng.range(-0.3f, 0.3f), 0.0f, rng.range(-0.3f, 0.3f)};
                // Half of h serves as both centre height and scale, which takes the cylinder mesh
                // as two units tall: for h = 1 the stalk reaches from 0 to 1 and the ear's centre
                // sits at 1.12.
                const float h = rng.range(0.9f, 1.2f);
                addMeshChild(crop, "Stalk", "cylinder", "harvest-wheat",
                             {at + Vec3{0, h * 0.5f, 0}, {0.06f, h * 0.5f, 0.06f}});
                addMeshChild(crop, "Ear", "capsule", "harvest-wheat-ear",
                             {at + Vec3{0, h + 0.12f, 0}, {0.14f, 0.16f, 0.14f}});
            }
            break;
        case Crop::Corn: {
            // Leaves and cob are placed as fractions of h, so they stay on the stalk at whatever
            // height is drawn.
            const float h = rng.range(1.5f, 1.9f);
            addMeshChild(crop, "Stalk", "cylinder", "harvest-corn", {{0, h * 0.5f, 0}, {0.14f, h * 0.5f, 0.14f}});
            addMeshChild(crop, "Leaf A", "cube", "harvest-corn",
                         {{0.2f, h * 0.55f, 0}, {0.5f, 0.05f, 0.16f}, {0, 0, 30}});
            addMeshChild(crop, "Leaf B", "cube", "harvest-corn",
                         {{-0.2f, h * 0.7f, 0}, {0.5f, 0.05f, 0.16f}, {0, 0, -30}});
            addMeshChild(crop, "Cob", "capsule", "harvest-corn-cob",
                         {{0.12f, h * 0.6f, 0}, {0.16f, 0.2f, 0.16f}, {0, 0, 20}});
            break;
        }
        case Crop::Cabbage:
            addMeshChild(crop, "Leaves", "sphere", "harvest-cabbage", {{0, 0.35f, 0}, {0.95f, 0.65f, 0.95f}});
            addMeshChild(crop, "Heart", "sphere", "harvest-cabbage-heart", {{0, 0.5f, 0}, {0.6f, 0.5f, 0.6f}});
            break;
    }
}

Template cropField(const std::string& name, Crop kind) {
    // Captures kind by value because the builder runs when the field is spawned, after cropField
    // has returned.
    return Template(name, [kind](SceneObject& root) {
        defineHarvestAssets();
        // Sized for a plane mesh 10 units wide: 8 x 1.35 / 10 + 0.05 = 1.13, or 11.3 units, a
        // margin of 0.25 on either side of the crop cells. The 0.01 lift keeps the soil from
        // flickering against the grass at height 0.
        addMeshChild(
            root, "Soil", "plane", "harvest-soil",
            {{0.0f, 0.01f, 0.0f}, {kColumns * kSpacing / 10.0f + 0.05f, 1.0f, kRows * kSpacing / 10.0f + 0.05f}})
            .castShadows = false;
        Random& rng = random();
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                SceneObject& crop = root.addChild("Crop " + std::to_string(row + 1) + "-" + std::to_string(column + 1));
                // Harvestor recognises crops by this tag, both when the cutter touches them and
                // when it looks for any left in the field.
                crop.setTag("crop");
                // Keeps the crop's box out of the pointer ray, so a touch on a plant gives the
                // ground point behind it as the destination.
                crop.setLayer(layers::kIgnoreRaycast);
                // Subtracting half the span centres the grid on the field's origin: columns run
                // from -3.5 x 1.35 = -4.725 to 4.725.
                crop.transform().setLocalPosition({(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kSpacing,
                                                   0.0f, (static_cast<float>(row) - (kRows - 1) * 0.5f) * kSpacing});
                BoxCollider& body = crop.add<BoxCollider>(Vec3{0.8f, 1.2f, 0.8f}, Vec3{0.0f, 0.6f, 0.0f});
                body.isTrigger = true;
                // The random turn goes on a child because the Cut clip writes the crop's own
                // rotation and would wipe it out.
                SceneObject& plant = crop.addChild("Plant");
                plant.transform().setLocalEulerAngles({0.0f, rng.range(0.0f, 360.0f), 0.0f});
                addCropLook(plant, kind, rng);
                // Left enabled, the animator would play Cut as soon as the field appears;
                // onTriggerEnter switches it on.
                crop.add<Animator>(cutController()).setEnabled(false);
            }
        }
    });
}

// Harvestor casts its pointer ray through the scene's main camera, so driving depends on this one.
// The fitted width of 14.4 compares with the 13.6 units the agent may drive across.
Camera& addCamera(SceneObject& root) {
    // The field and the way in, on any screen.
    Camera& camera = addStageCamera(root, {.at = kCameraAt,
                                           .lookAt = kLookAt,
                                           .background = {0.62f, 0.84f, 0.98f, 1.0f},
                                           .fieldOfView = 44.0f,
                                           .fitWidth = 14.4f,
                                           .farClip = 150.0f});
    addStageLight(root, "Sun", {0.45f, -1.0f, 0.55f}, 1.15f);
    return camera;
}

void addGround(SceneObject& root) {
    SceneObject& ground = root.addChild("Ground");
    // A box 0.2 thick centred at -0.1 has its top at height 0, and the grass plane is raised 0.1
    // to match. The box reaches far past the driving area, so touches out there still yield a
    // point, which the agent clamps.
    ground.transform().setLocalPosition({0.0f, -0.1f, 0.0f});
    ground.add<BoxCollider>(Vec3{80.0f, 0.2f, 80.0f});
    addMeshChild(ground, "Grass", "plane", "harvest-grass", {{0.0f, 0.1f, 0.0f}, {8.0f, 1.0f, 8.0f}}).castShadows =
        false;
}

// The harvester: a red body and cab on four wheels, a yellow header with a
// turning reel in front, and the cutter volume along the header.
Harvestor& addHarvester(SceneObject& root) {
    SceneObject& machine = root.addChild("Harvestor");
    machine.setLayer(layers::kIgnoreRaycast);
    // The cutter's front edge starts at z -8 + 1.8 + 0.6 = -5.6, short of the first row's boxes,
    // which begin at -4.975, so nothing is cut before the first drive.
    machine.transform().setLocalPosition({0.0f, 0.0f, -8.0f});
    Rigidbody& body = machine.add<Rigidbody>();
    // No solid collider holds the machine up, so with gravity it would sink as soon as driving
    // makes the body non-kinematic.
    body.useGravity = false;
    // Its only collider is the cutter, a trigger: nothing pushes it, the agent drives it.
    PathAgent& agent = machine.add<PathAgent>();
    // At full speed the turning radius is 4.2 / 2.62 radians a second, about 1.6 units, and
    // braking takes 4.2 squared / 18, about 0.98 units. Raising the speed alone widens both.
    agent.speed = 4.2f;
    agent.angularSpeed = 150.0f;
    agent.acceleration = 9.0f;
    agent.stoppingDistance = 0.3f;
    // World coordinates for the machine's origin, not its outline: the header reaches about 2.2
    // units further forward. The limits lie outside the outermost crop centres at x 4.725 and z
    // 7.575, so the cutter can reach the edge crops.
    agent.areaMinX = -6.8f;
    agent.areaMaxX = 6.8f;
    agent.areaMinZ = -10.5f;
    agent.areaMaxZ = 10.0f;
    // Must share the object with the PathAgent, which Harvestor::start looks up on its own object.
    Harvestor& harvester = machine.add<Harvestor>();

    addMeshChild(machine, "Body", "rounded-cube", "harvest-paint", {{0.0f, 1.05f, -0.4f}, {1.9f, 1.3f, 2.6f}});
    addMeshChild(machine, "Cab", "rounded-cube", "harvest-glass", {{0.0f, 2.15f, 0.35f}, {1.2f, 0.95f, 1.0f}});
    addMeshChild(machine, "Roof", "rounded-cube", "harvest-paint", {{0.0f, 2.68f, 0.35f}, {1.35f, 0.14f, 1.15f}});
    addMeshChild(machine, "Stripe", "cube", "harvest-trim", {{0.0f, 1.15f, -0.4f}, {1.95f, 0.16f, 2.3f}});
    addMeshChild(machine, "Pipe", "cylinder", "harvest-trim",
                 {{1.05f, 2.0f, -1.0f}, {0.18f, 0.9f, 0.18f}, {0, 0, -60}});
    const Vec3 wheels[] = {{-1.0f, 0.5f, 0.6f}, {1.0f, 0.5f, 0.6f}, {-0.95f, 0.35f, -1.4f}, {0.95f, 0.35f, -1.4f}};
    for (int i = 0; i < 4; ++i) {
        // The first two wheels are the large front pair. Each centre height is half the wheel's
        // size, 0.5 for 1.0 and 0.35 for 0.7, so both pairs touch the ground.
        const float size = i < 2 ? 1.0f : 0.7f;
        addMeshChild(machine, "Wheel " + std::to_string(i + 1), "cylinder", "harvest-tyre",
                     {wheels[i], {size, 0.14f, size}, {0, 0, 90}});
    }
    addMeshChild(machine, "Header", "rounded-cube", "harvest-trim", {{0.0f, 0.4f, 1.75f}, {3.4f, 0.3f, 0.9f}});
    SceneObject& reel = machine.addChild("Reel");
    reel.transform().setLocalPosition({0.0f, 0.85f, 1.95f});
    addMeshChild(reel, "Drum", "cylinder", "harvest-reel", {{}, {0.5f, 1.6f, 0.5f}, {0, 0, 90}});
    // Each board passes through the axis and shows on both sides of the drum, so four at 45-degree
    // steps give eight blades. At 0.9 deep against a drum 0.5 thick, they stand out by 0.2.
    for (int i = 0; i < 4; ++i)
        addMeshChild(reel, "Bat " + std::to_string(i + 1), "cube", "harvest-paint",
                     {{}, {3.2f, 0.08f, 0.9f}, {45.0f * static_cast<float>(i), 0, 0}});
    // A relative full turn ends where it began, and linear easing keeps the speed even across the
    // joins of the endless loop. The reel turns whether or not the machine is driving.
    tweenRotateLocalEuler(reel.transform(), {360.0f, 0.0f, 0.0f}, 0.8f).relative().loops(-1).ease(Ease::Linear);

    SceneObject& cutter = machine.addChild("Cutter");
    cutter.transform().setLocalPosition({0.0f, 0.6f, 1.8f});
    // Spans heights 0 to 1.2, the same as the crops' boxes. It must remain a trigger, since
    // Harvestor cuts in onTriggerEnter.
    cutter.add<BoxCollider>(Vec3{3.3f, 1.2f, 1.2f}).isTrigger = true;

    AudioSource& engine = addSoundChild(machine, "harvestingSound", "harvest-engine",
                                        {.volume = 0.6f, .loop = true, .playOnAwake = true});
    // Silent until the first drive: setDriving activates this object, and playOnAwake then starts
    // the loop.
    engine.object().setActive(false);
    harvester.harvestingSound = engine;
    harvester.cutSound = addSoundChild(machine, "cutSound", "harvest-cut", {.volume = 0.7f});
    return harvester;
}

void addEffects(SceneObject& root, Harvestor& harvester) {
    // Belongs to the root, not the machine, because Harvestor moves it to each crop it cuts and
    // emits 14 particles there.
    ParticleSystem& chaff = addWorldBurst(root, "Harvestedparticle", "harvest-chaff", 0.4f);
    chaff.startSpeed = {1.5f, 4.0f};
    chaff.startLifetime = {0.4f, 0.9f};
    chaff.startSize = {0.15f, 0.35f};
    chaff.gravityModifier = 0.7f;
    chaff.startColor = {Color{1.0f, 0.88f, 0.45f, 1.0f}, Color{0.65f, 0.85f, 0.35f, 1.0f}};
    chaff.sizeOverLifetime = Curve::linear(1.0f, 0.2f);
    harvester.Harvestedparticle = chaff;

    ParticleSystem& cheer =
        addConfettiBurst(root, "fieldDoneEffect", {.at = kFieldAt + Vec3{0.0f, 5.0f, 0.0f}, .width = 5.0f});
    // Confetti must wait for a bare field, so automatic play is turned off and anything already
    // started is stopped; Harvestor calls play when the last crop is gone.
    cheer.playOnAwake = false;
    cheer.stop();
    harvester.fieldDoneEffect = cheer;
    harvester.fieldDoneSound = addSoundChild(root, "fieldDoneSound", "harvest-done");
}

void addCanvas(SceneObject& root, Harvestor& harvester) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& hint = canvasObject.addChild("hint");
    ui::place(hint, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -320.0f}, {900.0f, 120.0f});
    // The panel must not catch the pointer, because Harvestor refuses to drive when the touch lies
    // over UI.
    ui::roundedImage(hint, {0.10f, 0.08f, 0.04f, 0.6f}).raycastTarget = false;
    ui::label(hint, "Line", "Hold a finger where to drive", 48, {1.0f, 0.97f, 0.88f, 1.0f}, TextAnchor::MiddleCenter,
              true);
    harvester.hint = &hint;
}

}  // namespace

// The order carries no meaning, as growField picks an index at random and may pick the same kind
// twice running.
std::vector<Template> cropFieldTemplates() {
    return {cropField("Wheat Field", Crop::Wheat), cropField("Corn Field", Crop::Corn),
            cropField("Cabbage Field", Crop::Cabbage)};
}

Template cropHarvestTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineHarvestAssets();
        addCamera(root);
        addGround(root);
        Harvestor& harvester = addHarvester(root);
        // Corps and Corpspos have to be filled before Harvestor::start runs, because it grows the
        // first field from them.
        harvester.Corps = cropFieldTemplates();
        harvester.Corpspos = kFieldAt;
        addEffects(root, harvester);
        addCanvas(root, harvester);
    });
}

}  // namespace tb
