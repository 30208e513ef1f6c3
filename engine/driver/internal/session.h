#pragma once
// Internal to the driver module: the state its commands share, and the
// registration of each group of commands.
#include <array>

#include "engine/core/scene.h"
#include "engine/driver/driver.h"

namespace tb::driver {

struct Session {
    DriverHost host;
    // Fingers a touch command put down and no later one lifted, so that tap
    // and swipe pick another one even before a frame reports them.
    std::array<bool, Input::kMaxFingers> heldFingers{};

    // The scene (internalError when the app lent none).
    Scene& scene() const;
    ReflectContext context() const { return ReflectContext{host.scene}; }
    // Advances whole frames. An exception out of game code stops the run and
    // becomes internalError; the scene goes on from where it stopped.
    void stepFrames(int frames);
    // {"frame", "time"} of the scene's clock.
    Json clockReply() const;
};

void addTimeCommands(Driver& driver, Session& session);    // step, wait
void addInputCommands(Driver& driver, Session& session);   // touch, tap, swipe, key, tilt
void addObjectCommands(Driver& driver, Session& session);  // find, tree, get, set, call, click
void addDeviceCommands(Driver& driver, Session& session);  // settings, events, network, world, platform, screenshot

}  // namespace tb::driver
