/*
 * Copies a look onto a particle system made by the shared burst helper, choosing between a single
 * burst and a looping stream by whether the rate is above zero.
 */
#include "common/cutting/cut_burst.h"

#include "common/kit/particles.h"
#include "engine/core/scene_object.h"

namespace tb {

ParticleSystem& addBurst(SceneObject& parent, const std::string& name, const BurstLook& look) {
    const bool stream = look.rate > 0.0f;
    ParticleSystem& particles =
        addParticleBurst(parent, name, look.material, look.count, look.sortingOrder, stream ? 1.0f : 0.2f);
    particles.looping = stream;
    particles.rateOverTime = look.rate;
    // A look without a burst, such as a pure stream, must drop the one the helper may have set up.
    if (look.count <= 0) particles.bursts.clear();
    particles.shape = look.shape;
    particles.radius = look.radius;
    particles.angle = look.angle;
    particles.startSpeed = look.speed;
    particles.startLifetime = look.lifetime;
    particles.startSize = look.size;
    particles.startColor = look.color;
    particles.gravityModifier = look.gravity;
    // Particles already thrown stay on their own path when the parent moves or turns.
    particles.simulationSpace = SimulationSpace::World;
    particles.sizeOverLifetime = Curve::linear(1.0f, look.fadeTo);
    return particles;
}

}  // namespace tb
