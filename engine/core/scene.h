#pragma once
// The scene: the object tree, the clock, input, world settings and services, and the frame that drives every behaviour.
//
// One frame (Scene::frame):
//   1. input
//   2. start pass        start() of behaviours that became enabled and active
//   3. fixed steps       0..n of them: fixedUpdate, systems' fixedStep
//                        (physics and contact hooks), routines waiting for
//                        the step
//   4. pointer           systems' pointer hooks
//   5. start pass
//   6. update
//   7. delayed calls     due ones, by due time then scheduling order;
//                        then delayed destroys that came due
//   8. routines
//   9. animate           systems (tweens, animation)
//  10. lateUpdate
//  11. end of frame      systems; then destroys
//
// start, update, lateUpdate and fixedUpdate go to behaviours in the order
// they were added to the scene. The start pass runs behaviours in the order
// they became eligible (enabled on an active object for the first time).
// A behaviour gets its per-frame hooks only after its start ran.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/app_services.h"
#include "engine/core/behaviour.h"
#include "engine/core/clock.h"
#include "engine/core/delayed_calls.h"
#include "engine/core/environment.h"
#include "engine/core/handle.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen.h"
#include "engine/core/scene_system.h"
#include "engine/core/template.h"
#include "engine/input/input.h"

namespace tb {

class Scene {
public:
    Scene();
    // Destroys every object, with onDisable and onDestroy hooks.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // ---- objects ----
    // A new active object under `parent` (nullptr: top level).
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // Builds a copy of the template named "<template>(Clone)" at a world
    // position and rotation. Its awake/onEnable hooks run before spawn
    // returns, in hierarchy order (also those of templates spawned while it
    // was being built).
    SceneObject& spawn(const Template& tmpl, Vec3 position = {}, Quat rotation = {}, SceneObject* parent = nullptr);
    SceneObject& spawn(const Template& tmpl, SceneObject& parent) {
        return spawn(tmpl, parent.transform().position(), parent.transform().rotation(), &parent);
    }
    // Takes effect at the end of the frame (or after `delay` seconds of
    // scaled time). Destroying an object destroys its children.
    void destroy(SceneObject& object, float delay = 0.0f);
    // Removes one component (not the transform) at the end of the frame.
    void destroy(Component& component, float delay = 0.0f);

    // Top-level objects in order.
    const std::vector<std::unique_ptr<SceneObject>>& roots() const;
    SceneObject& root() { return *root_; }

    // ---- finding ----
    // An object by path from the top ("Canvas/MenuPanel/Start"), inactive ones too.
    SceneObject* findPath(std::string_view path) const;
    // An active object by name, or by path when the name holds a '/'.
    SceneObject* find(std::string_view name) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    // The first component of a registered class, in hierarchy order, on
    // active or inactive objects.
    Component* findComponent(std::string_view typeName) const;
    template <class T>
    T* findFirst(bool includeInactive = false) const {
        for (const auto& top : roots())
            if (T* found = top->getInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    // ---- the frame ----
    // Advances one frame by `unscaledDelta` seconds of wall (or simulated) time.
    void frame(float unscaledDelta);
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Input& input() { return input_; }
    Environment& environment() { return environment_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    AppServices& services() { return services_; }
    const AppServices& services() const { return services_; }

    // Systems are called in the order they were added.
    template <class T>
    T& addSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* findSystem() const {
        for (const auto& s : systems_)
            if (auto* match = dynamic_cast<T*>(s.get())) return match;
        return nullptr;
    }

    // ---- used by behaviours ----
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    RoutineRunner& routines() { return routines_; }
    // Behaviours in the update list (live ones).
    std::size_t behaviourCount() const { return liveBehaviours_; }
    // Counts the objects moved to another parent so far, so that modules
    // that cache who belongs to whom (a collider to its body) know to look again.
    std::uint64_t hierarchyRevision() const { return hierarchyRevision_; }

private:
    friend class SceneObject;
    friend class Behaviour;

    void registerBehaviour(Behaviour& b);
    void unregisterBehaviour(Behaviour& b);
    void activate(Behaviour& b);
    void enable(Behaviour& b);
    void disable(Behaviour& b);
    void objectsActivated(const std::vector<SceneObject*>& objects);
    void objectsDeactivated(const std::vector<SceneObject*>& objects);
    bool deferringActivation() const { return spawnDepth_ > 0; }
    void runStartPass();
    void runDelayedDestroys();
    void processDestroys();
    void destroyNow(SceneObject& object);
    void destroyNow(Component& component);
    void compactBehaviours();
    template <class Hook>
    void forEachRunning(Hook hook);
    // By index: a hook may install another system (found or made on first
    // use), which then takes part from this very pass on.
    template <class Hook>
    void forEachSystem(Hook hook) {
        for (std::size_t i = 0; i < systems_.size(); ++i) hook(*systems_[i]);
    }

    Clock clock_;
    Input input_;
    Environment environment_;
    Screen screen_;
    AppServices services_;
    DelayedCalls delayedCalls_;
    RoutineRunner routines_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;

    std::unique_ptr<SceneObject> root_;
    std::vector<Behaviour*> behaviours_;   // update order; nullptr for removed ones
    std::size_t liveBehaviours_ = 0;
    std::vector<Handle<Behaviour>> startQueue_;
    struct TimedDestroy {
        double due;
        ObjectId target;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<ObjectId> pendingDestroys_;
    std::vector<ObjectId> deferredActivation_;
    int spawnDepth_ = 0;
    std::int64_t fixedStepCount_ = 0;
    std::uint64_t hierarchyRevision_ = 0;
    bool tearingDown_ = false;
};

}  // namespace tb
