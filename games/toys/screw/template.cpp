#include "games/toys/screw/template.h"

#include "common/kit/sounds.h"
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
constexpr float kLowest = 0.17f;   // the nut sits on the plate
constexpr float kHighest = 1.68f;  // a last turn of thread stays above it

void addPart(SceneObject& parent, const std::string& name, const std::string& mesh, const std::string& material,
             Vec3 at, Vec3 scale) {
    SceneObject& o = parent.addChild(name);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(scale);
    o.add<MeshRenderer>(assets().mesh(mesh), assets().material(material));
}

ParticleSystem& addGlints(SceneObject& nut) {
    SceneObject& o = nut.addChild("Glints");
    ParticleSystem& glints = o.add<ParticleSystem>();
    glints.playOnAwake = false;
    glints.looping = true;
    glints.duration = 1.0f;
    glints.rateOverTime = 26.0f;
    glints.shape = ParticleShape::Circle;
    glints.radius = 0.36f;
    glints.startSpeed = {0.3f, 0.9f};
    glints.startLifetime = {0.25f, 0.45f};
    glints.startSize = {0.04f, 0.09f};
    glints.startColor = {Color{1.0f, 0.92f, 0.6f, 1.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f}};
    glints.simulationSpace = SimulationSpace::World;
    glints.sharedMaterial = assets().material("screw-glint");
    glints.sortingOrder = 5;
    o.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});  // the ring lies around the nut
    return glints;
}

ParticleSystem& addStopRing(SceneObject& root) {
    SceneObject& o = root.addChild("StopRing");
    ParticleSystem& ring = o.add<ParticleSystem>();
    ring.playOnAwake = false;
    ring.looping = false;
    ring.duration = 0.3f;
    ring.rateOverTime = 0.0f;
    ring.bursts = {{0.0f, 1}};
    ring.shape = ParticleShape::Point;
    ring.startSpeed = 0.0f;
    ring.startLifetime = 0.35f;
    ring.startSize = 0.9f;
    ring.startColor = Color{1.0f, 0.85f, 0.5f, 0.9f};
    ring.sizeOverLifetime = Curve::linear(0.6f, 1.6f);
    ring.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    ring.sharedMaterial = assets().material("screw-ring");
    ring.sortingOrder = 6;
    addSound(o, "screw-clunk", {.volume = 0.8f});
    return ring;
}

void addHint(SceneObject& root) {
    SceneObject& canvas = root.addChild("Canvas");
    canvas.add<Canvas>().sortingOrder = 10;
    SceneObject& card = canvas.addChild("Hint");
    ui::place(card, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 120.0f}, {760.0f, 130.0f});
    ui::roundedImage(card, {0.08f, 0.10f, 0.16f, 0.55f}).raycastTarget = false;
    ui::label(card, "Line", "Drag the nut sideways", 50, {1.0f, 0.95f, 0.85f, 1.0f}, TextAnchor::MiddleCenter, true);
}

}  // namespace

Template screwAndNutTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineScrewAssets();
        addStageCamera(root, {.eye = {0.0f, 1.45f, -3.7f},
                              .target = {0.0f, 0.88f, 0.0f},
                              .fieldOfView = 36.0f,
                              .fitWidth = 1.5f,
                              .background = {0.16f, 0.21f, 0.30f, 1.0f}});
        addStageLight(root, {48.0f, -32.0f, 0.0f}, 1.1f);

        addPart(root, "Bench", "rounded-cube", "screw-bench", {0.0f, -0.2f, 0.6f}, {6.0f, 0.4f, 4.0f});
        addPart(root, "Plate", "rounded-cube", "screw-plate", {0.0f, 0.02f, 0.0f}, {1.1f, 0.08f, 1.1f});
        addPart(root, "Bolt", "screw-bolt", "screw-steel", {0.0f, 0.0f, 0.0f}, {1.0f, kBoltHeight, 1.0f});

        SceneObject& nut = root.addChild("Nut");
        nut.setTag("nut");
        nut.transform().setPosition({0.0f, kLowest, 0.0f});
        nut.add<MeshRenderer>(assets().mesh("screw-nut"), assets().material("screw-nut"));
        nut.add<BoxCollider>(Vec3{0.8f, 0.34f, 0.8f});
        screwRotate& turning = nut.add<screwRotate>();
        turning.startpoint = kLowest;
        turning.endpoint = kHighest;
        turning.glints = addGlints(nut);
        turning.stopRing = addStopRing(root);
        turning.setEnabled(false);

        SceneObject& picker = root.addChild("activatenut");
        activatenut& pick = picker.add<activatenut>();
        pick.mysource = addSound(picker, "screw-ratchet", {.loop = true});
        addHint(root);
    });
}

}  // namespace tb
