#pragma once
// An engine module (physics, animation, rendering) that takes part in the
// frame. The scene calls each installed system at its points of the frame:
//
//   input -> start -> fixed steps [fixedUpdate, fixedStep(), routines waiting
//   for the step] -> pointer() -> start -> update -> delayed calls -> routines
//   -> animate() -> lateUpdate -> endOfFrame() -> destroys
namespace tb {

class Scene;

class SceneSystem {
public:
    virtual ~SceneSystem() = default;

    virtual void fixedStep(Scene&, float /*step*/) {}
    virtual void pointer(Scene&) {}
    virtual void animate(Scene&, float /*deltaTime*/) {}
    virtual void endOfFrame(Scene&) {}
};

}  // namespace tb
