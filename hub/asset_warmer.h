#pragma once
// Makes every game's assets ahead of its first launch: from the first frame
// it runs the games' asset definitions, then lets the registry make them on
// its worker thread while the splash and the menu show, pausing while a game
// runs so the game has the device to itself. Without threads it makes one
// asset per frame of the splash instead, and the rest wait for their game.
//
// It also paints the menu's icons ahead of the pages that show them: one a
// frame while the menu is on screen and idle, so the first swipe to a page
// finds its twelve pictures made instead of painting them all in that frame.
#include "engine/core/behaviour.h"

namespace tb {

class AssetWarmer : public Behaviour {
public:
    bool offThread = false;   // the registry's worker makes the assets
    bool paused = false;      // the worker waits while a game runs
    int iconsPainted = 0;     // menu positions whose icon was looked at so far

    static void reflect(Reflection<AssetWarmer>& r);

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    bool gameRunning() const;
    bool splashShowing() const;
    bool menuIdle() const;
    void paintNextMenuIcon();
};

}  // namespace tb
