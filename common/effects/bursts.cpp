#include "common/effects/bursts.h"

#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "engine/core/scene_object.h"
#include "engine/render/particle_system.h"

namespace tb {
namespace {

Material particleMaterial(const std::string& texture, BlendMode blend) {
    Material m;
    m.name = texture;
    m.shading = Shading::Unlit;
    m.blend = blend;
    m.texture = assets().texture(texture);
    return m;
}

ParticleSystem& oneShot(SceneObject& parent, const std::string& name, const std::string& material, int sortingOrder) {
    SceneObject& object = parent.addChild(name);
    ParticleSystem& particles = object.add<ParticleSystem>();
    particles.looping = false;
    particles.duration = 0.5f;
    particles.rateOverTime = 0.0f;
    particles.simulationSpace = SimulationSpace::World;
    particles.sharedMaterial = assets().material(material);
    particles.sortingOrder = sortingOrder;
    return particles;
}

}  // namespace

void defineEffectAssets() {
    static bool defined = false;
    if (defined) return;
    defined = true;
    Assets& a = assets();
    a.defineTexture("effects-paper", [] { return roundedRectPicture(32, 20, 4.0f, Color::white()); });
    a.defineTexture("effects-bit", [] { return circlePicture(32, Fill::radial(Color::white(), Color{1, 1, 1, 0.7f})); });
    a.defineMaterial("effects-confetti", [] { return particleMaterial("effects-paper", BlendMode::Transparent); });
    a.defineMaterial("effects-glint", [] { return particleMaterial("glow", BlendMode::Additive); });
    a.defineMaterial("effects-bit", [] { return particleMaterial("effects-bit", BlendMode::Transparent); });
}

ParticleSystem& addConfetti(SceneObject& parent, const std::string& name, float width, int sortingOrder) {
    defineEffectAssets();
    ParticleSystem& confetti = oneShot(parent, name, "effects-confetti", sortingOrder);
    confetti.bursts = {{0.0f, 90}, {0.3f, 60}};
    confetti.shape = ParticleShape::Sphere;
    confetti.radius = width * 0.5f;
    confetti.startSpeed = {0.5f, 2.5f};
    confetti.startLifetime = {2.2f, 3.4f};
    confetti.startSize = {0.14f, 0.26f};
    confetti.startRotation = {0.0f, 360.0f};
    confetti.startColor = {Color{1.0f, 0.40f, 0.60f, 1}, Color{0.35f, 0.75f, 1.0f, 1}};
    confetti.gravityModifier = 0.25f;
    confetti.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0.6f});
    return confetti;
}

ParticleSystem& addGlints(SceneObject& parent, const std::string& name, float radius, int count, int sortingOrder) {
    defineEffectAssets();
    ParticleSystem& glints = oneShot(parent, name, "effects-glint", sortingOrder);
    glints.bursts = {{0.0f, count}, {0.35f, count / 2}};
    glints.shape = ParticleShape::Circle;
    glints.radius = radius;
    glints.startSpeed = {0.2f, 1.0f};
    glints.startLifetime = {0.5f, 1.1f};
    glints.startSize = {0.2f, 0.5f};
    glints.startColor = {Color{1.0f, 0.97f, 0.75f, 1.0f}, Color{0.85f, 0.90f, 1.0f, 1.0f}};
    glints.sizeOverLifetime = Curve{{{0.0f, 0.3f}, {0.3f, 1.0f}, {1.0f, 0.0f}}};
    return glints;
}

ParticleSystem& addBits(SceneObject& parent, const std::string& name, int count, ColorRange colors, FloatRange speed,
                        FloatRange size, float gravity, int sortingOrder) {
    defineEffectAssets();
    ParticleSystem& bits = oneShot(parent, name, "effects-bit", sortingOrder);
    bits.bursts = {{0.0f, count}};
    bits.shape = ParticleShape::Sphere;
    bits.radius = 0.05f;
    bits.startSpeed = speed;
    bits.startLifetime = {0.4f, 0.8f};
    bits.startSize = size;
    bits.startColor = colors;
    bits.gravityModifier = gravity;
    bits.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    return bits;
}

}  // namespace tb
