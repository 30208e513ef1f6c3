/*
 * Reaches the host and the analytics sink through the scene's services, either of which may be
 * null, and decides at a game's start whether its input is blocked for a while.
 */
#include "common/host/game_host.h"

#include "engine/core/app_services.h"
#include "engine/core/behaviour.h"
#include "engine/core/scene.h"
#include "platform/analytics_log.h"

namespace tb {

GameHost* gameHost(const Scene& scene) { return scene.services().host; }

void logGameEvent(const Scene& scene, const std::string& name) {
    if (AnalyticsSink* analytics = scene.services().analytics) analytics->logEvent(name);
}

bool startInputBlock(Behaviour& game, const char* releaseMethod, BlockWhile rule, bool spendCredit) {
    GameHost* host = gameHost(game.scene());
    if (!host) return false;
    if (spendCredit) host->spendInterstitialCredit();
    // Read after the optional spend, so a credit of 1 that is spent here counts as 0 and blocks.
    // At -1, CreditZeroOrBelow blocks but CreditZero doesn't.
    const int credit = host->interstitialCredit();
    if (rule == BlockWhile::CreditZero ? credit != 0 : credit > 0) return false;
    game.invoke(releaseMethod, kStartBlockSeconds);
    return true;
}

}  // namespace tb
