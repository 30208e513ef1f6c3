#include "hub/asset_warmer.h"

#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"
#include "hub/quelora_manager.h"

namespace tb {

void AssetWarmer::reflect(Reflection<AssetWarmer>& r) { r.field("offThread", &AssetWarmer::offThread); }

void AssetWarmer::start() {
    assets().runStartDefinitions();
    paused_ = gameRunning();
    assets().pauseWarming(paused_);
    offThread = assets().startWarming();
}

void AssetWarmer::update() {
    const bool running = gameRunning();
    if (offThread) {
        if (running != paused_) assets().pauseWarming(running);
        paused_ = running;
    } else if (!running) {
        assets().warmOne();
    }
}

void AssetWarmer::onDestroy() { assets().stopWarming(); }

bool AssetWarmer::gameRunning() const {
    const QueloraManager* hub = QueloraManager::instance;
    return hub != nullptr && hub->CurrentGame.get() != nullptr;
}

}  // namespace tb
