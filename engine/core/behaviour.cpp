/*
 * Forwards a behaviour's requests to the scene that owns the clock, routines and delayed calls,
 * keeping only its enabled flag and a record per method name here. DelayedCalls shares those
 * records: scheduling raises a pending count, cancelling bumps an epoch that makes queued entries
 * stale. Everything goes through scene(), so the behaviour must be attached to an object first.
 */
#include "engine/core/behaviour.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "platform/log.h"

namespace tb {

// Queued delayed calls need no removal here, because DelayedCalls::run looks up each target by id
// and skips those that are gone.
Behaviour::~Behaviour() {
    Scene& s = scene();
    s.routines().stopAll(*this);
    s.unregisterBehaviour(*this);
}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object().activeInHierarchy()) return;
    Scene& s = scene();
    if (!enabled)
        s.disable(*this);
    else if (s.deferringActivation())
        s.deferredActivation_.push_back(id());
    else
        s.activate(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && object().activeInHierarchy(); }

Behaviour::PendingName& Behaviour::pendingName(std::string_view method) {
    for (PendingName& p : pendingNames_)
        if (p.name == method) return p;
    // Queue entries store the index of this record, so records may be appended but never erased or
    // reordered. Appending can move them, which invalidates references returned earlier.
    pendingNames_.push_back({std::string(method), typeInfo().method(method), 0, 0});
    return pendingNames_.back();
}

const Behaviour::PendingName* Behaviour::findPendingName(std::string_view method) const {
    for (const PendingName& p : pendingNames_)
        if (p.name == method) return &p;
    return nullptr;
}

void Behaviour::invoke(const std::string& method, float delay) { invokeRepeating(method, delay, 0.0f); }

void Behaviour::invokeRepeating(const std::string& method, float delay, float rate) {
    const MethodInfo* m = pendingName(method).method;
    if (!m || m->arity != 0)
        throw UnknownMethodName("invoke: " + typeName() + " has no method " + method + " without arguments");
    Scene& s = scene();
    // A negative delay counts as zero: at time 10, a delay of -1 is due at 10. A rate of 0 makes
    // the call run once.
    s.delayedCalls().schedule(*this, method, s.clock().timeAsDouble() + std::max(0.0f, delay),
                              std::max(0.0f, rate));
}

void Behaviour::cancelInvoke(std::string_view method) {
    // The lookup keeps cancel() from adding a record for a name never scheduled.
    if (findPendingName(method)) scene().delayedCalls().cancel(*this, method);
}

void Behaviour::cancelInvoke() { scene().delayedCalls().cancelAll(*this); }

bool Behaviour::isInvoking(std::string_view method) const {
    const PendingName* p = findPendingName(method);
    // A repeating call stays pending until cancelled; a single call is already uncounted while it
    // runs.
    return p && p->pending > 0;
}

bool Behaviour::isInvoking() const {
    return std::any_of(pendingNames_.begin(), pendingNames_.end(), [](const PendingName& p) { return p.pending > 0; });
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    // Only the object's state matters, so a disabled behaviour can still start routines.
    if (!object().activeInHierarchy()) {
        logWarning("startRoutine: " + object().name() + " is inactive; the routine does not run");
        return {};
    }
    return scene().routines().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineHandle handle) { scene().routines().stop(handle); }
void Behaviour::stopAllRoutines() { scene().routines().stopAll(*this); }

float Behaviour::time() const { return scene().clock().time(); }
float Behaviour::deltaTime() const { return scene().clock().deltaTime(); }
Input& Behaviour::input() const { return scene().input(); }
const AppServices& Behaviour::services() const { return scene().services(); }

}  // namespace tb
