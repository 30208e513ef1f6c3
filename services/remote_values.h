#pragma once
// The remote configuration as the app reads it: typed values by key. Until
// a configuration client is installed in a scene, the scene reads the
// defaults the app registers at start-up.
#include <memory>
#include <string>
#include <string_view>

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

// The registered defaults.
class DefaultRemoteValues : public RemoteValues {
public:
    bool getBool(std::string_view key) const override;
    double getDouble(std::string_view key) const override;
    std::string getString(std::string_view key) const override;
};

// The scene's source of remote values (the defaults until one is set).
const RemoteValues& remoteValues(Scene& scene);
void setRemoteValues(Scene& scene, std::shared_ptr<const RemoteValues> values);

}  // namespace tb
