/*
 * Builds two templates: the puppet alone, and the stage around it. Both do their work in a lambda
 * handed to Template, so the objects are made when that lambda runs, not when the template is
 * returned. The stage builder joins its pieces by handles: the floor's puppetcollision gets the
 * puff, and the manager gets the figure template, a parent with nothing in it yet, the counter,
 * the sounds and the confetti. The tag put on the parts has to match the one the floor checks.
 */
#include "games/toys/puppet/template.h"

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
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/toys/puppet/puppet_assets.h"
#include "games/toys/puppet/puppet_manager.h"
#include "games/toys/puppet/puppetcollision.h"

namespace tb {
namespace {

constexpr float kBarHeight = 3.9f;
constexpr float kFloorTop = -1.0f;

// A part hangs still (no gravity, held in place) with its convex mesh collider.
SceneObject& addPart(SceneObject& puppet, const std::string& name, const std::string& mesh,
                     const std::string& material, Vec3 at, Vec3 scale, float euler = 0.0f) {
    SceneObject& part = addMeshChild(puppet, name, mesh, material, {at, scale, {0.0f, 0.0f, euler}}).object();
    // puppetcollision ignores anything without exactly this tag, so an untagged part would stay
    // lying on the floor.
    part.setTag("puppetpart");
    const auto shape = assets().mesh(mesh);
    part.add<MeshCollider>(shape->vertices, shape->indices, true);
    Rigidbody& body = part.add<Rigidbody>();
    // Gravity is off and all axes are frozen; both settings have to change before the part can
    // fall.
    body.useGravity = false;
    body.constraints = RigidbodyConstraints::FreezeAll;
    body.mass = 0.5f;
    return part;
}

// The string that holds a part up to the bar (puppet coordinates); it
// falls with the part.
void addString(SceneObject& part, float fromY, float toY, float x) {
    // A child inherits the part's scale, so the wanted size is divided by it. For the head (scale
    // 0.9) a 0.3 long string gets a local y scale of 0.15 / 0.9 = 0.167.
    const Vec3 scale = part.transform().lossyScale();
    SceneObject& string = part.addChild("String");
    const float length = toY - fromY;
    // This is a world position, halfway between both ends, so puppet coordinates hold only while
    // the puppet is built at the origin.
    string.transform().setPosition({x, (fromY + toY) * 0.5f, 0.0f});
    // Clearing the world rotation keeps the string upright even under an arm tilted by 12 degrees.
    string.transform().setRotation({});
    string.transform().setLocalScale({0.025f / scale.x, length * 0.5f / scale.y, 0.025f / scale.z});
    string.add<MeshRenderer>(assets().mesh("cylinder"), assets().material("puppet-string")).castShadows = false;
}

// Places the features in the head's own space, so they shrink with its 0.9 scale: an eye at x =
// 0.18 sits 0.162 from the middle. Negative z is the side facing the stage camera.
void addFace(SceneObject& head) {
    addMeshChild(head, "Eye L", "sphere", "puppet-eye", {{-0.18f, 0.08f, -0.42f}, {0.14f, 0.18f, 0.1f}});
    addMeshChild(head, "Eye R", "sphere", "puppet-eye", {{0.18f, 0.08f, -0.42f}, {0.14f, 0.18f, 0.1f}});
    addMeshChild(head, "Cheek L", "sphere", "puppet-cheek", {{-0.3f, -0.12f, -0.36f}, {0.16f, 0.1f, 0.08f}});
    addMeshChild(head, "Cheek R", "sphere", "puppet-cheek", {{0.3f, -0.12f, -0.36f}, {0.16f, 0.1f, 0.08f}});
    addMeshChild(head, "Nose", "sphere", "puppet-cheek", {{0.0f, -0.05f, -0.48f}, {0.12f, 0.1f, 0.1f}});
    addMeshChild(head, "Smile", "torus", "puppet-eye", {{0.0f, -0.2f, -0.43f}, {0.4f, 0.4f, 0.4f}, {-75.0f, 0.0f, 0.0f}});
    addMeshChild(head, "Hat", "cone", "puppet-hat", {{0.0f, 0.62f, 0.0f}, {0.7f, 0.6f, 0.7f}});
}

}  // namespace

Template puppetFigureTemplate() {
    return Template("Puppet", [](SceneObject& root) {
        definePuppetAssets();
        addMeshChild(root, "Bar", "rounded-cube", "puppet-wood", {{0.0f, kBarHeight + 0.06f, 0.0f}, {2.4f, 0.12f, 0.16f}});
        addMeshChild(root, "Cross", "rounded-cube", "puppet-wood", {{0.0f, kBarHeight + 0.06f, 0.0f}, {0.16f, 0.14f, 1.2f}});

        SceneObject& head = addPart(root, "Head", "sphere", "puppet-skin", {0.0f, 2.9f, 0.0f}, {0.9f, 0.9f, 0.9f});
        addFace(head);
        addPart(root, "Body", "rounded-cube", "puppet-shirt", {0.0f, 1.85f, 0.0f}, {0.9f, 1.1f, 0.55f});
        // Each arm leans inward at the top. A point 0.45 up the left arm lies at x = -0.7 + 0.45 *
        // sin(12°) = -0.61, which is the x its string uses below.
        SceneObject& armL = addPart(root, "Arm L", "capsule", "puppet-skin", {-0.7f, 1.85f, 0.0f}, {0.26f, 0.45f, 0.26f}, -12.0f);
        SceneObject& armR = addPart(root, "Arm R", "capsule", "puppet-skin", {0.7f, 1.85f, 0.0f}, {0.26f, 0.45f, 0.26f}, 12.0f);
        addPart(root, "Leg L", "capsule", "puppet-trousers", {-0.26f, 0.72f, 0.0f}, {0.3f, 0.5f, 0.3f});
        addPart(root, "Leg R", "capsule", "puppet-trousers", {0.26f, 0.72f, 0.0f}, {0.3f, 0.5f, 0.3f});
        // The head's string starts at 3.6, above the hat's centre at 2.9 + 0.62 * 0.9 = 3.458.
        // Body and legs get no string; their frozen bodies alone hold them up.
        addString(head, 3.6f, kBarHeight, 0.0f);
        addString(armL, 2.25f, kBarHeight, -0.61f);
        addString(armR, 2.25f, kBarHeight, 0.61f);
    });
}

}  // namespace tb

namespace tb {
namespace {

// Makes the one puff that puppetcollision moves to each landed part and replays.
ParticleSystem& addPuff(SceneObject& floor) {
    ParticleSystem& puff = addParticleBurst(floor, "Puff", "puppet-puff", 14, 5, 0.3f);
    // Without this the puff would go off as soon as the stage appears.
    puff.playOnAwake = false;
    puff.shape = ParticleShape::Sphere;
    puff.radius = 0.3f;
    puff.startSpeed = {0.8f, 2.0f};
    puff.startLifetime = {0.35f, 0.6f};
    puff.startSize = {0.25f, 0.5f};
    puff.startColor = {Color{1.0f, 0.95f, 0.85f, 0.8f}, Color{0.95f, 0.85f, 1.0f, 0.8f}};
    puff.sizeOverLifetime = Curve::linear(0.6f, 1.4f);
    puff.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    // World space leaves particles already in the air where they are when the puff jumps to the
    // next part.
    puff.simulationSpace = SimulationSpace::World;
    // The sound has to sit on the puff's own object, because puppetcollision looks for the
    // AudioSource there.
    addSound(puff.object(), "puppet-thud", {.volume = 0.7f});
    return puff;
}

Text& addCounter(SceneObject& root) {
    return addCounterCard(addToyCanvas(root), {.caption = "PUPPETS",
                                               .captionColor = {0.55f, 0.10f, 0.18f, 1.0f},
                                               .numberName = "completecounter",
                                               .anchor = {0.5f, 0.0f},
                                               .position = {0.0f, 150.0f}});
}

}  // namespace

Template puppetTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // Has to come before the lookups by name below, such as the knock sound.
        definePuppetAssets();
        addStageCamera(root, {.at = {0.0f, 2.0f, -8.0f}, .lookAt = {0.0f, 1.55f, 0.0f}, .background = {0.20f, 0.12f, 0.22f, 1.0f}, .fieldOfView = 44.0f, .fitWidth = 3.41f});
        addStageLight(root, {40.0f, -20.0f, 0.0f}, 1.1f);
        addMeshChild(root, "Backdrop", "cube", "puppet-curtain", {{0.0f, 2.0f, 3.0f}, {14.0f, 12.0f, 0.2f}});

        // The slab is 0.6 thick and centred 0.3 below kFloorTop, which puts its upper face exactly
        // at -1.0.
        SceneObject& floor =
            addMeshChild(root, "Floor", "rounded-cube", "puppet-stage", {{0.0f, kFloorTop - 0.3f, 0.5f}, {12.0f, 0.6f, 6.0f}})
                .object();
        // A unit box in the floor's own space, stretched to the slab's size by the floor's scale.
        floor.add<BoxCollider>(Vec3{1.0f, 1.0f, 1.0f});
        // The puff hangs on the root, so it does not take on the floor's uneven scale of {12, 0.6,
        // 6}.
        floor.add<puppetcollision>().puff = addPuff(root);

        SceneObject& holder = root.addChild("PuppetParent");
        SceneObject& managerObject = root.addChild("PuppetManager");
        PuppetManager& manager = managerObject.add<PuppetManager>();
        // The manager receives the recipe, not a puppet; this builder leaves PuppetParent empty.
        manager.puppetTemplate = puppetFigureTemplate();
        manager.puppetParent = &holder;
        manager.asource = addSound(managerObject, "");
        manager.aclip = assets().sound("puppet-knock");
        manager.completecounter = addCounter(root);
        manager.celebration = addConfettiBurst(root, "Celebration", {.at = {0.0f, 4.2f, -0.5f}, .width = 2.5f});
        manager.celebration->playOnAwake = false;
        manager.celebration->startSize = {0.07f, 0.13f};  // the camera stands close
        manager.celebrationSound = addSoundChild(managerObject, "Chime", "puppet-chime");
    });
}

}  // namespace tb
