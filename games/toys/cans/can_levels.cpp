/*
 * Supplies the templates the can game copies: one per level layout, the ball and the bomb's blast.
 * Each calls defineCanAssets before it looks up a mesh or a material, so a copy can be built
 * without other setup. The blast template is passed through the level templates into each can's
 * controller. The tags "can" and "ball" set here mark the two kinds of object for code that
 * handles their contacts.
 */
#include "games/toys/cans/can_levels.h"

#include <string>

#include "common/behaviours/destroyit_after_interval.h"
#include "common/kit/particles.h"
#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "games/toys/cans/can_assets.h"
#include "games/toys/cans/controller_ball.h"
#include "games/toys/cans/controller_can.h"

namespace tb {
namespace {

constexpr float kBallRadius = 0.22f;

// The number both names the can and picks its mesh, wrapping after four: can 5 gets mesh 1, the
// blue one. Bombs use up a number too, so the colour order skips a step after a bomb.
void addCan(SceneObject& level, const CanPlace& place, int number, const Template& blastFX) {
    SceneObject& can = level.addChild((place.bomb ? "Bomb Can " : "Can ") + std::to_string(number));
    can.setTag("can");
    can.transform().setLocalPosition(canPosition(place));
    // One branch makes a temporary string, so the result is a temporary as well; binding it to a
    // const reference keeps it alive to the end of the function.
    const std::string& mesh =
        place.bomb ? std::string("cans-can-bomb") : plainCanMeshes()[static_cast<std::size_t>(number) % plainCanMeshes().size()];
    can.add<MeshRenderer>(assets().mesh(mesh), assets().material(place.bomb ? "cans-bomb" : "cans-can"));
    // A box stacks steadily where a rounded hull would creep and topple.
    can.add<BoxCollider>(Vec3{kCanRadius * 1.8f, kCanHeight, kCanRadius * 1.8f}).material = {0.5f, 0.5f, 0.05f};
    Rigidbody& body = can.add<Rigidbody>();
    body.mass = 1.2f;
    body.drag = 0.05f;
    body.angularDrag = 0.2f;
    Controller_Can& controller = can.add<Controller_Can>();
    controller.isBombCan = place.bomb;
    controller.blastFX = blastFX;
}

// The blast's parts stay where the can blew up while the can flies on.
ParticleSystem& burst(SceneObject& root, const std::string& name, const std::string& material, int count) {
    ParticleSystem& particles = addParticleBurst(root, name, material, count);
    particles.simulationSpace = SimulationSpace::World;
    return particles;
}

}  // namespace

// Gives the can's centre. With cans 0.8 tall, row 0 is at 0.402 and row 1 at 1.206, which leaves
// 0.002 under the first can and 0.004 between rows. Without these gaps the bodies could start
// overlapped and be pushed apart by the physics.
Vec3 canPosition(const CanPlace& place) {
    return {place.x, kCanHeight * 0.5f + static_cast<float>(place.row) * (kCanHeight + 0.004f) + 0.002f, 0.0f};
}

std::vector<Template> canLevelTemplates(const Template& blastFX) {
    std::vector<Template> templates;
    const auto& layouts = canLevelLayouts();
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        // The index and the blast are captured by value because the function runs later, when a
        // copy is made and the loop is over.
        templates.emplace_back("Level " + std::to_string(i + 1), [i, blastFX](SceneObject& root) {
            defineCanAssets();
            int number = 0;
            for (const CanPlace& place : canLevelLayouts()[i]) addCan(root, place, number++, blastFX);
        });
    }
    return templates;
}

Template canBallTemplate() {
    return Template("Ball", [](SceneObject& root) {
        defineCanAssets();
        root.setTag("ball");
        // The scale also applies to the colliders below: the solid one of 0.5 becomes 0.22, and
        // the trigger of 0.62 becomes about 0.27, so it reaches 0.05 beyond the surface.
        root.transform().setLocalScale({2.0f * kBallRadius, 2.0f * kBallRadius, 2.0f * kBallRadius});
        root.add<MeshRenderer>(assets().mesh("sphere"), assets().material("cans-ball-0"));
        root.add<SphereCollider>(0.5f).material = {0.4f, 0.4f, 0.2f};
        root.add<SphereCollider>(0.62f).isTrigger = true;
        Rigidbody& body = root.add<Rigidbody>();
        body.mass = 1.0f;
        body.drag = 0.02f;
        body.angularDrag = 0.3f;
        root.add<Controller_Ball>();
    });
}

Template canBlastTemplate() {
    return Template("Blast", [](SceneObject& root) {
        defineCanAssets();
        // Must outlast the longest particle life, the smoke's 1.3 s, or the smoke would vanish
        // before it has faded.
        root.add<DestroyitAfterInterval>().Interval = 1.5f;

        // A single still particle that grows from 0.6 to 1.4 times its size, about 1.9 to 4.5
        // units, while it fades out within 0.18 s.
        ParticleSystem& flash = burst(root, "Flash", "cans-spark", 1);
        flash.shape = ParticleShape::Point;
        flash.startSpeed = 0.0f;
        flash.startLifetime = 0.18f;
        flash.startSize = 3.2f;
        flash.startColor = Color{1.0f, 0.85f, 0.5f, 1.0f};
        flash.sizeOverLifetime = Curve::linear(0.6f, 1.4f);
        flash.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});

        ParticleSystem& sparks = burst(root, "Sparks", "cans-spark", 40);
        sparks.shape = ParticleShape::Sphere;
        sparks.radius = 0.2f;
        sparks.startSpeed = {4.0f, 11.0f};
        sparks.startLifetime = {0.3f, 0.7f};
        sparks.startSize = {0.08f, 0.22f};
        sparks.startColor = {Color{1.0f, 0.9f, 0.3f, 1.0f}, Color{1.0f, 0.4f, 0.1f, 1.0f}};
        sparks.gravityModifier = 0.08f;
        sparks.colorOverLifetime = Gradient::between(Color::white(), Color{1, 0.5f, 0.2f, 0});

        ParticleSystem& smoke = burst(root, "Smoke", "cans-smoke", 14);
        smoke.shape = ParticleShape::Sphere;
        smoke.radius = 0.3f;
        smoke.startSpeed = {0.5f, 1.6f};
        smoke.startLifetime = {0.8f, 1.3f};
        smoke.startSize = {0.6f, 1.2f};
        smoke.startColor = Color{0.30f, 0.28f, 0.27f, 0.7f};
        // Negative, so the smoke drifts slowly upwards while the sparks, with a positive value,
        // fall.
        smoke.gravityModifier = -0.01f;
        smoke.sizeOverLifetime = Curve::linear(0.6f, 1.8f);
        smoke.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    });
}

}  // namespace tb
