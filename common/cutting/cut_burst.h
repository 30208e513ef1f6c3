#pragma once
// The little showers every cut gives: chips, crumbs, sparks, shreds. One
// particle system on a child of its own, either a single burst when it
// starts or, with a rate, a steady stream while it plays.
#include <string>

#include "engine/math/color.h"
#include "engine/render/gradient.h"
#include "engine/render/particle_system.h"

namespace tb {

class SceneObject;

struct BurstLook {
    std::string material = "additive";  // a material of the asset registry
    int count = 12;                     // particles of the one burst (0: none)
    float rate = 0.0f;                  // per second while playing; > 0 makes it a stream
    ParticleShape shape = ParticleShape::Sphere;
    float radius = 0.2f;
    float angle = 25.0f;                // a cone's opening, degrees
    FloatRange speed{1.0f, 3.0f};
    FloatRange lifetime{0.4f, 0.8f};
    FloatRange size{0.05f, 0.12f};
    ColorRange color{Color::white()};
    float gravity = 1.0f;
    float fadeTo = 0.0f;                // size at the end of a life, relative to its start
    int sortingOrder = 10;
};

// A child `name` of `parent` carrying the system, playing from the start.
ParticleSystem& addBurst(SceneObject& parent, const std::string& name, const BurstLook& look);

}  // namespace tb
