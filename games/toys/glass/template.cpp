/*
 * Builds the glass toy's scene: camera and light, room, spawn point, manager and restart button.
 * The outer template registers the assets first, since the parts after it look meshes, materials
 * and sounds up by name. It hands the manager a second template, for a single glass, which the
 * manager spawns from during play. The parts find each other through handles set here, and the
 * glass template carries the camera's handle along for the touch component.
 */
#include "games/toys/glass/template.h"

#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/scenery/solid_box.h"
#include "common/staging/stage.h"
#include "common/impact/impact_sound.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"
#include "games/toys/glass/glass.h"
#include "games/toys/glass/glass_assets.h"
#include "games/toys/glass/glass_balancing.h"

namespace tb {
namespace {

constexpr Vec3 kCameraAt{0.0f, 6.3f, -28.0f};
constexpr Vec3 kSpawnPoint{0.0f, 9.8f, 0.0f};  // the tallest glass stays clear of the control bar
// At the stack's plane, 28 units from the camera, 15 degrees span 2 * 28 * tan(7.5 deg), about
// 7.37, or 3.69 to either side; 3.6 lies just inside that. A change to the camera's distance or
// angle has to be checked against this.
constexpr float kPlayHalfWidth = 3.6f;  // the invisible side walls, inside the narrowest phone's view

// The look-at point is one unit ahead of the camera, and 2 * tan(7.5 deg), about 0.263, is the
// width that 15 degrees cover at that distance.
Camera& addCamera(SceneObject& root) {
    // The play area between the side walls stays whole on the narrowest phones.
    // 15 degrees across stay in view on the narrowest phones.
    Camera& camera = addStageCamera(root, {.at = kCameraAt,
                                           .lookAt = kCameraAt + Vec3::forward(),
                                           .background = {0.58f, 0.70f, 0.86f, 1.0f},
                                           .fieldOfView = 32.0f,
                                           .fitWidth = 2.0f * std::tan(7.5f * kDeg2Rad),
                                           .farClip = 80.0f});

    SceneObject& light = root.addChild("Light");
    light.transform().setRotation(lookRotation({-0.35f, -0.6f, 1.0f}));
    light.add<Light>().intensity = 1.1f;
    return camera;
}

void addRoom(SceneObject& root) {
    SceneObject& room = root.addChild("Room");
    SceneObject& wall = room.addChild("Wall");
    wall.transform().setLocalPosition({0.0f, 7.0f, 6.0f});
    wall.transform().setLocalScale({40.0f, 30.0f, 1.0f});
    wall.add<MeshRenderer>(assets().mesh("quad"), assets().material("glass-wall")).castShadows = false;

    const PhysicMaterial grippy{0.8f, 0.8f, 0.05f};
    // The centre at -0.6 with a height of 1.2 puts the table's top at y 0; the base stands on it
    // and its own top is at 0.3.
    addSolidBox(room, "Table", {0.0f, -0.6f, 0.0f}, {40.0f, 1.2f, 8.0f}, {"glass-table", "rounded-cube", grippy});
    addSolidBox(room, "Base", {0.0f, 0.15f, 0.0f}, {2.8f, 0.3f, 1.8f}, {"glass-base", "rounded-cube", grippy});
    // Half the wall's width is added to its centre, so the inner face, not the middle, lies at
    // kPlayHalfWidth. No material is named, only the surface.
    addSolidBox(room, "Side Left", {-kPlayHalfWidth - 0.5f, 10.0f, 0.0f}, {1.0f, 24.0f, 8.0f}, {.surface = grippy});
    addSolidBox(room, "Side Right", {kPlayHalfWidth + 0.5f, 10.0f, 0.0f}, {1.0f, 24.0f, 8.0f}, {.surface = grippy});
}

// The glint at a glass's rim when it is taken.
void addGlint(SceneObject& top) {
    ParticleSystem& glint = top.add<ParticleSystem>();
    // Nothing plays by itself: TakeStone calls play() for each glint.
    glint.playOnAwake = false;
    glint.looping = false;
    glint.duration = 0.2f;
    // With no steady rate, the particles come from the one burst of 8 at time zero.
    glint.rateOverTime = 0.0f;
    glint.bursts = {{0.0f, 8}};
    glint.shape = ParticleShape::Circle;
    glint.radius = 0.4f;
    glint.startSpeed = {0.4f, 1.2f};
    glint.startLifetime = {0.25f, 0.45f};
    glint.startSize = {0.15f, 0.35f};
    glint.startColor = Color{1.0f, 0.98f, 0.85f, 1.0f};
    // White leaves the start colour as it is, and the falling alpha fades the particle out.
    glint.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    glint.sharedMaterial = assets().material("glass-glint");
    glint.sortingOrder = 30;
}

// One glass: hidden and still (kinematic) until it comes into play and is
// taken; it moves in the plane of the stack only, so a stack leans left or
// right but never towards the player.
Template glassTemplate(Handle<Camera> camera) {
    // The camera handle is captured by value because the manager keeps this template and spawns
    // from it after the builder has returned.
    return Template("Glass", [camera](SceneObject& root) {
        // The copy stays hidden through the set-up; EnterStone places it first and then makes it
        // active.
        root.setActive(false);
        // Every copy starts out with shape 0 for both look and hull; the shape it plays with is
        // chosen in EnterStone and passed to Glass::CreateStone.
        MeshRenderer& look = root.add<MeshRenderer>(assets().mesh(glassMeshName(0)), assets().material("glass-clear"));
        const auto hull = assets().mesh(glassHullName(0));
        MeshCollider& collider = root.add<MeshCollider>(hull->vertices, hull->indices, true);
        collider.material = {0.7f, 0.7f, 0.02f};
        Rigidbody& body = root.add<Rigidbody>();
        // Holds the glass at the spawn point against gravity until TakeStone clears it.
        body.isKinematic = true;
        body.mass = 0.6f;
        body.angularDrag = 0.4f;
        // What stays free is movement in x and y and rotation about z.
        body.constraints = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                           RigidbodyConstraints::FreezeRotationY;

        // Keep \"Clink\" first and \"Top\" second: TakeStone reaches the glint as child 1. A child
        // added before them would silence it without an error, as the lookup there just finds no
        // particle system.
        SceneObject& clink = root.addChild("Clink");
        AudioSource& source = clink.add<AudioSource>();
        SceneObject& top = root.addChild("Top");
        addGlint(top);

        ImpactSound& impact = root.add<ImpactSound>();
        impact.stonesource = source;
        // The names run from 0 to kClinks - 1 and must match those that defineGlassAssets
        // registers.
        for (int i = 0; i < kClinks; ++i) impact.sounds.push_back(assets().sound("glass-clink-" + std::to_string(i)));
        impact.noiseThreshold = 0.6f;

        TouchableGlass& touch = root.add<TouchableGlass>();
        touch.mycamera = camera;
        touch.RaycastLength = 100.0f;

        // Glass comes last because it is given handles to the body, touch, renderer and collider
        // made above.
        Glass& glass = root.add<Glass>();
        glass.myRigid = body;
        glass.touchScript = touch;
        glass.meshFilter = look;
        glass.meshCollider = collider;
    });
}

void addInterface(SceneObject& root, GlassBalancing& manager) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& hud = ui::fill(canvasObject, "HUD");

    Button& restart = ui::button(hud, "RestartButton", "Restart", {1.0f, 0.0f}, {-200.0f, 110.0f}, {320.0f, 130.0f},
                                 {0.96f, 0.56f, 0.30f, 1.0f}, 54);
    // Bound by name, so the method has to stay registered in GlassBalancing::reflect under this
    // spelling.
    restart.onClick.addBinding(manager, "Resetit");
}

}  // namespace

Template glassBalancingTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // Must run before the builders below, which ask for the assets by name.
        defineGlassAssets();
        Camera& camera = addCamera(root);
        addRoom(root);

        SceneObject& spawn = root.addChild("glassPosition");
        spawn.transform().setLocalPosition(kSpawnPoint);
        SceneObject& glasses = root.addChild("glassMainObject");

        SceneObject& managerObject = root.addChild("GlassBalancing");
        AudioSource& take = addSoundChild(managerObject, "takeSound", "glass-take");
        AudioSource& cheer = addSoundChild(managerObject, "rewardSound", "glass-cheer");
        SceneObject& confetti = addConfettiBurst(root, "cycleReward", {.at = kSpawnPoint + Vec3{0.0f, -2.0f, -1.0f}}).object();
        // Hidden at first so that the burst does not go off when the toy opens; the manager
        // switches it off and on at the end of a cycle.
        confetti.setActive(false);
        GlassBalancing& manager = managerObject.add<GlassBalancing>();
        // Replaces the default of 2: a glass half a unit from its target moves at 12.5 units a
        // second instead of 1.
        manager.dragPower = 25.0f;  // a glass keeps up with the finger, so the finger stays on it
        manager.numberOfGlass = 10;
        manager.glassPosition = spawn.transform();
        manager.glassMainObject = glasses.transform();
        // Both lists are filled in one loop, so the same index gives a shape's visible mesh and
        // its hull.
        for (int shape = 0; shape < kGlassShapes; ++shape) {
            manager.glassMeshes.push_back(assets().mesh(glassMeshName(shape)));
            manager.glassColliders.push_back(assets().mesh(glassHullName(shape)));
        }
        manager.glassTemplate = glassTemplate(camera);
        manager.takeSound = take;
        manager.rewardSound = cheer;
        manager.cycleReward = confetti;
        addInterface(root, manager);
    });
}

}  // namespace tb
