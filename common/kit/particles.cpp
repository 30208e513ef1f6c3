/*
 * Creates a child object with a particle system and fills in the system's fields. The world burst
 * and the confetti burst start from addParticleBurst and then overwrite what differs, while the
 * rain sets up a system of its own. Both confetti presets share confettiPieces for the look of the
 * pieces. The kit's assets have to be defined before the confetti material is looked up, so
 * defineKitAssets runs first on each path.
 */
#include "common/kit/particles.h"

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "engine/core/scene_object.h"
#include "engine/render/particle_system.h"

namespace tb {

void defineKitAssets() {
    defineOnce("kit", [](Assets& a) {
        a.defineTexture(kConfettiMaterial, [] { return roundedRectPicture(32, 20, 4.0f, Color::white()); });
        // The texture and the material share one name; the material's recipe looks the texture up
        // by it.
        defineUnlitMaterial(a, kConfettiMaterial, kConfettiMaterial);
    });
}

ParticleSystem& addParticleBurst(SceneObject& parent, const std::string& name, const std::string& material, int count,
                                 int sortingOrder, float duration) {
    defineKitAssets();  // the material may be the kit's confetti
    ParticleSystem& particles = parent.addChild(name).add<ParticleSystem>();
    particles.looping = false;
    particles.duration = duration;
    particles.rateOverTime = 0.0f;
    particles.bursts = {{0.0f, count}};
    particles.sharedMaterial = assets().material(material);
    particles.sortingOrder = sortingOrder;
    return particles;
}

ParticleSystem& addWorldBurst(SceneObject& parent, const std::string& name, const std::string& material, float radius,
                              int sortingOrder) {
    // A count of 0 leaves the automatic burst empty, as the particles are to come from emit(n).
    ParticleSystem& particles = addParticleBurst(parent, name, material, 0, sortingOrder, 0.3f);
    particles.playOnAwake = false;
    particles.shape = ParticleShape::Sphere;
    particles.radius = radius;
    particles.simulationSpace = SimulationSpace::World;
    return particles;
}

namespace {

// Leaves the object's rotation alone, so the tilt the rain sets beforehand survives.
void confettiPieces(ParticleSystem& confetti, const ConfettiLook& look) {
    confetti.object().transform().setLocalPosition(look.at);
    confetti.startSize = {0.14f, 0.26f};
    confetti.startRotation = {0.0f, 360.0f};
    confetti.startColor = {look.a, look.b};
    confetti.radius = look.width;
}

}  // namespace

ParticleSystem& addConfettiBurst(SceneObject& parent, const std::string& name, const ConfettiLook& look) {
    ParticleSystem& confetti = addParticleBurst(parent, name, kConfettiMaterial, 90, look.sortingOrder, 0.5f);
    confettiPieces(confetti, look);
    // Replaces the preset's single burst. The second one, at 0.25, falls inside the 0.5 duration
    // passed above, and one cycle throws 90 + 60 = 150 pieces.
    confetti.bursts = {{0.0f, 90}, {0.25f, 60}};
    confetti.shape = ParticleShape::Sphere;
    confetti.startSpeed = {0.5f, 2.5f};
    confetti.startLifetime = {2.5f, 3.8f};
    confetti.gravityModifier = 0.25f;
    return confetti;
}

ParticleSystem& addConfettiRain(SceneObject& parent, const std::string& name, const ConfettiLook& look) {
    // Needed here because the rain does not go through addParticleBurst.
    defineKitAssets();
    SceneObject& object = parent.addChild(name);
    object.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});  // the cone opens downwards
    ParticleSystem& confetti = object.add<ParticleSystem>();
    confettiPieces(confetti, look);
    confetti.shape = ParticleShape::Cone;
    confetti.angle = 20.0f;
    confetti.startSpeed = {1.5f, 3.5f};
    confetti.startLifetime = {4.0f, 6.0f};
    confetti.gravityModifier = 0.08f;
    confetti.rateOverTime = 18.0f;
    confetti.sharedMaterial = assets().material(kConfettiMaterial);
    confetti.sortingOrder = look.sortingOrder;
    return confetti;
}

}  // namespace tb
