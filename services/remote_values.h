#pragma once
// The remote configuration as the app reads it: typed values by key. Until
// the remote configuration client is made the scene's source (UIHandler does),
// the scene reads the defaults the app registers at start-up.
#include <memory>
#include <string>
#include <string_view>

#include "services/app_services/remote_config_client.h"

namespace tb {

class Scene;

namespace remote_keys {
inline constexpr const char* kShowRewardedRandom = "show_rewarded_random";  // bool, default true
inline constexpr const char* kIsShowBanner = "isshowbanner";                // bool, default true
inline constexpr const char* kNextGameButtonTimer = "gpnextgamebtntimer";   // seconds, default 15
inline constexpr const char* kLockedGames = "myIntArray";                   // JSON int array, default [10,20,30,40]
}  // namespace remote_keys

class RemoteValues {
public:
    virtual ~RemoteValues() = default;
    // A key the source does not know reads false, 0 or "".
    virtual bool getBool(std::string_view key) const = 0;
    virtual double getDouble(std::string_view key) const = 0;
    virtual std::string getString(std::string_view key) const = 0;
};

// The defaults the app registers with the client, one per key above.
const RemoteConfigValues& remoteDefaults();

// The registered defaults.
class DefaultRemoteValues : public RemoteValues {
public:
    bool getBool(std::string_view key) const override;
    double getDouble(std::string_view key) const override;
    std::string getString(std::string_view key) const override;
};

// The client's values; a key the client has no value for (nothing
// registered yet, or the app-services platform unavailable) reads the
// defaults above. The client must outlive the source.
std::shared_ptr<const RemoteValues> remoteValuesOf(const RemoteConfigClient& client);

// The scene's source of remote values (the defaults until one is set).
const RemoteValues& remoteValues(Scene& scene);
void setRemoteValues(Scene& scene, std::shared_ptr<const RemoteValues> values);

}  // namespace tb
