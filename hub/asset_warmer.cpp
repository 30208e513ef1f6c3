#include "hub/asset_warmer.h"

#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"
#include "hub/loader.h"
#include "hub/quelora_manager.h"

namespace tb {

void AssetWarmer::reflect(Reflection<AssetWarmer>& r) {
    r.field("offThread", &AssetWarmer::offThread);
    r.field("paused", &AssetWarmer::paused);
    r.field("iconsPainted", &AssetWarmer::iconsPainted);
}

void AssetWarmer::start() {
    assets().runStartDefinitions();
    paused = gameRunning();
    assets().pauseWarming(paused);
    offThread = assets().startWarming();
}

void AssetWarmer::update() {
    if (const bool running = gameRunning(); running != paused) {
        paused = running;
        assets().pauseWarming(paused);
    }
    // Without a worker an asset is made in the frame itself, so only under
    // the splash, where a slow frame costs nothing but a stutter of its ring.
    if (!offThread && !paused && splashShowing()) assets().warmOne();
    paintNextMenuIcon();
}

// A picture already made is only looked up: the frame stays light.
void AssetWarmer::paintNextMenuIcon() {
    const QueloraManager* hub = QueloraManager::instance;
    if (!hub || iconsPainted >= static_cast<int>(hub->gameicons.size()) || !menuIdle()) return;
    assets().texture(hub->gameicons[static_cast<std::size_t>(iconsPainted++)]);
}

// The menu is on screen, with nothing over it and no game running.
bool AssetWarmer::menuIdle() const {
    const QueloraManager& hub = *QueloraManager::instance;
    const auto shown = [](const Handle<SceneObject>& panel) { return panel && panel->activeInHierarchy(); };
    return shown(hub.MenuPanel) && !shown(hub.StartPanel) && !splashShowing() && !gameRunning();
}

void AssetWarmer::onDestroy() { assets().stopWarming(); }

bool AssetWarmer::splashShowing() const {
    const loader* splash = loader::instance;
    return splash != nullptr && splash->object().activeInHierarchy();
}

bool AssetWarmer::gameRunning() const {
    const QueloraManager* hub = QueloraManager::instance;
    return hub != nullptr && hub->CurrentGame.get() != nullptr;
}

}  // namespace tb
