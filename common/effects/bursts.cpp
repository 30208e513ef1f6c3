/*
 * Builds two one-shot particle effects as children of a given object. Both builders first make
 * sure the shared materials are registered, then take a burst from the kit and override its shape,
 * speed, lifetime, size and colours. The returned system can still be adjusted by the caller.
 */
#include "common/effects/bursts.h"

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/particles.h"
#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "engine/render/particle_system.h"

namespace tb {

void defineEffectAssets() {
    // Both builders call this each time; after the first call the group name is already known and
    // the body is skipped.
    defineOnce("effects", [](Assets& a) {
        a.defineTexture("effects-bit", [] { return circlePicture(32, Fill::radial(Color::white(), Color{1, 1, 1, 0.7f})); });
        defineUnlitMaterial(a, "effects-glint", "glow", BlendMode::Additive);
        defineUnlitMaterial(a, "effects-bit", "effects-bit");
    });
}

ParticleSystem& addGlints(SceneObject& parent, const std::string& name, float radius, int count, int sortingOrder) {
    defineEffectAssets();
    ParticleSystem& glints = addParticleBurst(parent, name, "effects-glint", count, sortingOrder, 0.5f);
    // The second wave is half the first, rounded down: a count of 5 asks for 5 at once and 2 more
    // after 0.35 s, and a count of 1 leaves the second wave empty.
    glints.bursts = {{0.0f, count}, {0.35f, count / 2}};
    // Glints already in the air stay where they are when the parent moves.
    glints.simulationSpace = SimulationSpace::World;
    glints.shape = ParticleShape::Circle;
    glints.radius = radius;
    glints.startSpeed = {0.2f, 1.0f};
    glints.startLifetime = {0.5f, 1.1f};
    glints.startSize = {0.2f, 0.5f};
    glints.startColor = {Color{1.0f, 0.97f, 0.75f, 1.0f}, Color{0.85f, 0.90f, 1.0f, 1.0f}};
    // Swells from 0.3 to full size at 30% of the lifetime, then shrinks to nothing, so a glint
    // doesn't vanish abruptly.
    glints.sizeOverLifetime = Curve{{{0.0f, 0.3f}, {0.3f, 1.0f}, {1.0f, 0.0f}}};
    return glints;
}

ParticleSystem& addBits(SceneObject& parent, const std::string& name, int count, ColorRange colors, FloatRange speed,
                        FloatRange size, float gravity, int sortingOrder) {
    defineEffectAssets();
    ParticleSystem& bits = addParticleBurst(parent, name, "effects-bit", count, sortingOrder, 0.5f);
    bits.simulationSpace = SimulationSpace::World;
    bits.shape = ParticleShape::Sphere;
    bits.radius = 0.05f;
    bits.startSpeed = speed;
    bits.startLifetime = {0.4f, 0.8f};
    bits.startSize = size;
    bits.startColor = colors;
    bits.gravityModifier = gravity;
    // White at both ends leaves the hue of `colors` alone; just the alpha falls.
    bits.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    return bits;
}

}  // namespace tb
