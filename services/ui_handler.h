#pragma once
// Starts the app-services platform when it first runs: the dependency check,
// then (platform available) the remote configuration's settings, defaults,
// fetch and activation. From its creation on, the scene's remote values are
// the client's (services/remote_values.h), so whoever reads them gets what is
// active at that moment, or the registered defaults.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace tb {

enum class DependencyStatus;

class UIHandler : public Behaviour {
public:
    // The handler, set when it is created.
    inline static Handle<UIHandler> instance;

    static void reflect(Reflection<UIHandler>& r);

    void awake() override;
    void start() override;

private:
    void dependenciesChecked(DependencyStatus status);
    void fetched();
};

}  // namespace tb
