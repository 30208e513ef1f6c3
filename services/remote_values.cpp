#include "services/remote_values.h"

#include "engine/core/scene.h"
#include "engine/core/scene_system.h"

namespace tb {
namespace {

// Holds the scene's source of remote values.
class RemoteValuesSystem : public SceneSystem {
public:
    std::shared_ptr<const RemoteValues> values = std::make_shared<DefaultRemoteValues>();
};

RemoteValuesSystem& system(Scene& scene) {
    if (auto* existing = scene.findSystem<RemoteValuesSystem>()) return *existing;
    return scene.addSystem(std::make_unique<RemoteValuesSystem>());
}

}  // namespace

bool DefaultRemoteValues::getBool(std::string_view key) const {
    return key == remote_keys::kShowRewardedRandom || key == remote_keys::kIsShowBanner;
}

double DefaultRemoteValues::getDouble(std::string_view key) const {
    return key == remote_keys::kNextGameButtonTimer ? 15.0 : 0.0;
}

std::string DefaultRemoteValues::getString(std::string_view key) const {
    return key == remote_keys::kLockedGames ? "[10,20,30,40]" : "";
}

const RemoteValues& remoteValues(Scene& scene) { return *system(scene).values; }

void setRemoteValues(Scene& scene, std::shared_ptr<const RemoteValues> values) {
    if (values) system(scene).values = std::move(values);
}

}  // namespace tb
