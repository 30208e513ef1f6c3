/*
 * Builds a template whose copies carry five one-shot particle systems, one child for each colour,
 * and a timer on the root that removes them together. The fleck material is registered when a copy
 * is first built, not when the template is made. Speed, spread, fleck size and gravity all follow
 * the size factor, while the flecks' lives follow the lifetime.
 */
#include "common/celebrate/confetti.h"

#include "common/behaviours/destroyit_after_interval.h"
#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"
#include "engine/render/particle_system.h"

namespace tb {
namespace {

constexpr Color kColours[] = {{1.00f, 0.30f, 0.40f, 1}, {1.00f, 0.80f, 0.15f, 1}, {0.30f, 0.85f, 0.45f, 1},
                              {0.30f, 0.60f, 1.00f, 1}, {0.80f, 0.40f, 1.00f, 1}};

void defineConfettiMaterial() {
    // Shared by every confetti template, so later copies skip the registration.
    static bool defined = false;
    if (defined) return;
    defined = true;
    assets().defineMaterial("confetti-fleck", [] {
        Material m;
        m.name = "confetti-fleck";
        m.shading = Shading::Unlit;
        m.blend = BlendMode::Transparent;
        m.texture = assets().texture("rounded-rect");
        m.renderQueue = 50;
        return m;
    });
}

}  // namespace

Template confettiTemplate(std::string name, float size, float lifetime) {
    // Size and lifetime are captured by value because the builder runs after this function has
    // returned.
    return Template(std::move(name), [size, lifetime](SceneObject& root) {
        defineConfettiMaterial();
        root.add<DestroyitAfterInterval>().Interval = lifetime;
        int index = 0;
        for (const Color& colour : kColours) {
            SceneObject& o = root.addChild("Flecks " + std::to_string(++index));
            ParticleSystem& p = o.add<ParticleSystem>();
            p.looping = false;
            p.duration = 0.2f;
            p.rateOverTime = 0.0f;
            // One burst of 14 at time zero, so 70 flecks over the five colours; the zero rate adds
            // none.
            p.bursts = {{0.0f, 14}};
            p.shape = ParticleShape::Sphere;
            p.radius = 0.15f * size;
            p.startSpeed = {2.5f * size, 6.0f * size};
            // The longest life is 0.9 of the lifetime, so flecks are gone before the root is
            // removed: at 2.5 seconds they last 1.125 to 2.25.
            p.startLifetime = {0.9f * lifetime * 0.5f, 0.9f * lifetime};
            p.startSize = {0.10f * size, 0.20f * size};
            p.startRotation = {0.0f, 360.0f};
            p.startColor = {colour, lerp(colour, Color::white(), 0.35f)};
            p.gravityModifier = 0.45f * size;
            p.sizeOverLifetime = Curve{{{0.0f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.2f}}};
            p.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
            p.sharedMaterial = assets().material("confetti-fleck");
            p.sortingOrder = 40;
        }
    });
}

}  // namespace tb
