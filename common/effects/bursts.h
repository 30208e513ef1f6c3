#pragma once
// Particle effects several toys share, built as children in a template:
// a confetti shower for a finished round, a ring of glints, and a one-shot
// puff of small bits (crumbs, droplets, shavings). Each plays when its
// object is shown, so hiding and showing it again replays it.
#include <string>

#include "engine/math/color.h"
#include "engine/render/gradient.h"

namespace tb {

class ParticleSystem;
class SceneObject;

// The material "effects-confetti" (paper bits), "effects-glint" (additive
// glints) and "effects-bit" (a soft round bit), made on first use.
void defineEffectAssets();

// Confetti falling from a band `width` wide at the object's position, in
// two bursts; drawn above sprites of lower sorting order.
ParticleSystem& addConfetti(SceneObject& parent, const std::string& name, float width, int sortingOrder = 40);

// Glints twinkling outwards over a disc of `radius`.
ParticleSystem& addGlints(SceneObject& parent, const std::string& name, float radius, int count, int sortingOrder = 41);

// A one-shot puff of `count` bits flung out at `speed` (world units per
// second), falling with `gravity` and fading.
ParticleSystem& addBits(SceneObject& parent, const std::string& name, int count, ColorRange colors, FloatRange speed,
                        FloatRange size, float gravity, int sortingOrder = 30);

}  // namespace tb
