#include "engine/render/internal/render_world.h"

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace tb {

void RenderWorld::animate(Scene& scene, float deltaTime) {
    // Copies: a simulation step may not change the lists, but be safe
    // against components that disable themselves in between.
    const std::vector<ParticleSystem*> systems = particles_;
    for (ParticleSystem* p : systems) p->simulate(deltaTime);
    const double now = scene.clock().timeAsDouble();
    const std::vector<TrailRenderer*> trails = trails_;
    for (TrailRenderer* t : trails) t->simulate(now);
}

std::vector<Camera*> RenderWorld::camerasByDepth() const {
    std::vector<Camera*> out = cameras_;
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

RenderWorld& renderWorld(Scene& scene) {
    if (auto* existing = scene.findSystem<RenderWorld>()) return *existing;
    return scene.addSystem(std::make_unique<RenderWorld>());
}

}  // namespace tb
