#pragma once
// The device and online services a scene's behaviours may use. The app (or a
// test) fills these in; any of them may be absent (nullptr).

namespace tb {

class SettingsStore;
class DeviceServices;
class AnalyticsSink;
class GameHost;

struct AppServices {
    SettingsStore* settings = nullptr;
    DeviceServices* device = nullptr;
    AnalyticsSink* analytics = nullptr;
    GameHost* host = nullptr;  // the app hosting the games (the hub)
};

}  // namespace tb
