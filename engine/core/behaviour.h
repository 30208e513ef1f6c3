#pragma once
// A behaviour is a component with hooks the scene calls:
//   awake       once, when its object is first active in the hierarchy
//   onEnable    on every activation (object active and behaviour enabled)
//   start       once, just before its first update (or fixed update)
//   fixedUpdate every fixed step; update, lateUpdate every frame
//   onDisable   when deactivated or disabled; onDestroy when destroyed
// plus contact hooks (called by the physics modules) and pointer hooks on
// the object's collider. Hooks run only while the behaviour is enabled and
// its object active, except awake and onDestroy.
//
// Delayed calls address reflected methods by name; they keep running while
// the object is inactive or the behaviour disabled, and die with the
// behaviour. Routines stop when the object is deactivated or destroyed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace tb {

class Collision;
class Collider;
class Collision2D;
class Collider2D;
class Input;
class Clock;
struct AppServices;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter2D(const Collision2D&) {}
    virtual void onCollisionStay2D(const Collision2D&) {}
    virtual void onCollisionExit2D(const Collision2D&) {}
    virtual void onTriggerEnter2D(Collider2D&) {}
    virtual void onTriggerStay2D(Collider2D&) {}
    virtual void onTriggerExit2D(Collider2D&) {}

    // Pointer on this object's collider (the primary touch or the mouse).
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}

    // Calls the reflected no-argument method `method` after `delay` seconds
    // of scaled time. Scheduling a name again adds another call. An unknown
    // name is refused with a warning.
    void invoke(const std::string& method, float delay);
    // Then again every `rate` seconds until cancelled.
    void invokeRepeating(const std::string& method, float delay, float rate);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;
    bool isInvoking() const;

    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    // Shortcuts to the scene's clock, input and services.
    float time() const;
    float deltaTime() const;
    Input& input() const;
    const AppServices& services() const;

protected:
    Behaviour() = default;

private:
    friend class Scene;
    friend class SceneObject;
    friend class DelayedCalls;

    // Per method name: the calls pending and the cancel epoch (a call made
    // in an older epoch was cancelled).
    struct PendingName {
        std::string name;
        const MethodInfo* method = nullptr;
        std::uint32_t epoch = 0;
        int pending = 0;
    };
    PendingName& pendingName(std::string_view method);
    const PendingName* findPendingName(std::string_view method) const;

    std::vector<PendingName> pendingNames_;
    std::size_t sceneIndex_ = 0;   // slot in the scene's update list
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;    // onEnable ran without a matching onDisable
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace tb
