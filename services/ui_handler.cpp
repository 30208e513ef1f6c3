#include "services/ui_handler.h"

#include "engine/core/scene.h"
#include "services/app_services/app_services_platform.h"
#include "platform/log.h"
#include "services/remote_values.h"

namespace tb {

void UIHandler::reflect(Reflection<UIHandler>&) {}

void UIHandler::awake() {
    instance = this;
    setRemoteValues(scene(), remoteValuesOf(appServices(scene()).remoteConfig()));
}

void UIHandler::start() {
    appServices(scene()).checkAndFixDependencies([self = Handle<UIHandler>(this)](DependencyStatus status) {
        if (UIHandler* handler = self.get()) handler->dependenciesChecked(status);
    });
}

void UIHandler::dependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::available) return;  // the client's values stay the defaults
    RemoteConfigClient& client = appServices(scene()).remoteConfig();
    // A zero fetch time-out means the client's default time-out.
    client.setConfigSettings({std::chrono::milliseconds(0), std::chrono::milliseconds(0)}, [](bool succeeded) {
        if (succeeded) logInfo("Remote config settings configured successfully.");
        else logError("Failed to configure remote config settings.");
    });
    client.setDefaults(remoteDefaults());
    // Not waiting for the defaults; a zero cache expiration always asks the service.
    client.fetch(std::chrono::seconds(0), [self = Handle<UIHandler>(this)](FetchStatus) {
        if (UIHandler* handler = self.get()) handler->fetched();
    });
}

void UIHandler::fetched() {
    RemoteConfigClient& client = appServices(scene()).remoteConfig();
    if (client.lastFetchStatus() != FetchStatus::success) return;
    client.activate();  // nothing waits for the activation
}

}  // namespace tb
