#pragma once
// The app-services platform of a scene: its dependency check and the remote
// configuration client. It takes part in the frame as a scene system and
// runs every answer (its own and the client's) on the main loop at the end
// of a frame, never inside the call that asked.
//
//   appServices(scene).checkAndFixDependencies([](DependencyStatus status) {...});
//   appServices(scene).remoteConfig().fetch(...);
#include <functional>
#include <memory>
#include <string>

#include "engine/core/scene_system.h"
#include "services/app_services/main_thread_queue.h"
#include "services/app_services/remote_config_client.h"

namespace tb {

enum class DependencyStatus { available, unavailable };

// How the platform behaves for a run (the app's --services file, tests).
struct AppServicesConfig {
    bool available = true;                // what the dependency check answers
    double dependencyCheckSeconds = 0.0;  // how long the check takes
    std::string remoteConfigUrl;          // empty: every fetch fails
};

class AppServicesPlatform : public SceneSystem {
public:
    AppServicesPlatform(Scene& scene, AppServicesConfig config);

    // Applies to the requests made from now on.
    void configure(AppServicesConfig config);

    void checkAndFixDependencies(std::function<void(DependencyStatus)> done);
    RemoteConfigClient& remoteConfig() { return *remoteConfig_; }
    const AppServicesConfig& config() const { return config_; }

    void endOfFrame(Scene& scene) override;

private:
    Scene& scene_;
    AppServicesConfig config_;
    // Declared before the client: the client's worker posts here until the
    // client's destructor has joined it.
    MainThreadQueue queue_;
    std::unique_ptr<RemoteConfigClient> remoteConfig_;
};

// The scene's platform; installs one with the default config when absent.
AppServicesPlatform& appServices(Scene& scene);
// Installs the platform with this config, or reconfigures the installed one's
// behaviour for later requests (URL included).
AppServicesPlatform& installAppServices(Scene& scene, AppServicesConfig config);

}  // namespace tb
