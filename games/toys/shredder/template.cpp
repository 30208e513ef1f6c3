/*
 * Builds the shredder scene and the objects it shreds, as templates whose builder functions run on
 * a root object. The scene builder makes the manager first, then the machine, belt and interface,
 * which store handles to their parts in it, and fills its list with one template per thing. An
 * object's builder derives the travel limits from the object's size and gives one private material
 * to both its clipping plane and its visible body. The machine's mouth lies near x = 0 and objects
 * come from positive x, so "forward" on the belt means towards negative x.
 */
#include "games/toys/shredder/template.h"

#include <string>

#include "common/kit/mesh_child.h"
#include "common/cutting/cut_burst.h"
#include "common/kit/particles.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/toys/shredder/clipping_plane.h"
#include "games/toys/shredder/move_object.h"
#include "games/toys/shredder/shredder_assets.h"
#include "games/toys/shredder/shredder_manager.h"

namespace tb {
namespace {

constexpr float kBeltTop = 0.02f;
// Both travel limits of an object are measured from this x, and it is also the outer face of the
// mouth's trigger box, so a change here has to be carried over to that box.
constexpr float kMouthX = 0.03f;     // where an object's front meets the machine
constexpr float kStartX = 0.85f;
constexpr Vec3 kCameraAt{1.75f, 1.55f, 0.75f};
constexpr Vec3 kLookAt{0.3f, 0.0f, 0.0f};

SceneObject& look(SceneObject& parent, const std::string& name, const std::string& mesh, const std::string& material,
                  Vec3 at, Vec3 size) {
    return addMeshChild(parent, name, mesh, material, {at, size}).object();
}

void addCameraAndLight(SceneObject& root) {
    SceneObject& o = root.addChild("Main Camera");
    o.setTag("MainCamera");
    o.transform().setLocalPosition(kCameraAt);
    // The rotation is taken from the vector between the two points, so moving either constant
    // keeps the camera aimed at kLookAt.
    o.transform().setRotation(lookRotation(kLookAt - kCameraAt));
    Camera& camera = o.add<Camera>();
    camera.fieldOfView = 46.0f;
    camera.nearClipPlane = 0.05f;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.26f, 0.30f, 0.38f, 1.0f};
    SceneObject& lamp = root.addChild("Light");
    lamp.transform().setRotation(lookRotation({-0.5f, -0.8f, -0.3f}));
    lamp.add<Light>().intensity = 1.1f;
}

void addMachine(SceneObject& root, ShredderManager& manager) {
    SceneObject& machine = root.addChild("Machine");
    look(machine, "Housing", "rounded-cube", "shredder-body", {-0.32f, 0.18f, 0.0f}, {0.56f, 0.5f, 0.62f});
    look(machine, "Slot", "cube", "shredder-dark", {-0.045f, 0.08f, 0.0f}, {0.02f, 0.16f, 0.44f});
    look(machine, "Roller Top", "shredder-roller", "shredder-steel", {-0.02f, 0.17f, 0.0f}, {1, 1, 1});
    look(machine, "Roller Bottom", "shredder-roller", "shredder-steel", {-0.02f, 0.0f, 0.0f}, {1, 1, 1});
    SceneObject& glow = look(machine, "Mouth Glow", "quad", "shredder-shade", {0.0f, 0.09f, 0.0f}, {0.5f, 0.5f, 1.0f});
    // Turned a quarter about the vertical axis, the quad stands across the belt instead of along
    // it.
    glow.transform().setLocalRotation(fromEuler(0.0f, -90.0f, 0.0f));
    glow.get<MeshRenderer>()->castShadows = false;
    // Looked up by the same name as the glow quad's material, so the manager reads its tint from
    // the material the glow is drawn with.
    manager.shreddershade = assets().material("shredder-shade");

    SceneObject& mouth = machine.addChild("Mouth");
    mouth.setTag("sandingmachine");
    mouth.transform().setLocalPosition({-0.01f, 0.1f, 0.0f});
    // The box is 0.08 long around x = -0.01, so it reaches from -0.05 to 0.03 and its outer face
    // sits at kMouthX. As a trigger it reports contact without stopping the object.
    mouth.add<BoxCollider>(Vec3{0.08f, 0.3f, 0.5f}).isTrigger = true;

    SceneObject& motor = machine.addChild("machineSound");
    AudioSource& hum = motor.add<AudioSource>(assets().sound("shredder-motor"));
    hum.loop = true;
    hum.playOnAwake = true;
    hum.setVolume(0.5f);
    manager.machineSound = motor;
    SceneObject& grinding = machine.addChild("shreddingSound");
    AudioSource& grind = grinding.add<AudioSource>(assets().sound("shredder-grind"));
    grind.loop = true;
    grind.playOnAwake = true;
    // The grinding starts switched off, while the motor hums from the beginning. The manager
    // switches whole sound objects on and off, which is why each sound has an object of its own.
    grinding.setActive(false);
    manager.shreddingSound = grinding;
}

void addBelt(SceneObject& root, ShredderManager& manager) {
    SceneObject& belt = root.addChild("Belt");
    look(belt, "Floor", "plane", "shredder-floor", {0.4f, -0.32f, 0.0f}, {0.6f, 1.0f, 0.6f});
    // A box is placed by its centre, so the bed, 0.08 thick, sits 0.04 below kBeltTop: centre
    // -0.02, top 0.02. The frame's top comes to -0.05, which is 0.01 inside the bed's underside at
    // -0.06, so no gap shows between them.
    look(belt, "Bed", "cube", "shredder-belt", {0.56f, kBeltTop - 0.04f, 0.0f}, {1.1f, 0.08f, 0.4f});
    look(belt, "Frame", "cube", "shredder-steel", {0.56f, kBeltTop - 0.12f, 0.0f}, {1.12f, 0.1f, 0.44f});
    look(belt, "Leg Near", "cube", "shredder-steel", {1.0f, -0.2f, 0.0f}, {0.06f, 0.26f, 0.36f});
    // Raised 0.002 above the bed so the two surfaces don't flicker through each other.
    // shredderThingTemplate gives moveObject the same position and scale, so change both places
    // together.
    SceneObject& stripes = look(belt, "finalbelt", "shredder-stripes", "shredder-dark", {0.04f, kBeltTop + 0.002f, 0.0f},
                                {1, 1, 1});
    manager.finalbelt = stripes;
}

void addInterface(SceneObject& root, ShredderManager& manager) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& pill = canvasObject.addChild("Count Panel");
    ui::place(pill, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -330.0f}, {480.0f, 130.0f});
    // The panel is not a raycast target, so it doesn't take the pointer from a swipe that passes
    // over it.
    ui::roundedImage(pill, {1.0f, 1.0f, 1.0f, 0.92f}).raycastTarget = false;
    Text& caption = ui::label(pill, "Caption", "SHREDDED", 44, {0.85f, 0.55f, 0.05f, 1.0f}, TextAnchor::MiddleLeft, true);
    // Caption and number both stretch over the pill, 72 narrower than it. They are shifted in
    // opposite directions and aligned to opposite ends, so they share the row without needing
    // separate columns.
    ui::place(caption.object(), {0, 0}, {1, 1}, {36.0f, 0.0f}, {-72.0f, 0.0f});
    Text& number = ui::label(pill, "shreddedText", "0", 72, {0.20f, 0.20f, 0.22f, 1.0f}, TextAnchor::MiddleRight, true);
    ui::place(number.object(), {0, 0}, {1, 1}, {-36.0f, 0.0f}, {-72.0f, 0.0f});
    manager.shreddedText = number;

    SceneObject& hint = canvasObject.addChild("Hint");
    ui::place(hint, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 150.0f}, {700.0f, 100.0f});
    ui::roundedImage(hint, {0.10f, 0.12f, 0.18f, 0.8f}).raycastTarget = false;
    ui::label(hint, "Text", "Swipe up and to the right", 42, Color::white(), TextAnchor::MiddleCenter, true).raycastTarget =
        false;
}

}  // namespace

Template shredderThingTemplate(const ShredderThing& thing) {
    // The thing is captured by value because the builder runs when an object is spawned, and the
    // reference passed in need not live that long.
    return Template(thing.name, [thing](SceneObject& root) {
        // Has to come before the lookups below, which find materials and meshes by name.
        defineShredderAssets();
        const float half = thing.size.x * 0.5f;
        const float middle = thing.size.y * 0.5f;  // the root lies on the belt, the object above it
        auto paint = assets().material("shredder-paint")->clone();  // this copy's own clipping
        paint->clipping = true;

        SceneObject& plane = root.addChild("ClippingPlane");
        // The plane starts at the object's front end. When the object's centre is at
        // startCutPosition, half a length before the mouth, the plane is exactly at kMouthX.
        plane.transform().setLocalPosition({-half, middle, 0.0f});
        plane.transform().setLocalRotation(fromEuler(0.0f, 0.0f, 90.0f));  // its up axis towards the machine
        // The quarter turn about Z points the plane's own X axis up, so the object's height goes
        // into the box's X and the thin 0.01 lies along the direction of travel.
        plane.add<BoxCollider>(Vec3{thing.size.y, 0.01f, thing.size.z});
        plane.add<ClippingPlane>().mat = paint;
        SceneObject& effects = plane.addChild("particlesofobject");
        BurstLook sparks;
        sparks.material = "shredder-spark";
        // No burst at once: with a count of 0 the particles come from the rate alone, as a steady
        // stream. The shreds below do the same.
        sparks.count = 0;
        sparks.rate = 110.0f;
        sparks.shape = ParticleShape::Cone;
        sparks.angle = 40.0f;
        sparks.radius = 0.05f;
        sparks.speed = {0.6f, 1.6f};
        sparks.lifetime = {0.2f, 0.45f};
        sparks.size = {0.025f, 0.05f};
        sparks.color = {Color{1.0f, 0.85f, 0.3f, 1.0f}, Color{1.0f, 0.5f, 0.1f, 1.0f}};
        sparks.gravity = 0.3f;
        SceneObject& fountain = addBurst(effects, "Sparks", sparks).object();
        fountain.transform().setLocalRotation(fromEuler(-60.0f, 0.0f, 0.0f));
        BurstLook shreds;
        shreds.material = "shredder-bit";
        shreds.count = 0;
        shreds.rate = 40.0f;
        shreds.radius = 0.08f;
        shreds.speed = {0.05f, 0.25f};
        shreds.lifetime = {0.6f, 1.0f};
        shreds.size = {0.02f, 0.04f};
        // The shreds range from the object's own colour to the same colour mixed 30% towards
        // white.
        shreds.color = {thing.color, lerp(thing.color, Color::white(), 0.3f)};
        shreds.gravity = 0.25f;
        shreds.fadeTo = 0.8f;
        SceneObject& fall = addBurst(effects, "Shreds", shreds).object();
        // This offset is in the turned plane's axes, where up points to the machine, so the shreds
        // start 0.1 further in than the plane and not 0.1 higher.
        fall.transform().setLocalPosition({0.0f, 0.1f, 0.0f});

        SceneObject& body = root.addChild("Look");
        body.transform().setLocalPosition({0.0f, middle, 0.0f});
        // The body draws with the same clone that the clipping plane holds; with a different copy,
        // the plane's cut would not show on it.
        body.add<MeshRenderer>(assets().mesh("shredder-" + thing.name), paint);

        moveObject& mover = root.add<moveObject>();
        mover.startXposition = kStartX;
        // The two limits are one object length apart. For a length of 0.4 the cut starts with the
        // centre at 0.23, the front end touching the mouth at 0.03, and ends at -0.17, where the
        // rear end reaches 0.03.
        mover.startCutPosition = kMouthX + half;
        mover.finalvalue = kMouthX - half;
        mover.mycolor = thing.color;
        mover.finalbeltpos = {0.04f, kBeltTop + 0.002f, 0.0f};
        mover.finalbeltscale = {1, 1, 1};
        mover.particlesofobject = effects;
    });
}

Template shredderTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineShredderAssets();
        addCameraAndLight(root);
        SceneObject& managerObject = root.addChild("ShredderManager");
        SceneObject& objects = root.addChild("mainGameParent");
        // Raising the parent to the belt's top lets each object's root sit at height 0; its own
        // builder then lifts the body by half its height so it rests on the belt.
        objects.transform().setLocalPosition({0.0f, kBeltTop, 0.0f});
        SceneObject& sparkleObject = root.addChild("doneSparkle");
        sparkleObject.transform().setLocalPosition({0.05f, 0.25f, 0.0f});

        ShredderManager& manager = managerObject.add<ShredderManager>();
        addMachine(root, manager);
        addBelt(root, manager);
        manager.mainGameParent = objects;
        // The order matters: generation_Number indexes this list. The manager's start places an
        // object from it, so it must be filled before start runs.
        for (const ShredderThing& thing : shredderThings()) manager.shreddingObjects.push_back(shredderThingTemplate(thing));
        ConfettiLook confetti;
        confetti.width = 0.3f;
        ParticleSystem& shower = addConfettiBurst(sparkleObject, "Confetti", confetti);
        // The shower waits for objectShredded to play it instead of going off when the scene
        // opens.
        shower.playOnAwake = false;
        shower.startSize = {0.02f, 0.04f};
        shower.startSpeed = {0.1f, 0.5f};
        shower.gravityModifier = 0.05f;
        manager.doneSparkle = shower;
        manager.doneSound = sparkleObject.add<AudioSource>(assets().sound("shredder-done"));
        addInterface(root, manager);
    });
}

}  // namespace tb
