#include "common/cutting/cut_burst.h"

#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"

namespace tb {

ParticleSystem& addBurst(SceneObject& parent, const std::string& name, const BurstLook& look) {
    SceneObject& object = parent.addChild(name);
    ParticleSystem& particles = object.add<ParticleSystem>();
    const bool stream = look.rate > 0.0f;
    particles.looping = stream;
    particles.duration = stream ? 1.0f : 0.2f;
    particles.rateOverTime = look.rate;
    if (look.count > 0) particles.bursts = {{0.0f, look.count}};
    particles.shape = look.shape;
    particles.radius = look.radius;
    particles.angle = look.angle;
    particles.startSpeed = look.speed;
    particles.startLifetime = look.lifetime;
    particles.startSize = look.size;
    particles.startColor = look.color;
    particles.gravityModifier = look.gravity;
    particles.simulationSpace = SimulationSpace::World;
    particles.sizeOverLifetime = Curve::linear(1.0f, look.fadeTo);
    particles.sharedMaterial = assets().material(look.material);
    particles.sortingOrder = look.sortingOrder;
    return particles;
}

}  // namespace tb
