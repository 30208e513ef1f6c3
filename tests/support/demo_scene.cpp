/*
 * Assembles the demo scene: camera, light, table, the toy with its spinner, burst and blocks, and
 * the interface on top. The toy is created first, and the world builder hangs parts under it and
 * fills in its references before it drops the first shapes. Blocks and table use 3D physics while
 * the falling shapes use 2D physics, so the table top exists twice, once for each.
 */
#include "tests/support/demo_scene.h"

#include <string>

#include "tests/support/demo_block.h"
#include "tests/support/demo_panel.h"
#include "tests/support/demo_toy.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace tb {
namespace {

// Works on a clone, because setting the colour on the material from the assets would tint
// everything else that uses it.
std::shared_ptr<Material> tinted(const std::string& base, Color color) {
    std::shared_ptr<Material> m = assets().material(base)->clone();
    m->color = color;
    return m;
}

// A flat shape that falls in the plane behind the spinner and rolls on the table.
Template fallingShape() {
    // The function builds onto the root it is given, so the shape and its colour are picked anew
    // each time it runs.
    return Template("Shape", [](SceneObject& root) {
        static const char* const kShapes[] = {"heart", "star", "flower", "circle", "drop"};
        static const Color kColors[] = {{0.98f, 0.45f, 0.52f, 1}, {1.0f, 0.78f, 0.3f, 1}, {0.55f, 0.8f, 0.45f, 1},
                                        {0.4f, 0.68f, 0.98f, 1}, {0.7f, 0.55f, 0.95f, 1}};
        // One index serves both arrays, so they must stay equally long and the range must match
        // them. The upper bound has to be exclusive, giving 0 to 4.
        const int pick = random().range(0, 5);
        auto& sprite = root.add<SpriteRenderer>(assets().sprite(kShapes[pick]));
        sprite.color = kColors[pick];
        root.transform().setLocalScale({0.3f, 0.3f, 1.0f});  // 256 px at 100 px a unit: 0.77 units across
        root.add<Rigidbody2D>();
        // The radius is in unscaled units: 1.2 times the scale of 0.3 gives 0.36, just inside the
        // sprite's half width of about 0.38.
        root.add<CircleCollider2D>(1.2f).material.bounciness = 0.3f;
    });
}

void buildWorld(Scene& scene, DemoToy& toy) {
    scene.environment().sky = "default";

    SceneObject& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.add<Camera>().fieldOfView = 50.0f;
    camera.transform().setPosition({0.0f, 3.6f, -9.0f});
    camera.transform().lookAt(Vec3{0.0f, 0.4f, 1.0f});

    SceneObject& sun = scene.createObject("Directional Light");
    sun.add<Light>();
    sun.transform().setEulerAngles({50.0f, -30.0f, 0.0f});

    SceneObject& table = scene.createObject("Table");
    table.add<MeshRenderer>(assets().mesh("rounded-cube"), tinted("default", {0.86f, 0.72f, 0.58f, 1}));
    // Centred at -0.1 with a thickness of 0.2, so the top lies at y = 0. The collider is a unit
    // cube that takes its size from the scale.
    table.transform().setPosition({0.0f, -0.1f, 1.0f});
    table.transform().setLocalScale({8.0f, 0.2f, 6.0f});
    table.add<BoxCollider>(Vec3{1.0f, 1.0f, 1.0f});

    // The table top as the shapes see it, in their plane.
    SceneObject& floor = scene.createObject("Floor2D");
    // Centred at -0.5 and 1 high, so its top is also at y = 0 and the shapes appear to rest on the
    // visible table.
    floor.transform().setPosition({0.0f, -0.5f, 2.5f});
    floor.add<BoxCollider2D>(Vec2{8.0f, 1.0f});
    // The walls are 0.4 wide, so their inner faces are at -2.7 and 2.7 and keep rolling shapes on
    // the table, which reaches 4 units to either side.
    for (const float side : {-2.9f, 2.9f}) {
        SceneObject& wall = scene.createObject("Wall2D");
        wall.transform().setPosition({side, 4.0f, 2.5f});
        wall.add<BoxCollider2D>(Vec2{0.4f, 10.0f});
    }

    SceneObject& spinner = toy.object().addChild("Spinner");
    spinner.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    spinner.add<MeshRenderer>(assets().mesh("rounded-cube"), tinted("default", {0.98f, 0.55f, 0.45f, 1}));
    toy.spinner = spinner;

    SceneObject& burst = toy.object().addChild("Burst");
    burst.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    auto& particles = burst.add<ParticleSystem>();
    // Neither plays at start, nor loops, nor emits over time, so it stays empty until something
    // triggers it through toy.burst.
    particles.playOnAwake = false;
    particles.looping = false;
    particles.rateOverTime = 0.0f;
    particles.shape = ParticleShape::Sphere;
    particles.radius = 0.4f;
    particles.startLifetime = {0.6f, 1.1f};
    particles.startSpeed = {2.5f, 5.0f};
    particles.startSize = {0.12f, 0.3f};
    particles.startColor = {Color{1.0f, 0.85f, 0.4f, 1}, Color{1.0f, 0.5f, 0.6f, 1}};
    particles.gravityModifier = 0.6f;
    // Particles already emitted stay where they are in the world if the toy moves or turns.
    particles.simulationSpace = SimulationSpace::World;
    toy.burst = particles;

    // Blocks that tumble onto the table in front of the spinner.
    static const Color kBlockColors[] = {{0.45f, 0.75f, 0.95f, 1}, {0.98f, 0.8f, 0.35f, 1}, {0.6f, 0.85f, 0.5f, 1}};
    for (int i = 0; i < 3; ++i) {
        SceneObject& block = toy.object().addChild("Block" + std::to_string(i + 1));
        // Side by side and each 0.8 higher than the last: (-1.5, 2.5), (0, 3.3) and (1.5, 4.1), so
        // they land one after another.
        block.transform().setLocalPosition({-1.5f + 1.5f * static_cast<float>(i), 2.5f + 0.8f * static_cast<float>(i), -0.9f});
        block.transform().setLocalEulerAngles({20.0f * static_cast<float>(i), 35.0f, 10.0f});
        block.transform().setLocalScale({0.5f, 0.5f, 0.5f});
        block.add<MeshRenderer>(assets().mesh("rounded-cube"), tinted("default", kBlockColors[i]));
        block.add<BoxCollider>(Vec3{1.0f, 1.0f, 1.0f});
        block.add<Rigidbody>().mass = 0.5f;
        // DemoBlock looks up the AudioSource and Rigidbody on its own object; without them it
        // would neither click nor hop.
        block.add<AudioSource>();
        block.add<DemoBlock>();
    }

    toy.sound = toy.object().add<AudioSource>();
    toy.shape = fallingShape();
    // Comes last, once the toy has its sound and the template for the shapes, so that the scene
    // opens with four shapes already falling.
    for (int i = 0; i < 4; ++i) toy.drop();
}

}  // namespace

void buildDemoScene(Scene& scene) {
    SceneObject& demo = scene.createObject("Demo");
    DemoToy& toy = demo.add<DemoToy>();
    buildWorld(scene, toy);
    buildDemoPanel(scene, toy);
}

}  // namespace tb
