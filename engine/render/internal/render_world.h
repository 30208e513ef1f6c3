#pragma once
// The scene's render system: it knows every enabled camera, light and drawn
// component (in the order they were enabled) and, in the animate phase of
// each frame, steps the particle systems and trails. It needs no graphics
// context: simulation and culling run headless.
#include <algorithm>
#include <vector>

#include "engine/core/scene_system.h"

namespace tb {

class Camera;
class Light;
class MeshRenderer;
class SpriteRenderer;
class LineRenderer;
class TrailRenderer;
class ParticleSystem;
class Scene;

class RenderWorld : public SceneSystem {
public:
    void animate(Scene& scene, float deltaTime) override;

    // Enabled cameras sorted by depth (ties: the order they were enabled).
    std::vector<Camera*> camerasByDepth() const;
    // The first enabled light, or nullptr.
    Light* mainLight() const { return lights_.empty() ? nullptr : lights_.front(); }

    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<MeshRenderer*>& meshRenderers() const { return meshes_; }
    const std::vector<SpriteRenderer*>& spriteRenderers() const { return sprites_; }
    const std::vector<LineRenderer*>& lineRenderers() const { return lines_; }
    const std::vector<TrailRenderer*>& trailRenderers() const { return trails_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }

    // Called by the components as they are enabled and disabled.
    template <class T>
    void add(T& item) {
        auto& list = listFor(static_cast<T*>(nullptr));
        if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
    }
    template <class T>
    void remove(T& item) {
        std::erase(listFor(static_cast<T*>(nullptr)), &item);
    }

private:
    std::vector<Camera*>& listFor(Camera*) { return cameras_; }
    std::vector<Light*>& listFor(Light*) { return lights_; }
    std::vector<MeshRenderer*>& listFor(MeshRenderer*) { return meshes_; }
    std::vector<SpriteRenderer*>& listFor(SpriteRenderer*) { return sprites_; }
    std::vector<LineRenderer*>& listFor(LineRenderer*) { return lines_; }
    std::vector<TrailRenderer*>& listFor(TrailRenderer*) { return trails_; }
    std::vector<ParticleSystem*>& listFor(ParticleSystem*) { return particles_; }

    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<MeshRenderer*> meshes_;
    std::vector<SpriteRenderer*> sprites_;
    std::vector<LineRenderer*> lines_;
    std::vector<TrailRenderer*> trails_;
    std::vector<ParticleSystem*> particles_;
};

// The scene's render world (made on first use).
RenderWorld& renderWorld(Scene& scene);

}  // namespace tb
