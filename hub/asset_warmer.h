#pragma once
// Makes every game's assets ahead of its first launch: from the first frame
// it runs the games' asset definitions, then lets the registry make them on
// its worker thread while the splash and the menu show, pausing while a game
// runs so the game has the device to itself. Without threads it makes one
// asset per frame of the splash instead, and the rest wait for their game.
#include "engine/core/behaviour.h"

namespace tb {

class AssetWarmer : public Behaviour {
public:
    bool offThread = false;   // the registry's worker makes the assets
    bool paused = false;      // the worker waits while a game runs

    static void reflect(Reflection<AssetWarmer>& r);

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    bool gameRunning() const;
    bool splashShowing() const;
};

}  // namespace tb
