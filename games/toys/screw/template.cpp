/*
 * Builds the bolt, the nut and the picker, and sets the numbers that make them fit together. The
 * nut carries the screwRotate, which starts disabled; the picker object carries the activatenut
 * that enables it on a touch and owns the ratchet. The glints travel with the nut, while the stop
 * ring belongs to the root and is moved to the nut when it hits an end.
 */
#include "games/toys/screw/template.h"

#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/stage/captions.h"
#include "common/staging/stage.h"
#include "common/kit/mesh_child.h"
#include "common/stage/stage.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/toys/screw/activatenut.h"
#include "games/toys/screw/screw_assets.h"
#include "games/toys/screw/screw_rotate.h"

namespace tb {
namespace {

constexpr float kBoltHeight = 1.85f;
// The plate's top is at 0.02 + 0.04 = 0.06, and half the nut's height is 0.11, which gives 0.17.
constexpr float kLowest = 0.17f;   // the nut sits on the plate
// The nut's top then reaches 1.68 + 0.11 = 1.79, still 0.06 under the bolt's tip at 1.85.
constexpr float kHighest = 1.68f;  // a last turn of thread stays above it

ParticleSystem& addGlints(SceneObject& nut) {
    SceneObject& o = nut.addChild("Glints");
    ParticleSystem& glints = o.add<ParticleSystem>();
    glints.playOnAwake = false;
    // Loops because a turn has no fixed length; screwRotate starts and stops the glints as the
    // finger moves.
    glints.looping = true;
    glints.duration = 1.0f;
    glints.rateOverTime = 45.0f;
    glints.shape = ParticleShape::Circle;
    // Just outside the nut's outer radius of 0.34, so the glints start clear of its rim.
    glints.radius = 0.36f;
    glints.startSpeed = {0.3f, 0.9f};
    glints.startLifetime = {0.25f, 0.45f};
    glints.startSize = {0.06f, 0.13f};
    glints.startColor = {Color{1.0f, 0.92f, 0.6f, 1.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f}};
    glints.simulationSpace = SimulationSpace::World;
    glints.sharedMaterial = assets().material("screw-glint");
    glints.sortingOrder = 5;
    o.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});  // the ring lies around the nut
    return glints;
}

ParticleSystem& addStopRing(SceneObject& root) {
    ParticleSystem& ring = addParticleBurst(root, "StopRing", "screw-ring", 1, 6, 0.3f);
    ring.playOnAwake = false;
    ring.shape = ParticleShape::Point;
    // The single ring stands still and only grows, from 0.9 * 0.6 = 0.54 to 0.9 * 1.6 = 1.44,
    // while it fades out.
    ring.startSpeed = 0.0f;
    ring.startLifetime = 0.35f;
    ring.startSize = 0.9f;
    ring.startColor = Color{1.0f, 0.85f, 0.5f, 0.9f};
    ring.sizeOverLifetime = Curve::linear(0.6f, 1.6f);
    ring.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    // Kept on the ring's object, where screwRotate looks for the sound to play with it.
    addSound(ring.object(), "screw-clunk", {.volume = 0.8f});
    return ring;
}

}  // namespace

Template screwAndNutTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineScrewAssets();
        addStageCamera(root, {.at = {0.0f, 1.45f, -3.7f}, .lookAt = {0.0f, 0.88f, 0.0f}, .background = {0.16f, 0.21f, 0.30f, 1.0f}, .fieldOfView = 36.0f, .fitWidth = 1.50f});
        addStageLight(root, {48.0f, -32.0f, 0.0f}, 1.1f);

        addMeshChild(root, "Bench", "rounded-cube", "screw-bench", {{0.0f, -0.2f, 0.6f}, {6.0f, 0.4f, 4.0f}});
        addMeshChild(root, "Plate", "rounded-cube", "screw-plate", {{0.0f, 0.02f, 0.0f}, {1.1f, 0.08f, 1.1f}});
        // The mesh is one unit tall, so only y is scaled and the bolt keeps the radius that the
        // nut's hole was made for.
        addMeshChild(root, "Bolt", "screw-bolt", "screw-steel", {{0.0f, 0.0f, 0.0f}, {1.0f, kBoltHeight, 1.0f}});

        SceneObject& nut = root.addChild("Nut");
        nut.setTag("nut");
        // Starts exactly on `startpoint`, which counts as resting there, so no ring plays on
        // opening.
        nut.transform().setPosition({0.0f, kLowest, 0.0f});
        nut.add<MeshRenderer>(assets().mesh("screw-nut"), assets().material("screw-nut"));
        // Larger than the visible nut, which is at most 0.68 across and 0.22 tall, so a finger
        // that lands slightly beside it still counts.
        nut.add<BoxCollider>(Vec3{0.8f, 0.34f, 0.8f});
        screwRotate& turning = nut.add<screwRotate>();
        turning.startpoint = kLowest;
        turning.endpoint = kHighest;
        turning.glints = addGlints(nut);
        turning.stopRing = addStopRing(root);
        // Otherwise screwRotate would run its update from the start, before any touch on the nut.
        turning.setEnabled(false);

        SceneObject& picker = root.addChild("activatenut");
        activatenut& pick = picker.add<activatenut>();
        pick.mysource = addSound(picker, "screw-ratchet", {.loop = true});
        addHintCard(addToyCanvas(root), "Drag the nut sideways", {0.08f, 0.10f, 0.16f, 0.55f});
    });
}

}  // namespace tb
