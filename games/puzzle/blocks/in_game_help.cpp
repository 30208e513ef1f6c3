/*
 * Shows and hides the overlay held by GameController, keeps GamePlay's isHelpOnScreen in step with
 * it, and on dismissal stores the setting that makes CheckForHelp pass over the help in later
 * games.
 */
#include "games/puzzle/blocks/in_game_help.h"

#include "engine/core/scene.h"
#include "games/puzzle/blocks/game_controller.h"
#include "games/puzzle/blocks/game_play.h"
#include "platform/settings_store.h"

namespace tb {
namespace {

void showHelpPanel(bool shown) {
    if (GameController* controller = GameController::Instance.get())
        if (SceneObject* panel = controller->classichelppanel.get()) panel->setActive(shown);
}

}  // namespace

void InGameHelp::reflect(Reflection<InGameHelp>& r) {
    r.method("ShowBasicHelp", &InGameHelp::ShowBasicHelp);
    r.method("StopHelp", &InGameHelp::StopHelp);
}

void InGameHelp::ShowBasicHelp() {
    showHelpPanel(true);
    if (GamePlay* play = object().get<GamePlay>()) play->isHelpOnScreen = true;
}

void InGameHelp::StopHelp() {
    showHelpPanel(false);
    if (SettingsStore* settings = scene().services().settings) settings->setInt("isBasicHelpShown", 1);
    // While this is false, onPointerPress no longer calls StopHelp on each shape picked up.
    if (GamePlay* play = object().get<GamePlay>()) play->isHelpOnScreen = false;
}

}  // namespace tb
