#pragma once
// Small one-shot effects several toys share, on top of the kit's particle
// burst: a ring of glints over something just made clean or whole, and a
// puff of bits (crumbs, droplets, shavings). Each plays when its object is
// shown, so hiding and showing it replays it; confetti is the kit's.
#include <string>

#include "engine/render/gradient.h"

namespace tb {

class ParticleSystem;
class SceneObject;

// The materials "effects-glint" (additive) and "effects-bit" (a soft round
// bit), made on first use.
void defineEffectAssets();

// Glints twinkling outwards over a disc of `radius` in the object's plane.
ParticleSystem& addGlints(SceneObject& parent, const std::string& name, float radius, int count, int sortingOrder = 41);

// `count` bits flung out at `speed` (world units per second), falling with
// `gravity` and fading.
ParticleSystem& addBits(SceneObject& parent, const std::string& name, int count, ColorRange colors, FloatRange speed,
                        FloatRange size, float gravity, int sortingOrder = 30);

}  // namespace tb
