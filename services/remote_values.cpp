/*
 * Keeps one source of remote values per scene, in a scene system made on first use. The source is
 * the table of defaults until setRemoteValues() replaces it; a source backed by the client asks
 * the client first and falls back to that table key by key. remoteValues() returns a reference
 * into the shared source, which a replacement may destroy, so callers should ask again rather than
 * store it.
 */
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

// An unknown key and a value stored under another type both give T{}. The timer is stored as the
// double 15.0, so asking for a double gives 15.0 and asking for a bool gives false.
template <class T>
T defaultValue(std::string_view key) {
    const RemoteConfigValues& defaults = remoteDefaults();
    auto it = defaults.find(key);
    if (it == defaults.end()) return T{};
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : T{};
}

class ClientRemoteValues : public RemoteValues {
public:
    explicit ClientRemoteValues(const RemoteConfigClient& client) : client_(client) {}
    bool getBool(std::string_view key) const override {
        return client_.hasValue(key) ? client_.getBool(key) : defaultValue<bool>(key);
    }
    double getDouble(std::string_view key) const override {
        return client_.hasValue(key) ? client_.getDouble(key) : defaultValue<double>(key);
    }
    std::string getString(std::string_view key) const override {
        return client_.hasValue(key) ? client_.getString(key) : defaultValue<std::string>(key);
    }

private:
    const RemoteConfigClient& client_;
};

}  // namespace

const RemoteConfigValues& remoteDefaults() {
    // Each value's type must match its getter: a timer stored as an int would miss in getDouble()
    // and read 0.
    static const RemoteConfigValues defaults{
        {remote_keys::kShowRewardedRandom, true},
        {remote_keys::kIsShowBanner, true},
        {remote_keys::kNextGameButtonTimer, 15.0},
        {remote_keys::kLockedGames, std::string("[10,20,30,40]")},
    };
    return defaults;
}

bool DefaultRemoteValues::getBool(std::string_view key) const { return defaultValue<bool>(key); }
double DefaultRemoteValues::getDouble(std::string_view key) const { return defaultValue<double>(key); }
std::string DefaultRemoteValues::getString(std::string_view key) const { return defaultValue<std::string>(key); }

std::shared_ptr<const RemoteValues> remoteValuesOf(const RemoteConfigClient& client) {
    return std::make_shared<ClientRemoteValues>(client);
}

const RemoteValues& remoteValues(Scene& scene) { return *system(scene).values; }

void setRemoteValues(Scene& scene, std::shared_ptr<const RemoteValues> values) {
    // Ignoring null keeps the pointer valid for the dereference in remoteValues().
    if (values) system(scene).values = std::move(values);
}

}  // namespace tb
