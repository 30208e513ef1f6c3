/*
 * Passes the button presses to the cube and logs an event for each. The log is written even when
 * the cube handle is empty.
 */
#include "games/puzzle/rubik/main_controller.h"

#include "common/host/game_host.h"
#include "engine/core/scene.h"

namespace tb {

void MainController::awake() { instance = this; }

void MainController::start() {
    if (GameHost* host = gameHost(scene())) host->spendInterstitialCredit();
    OnUpsetButtonClick();
}

void MainController::OnUpsetButtonClick() {
    if (RubikCube* cube = rubikCube.get()) {
        cube->Upset(20);
        // Comes after the shuffle, so Undo cannot replay moves made before it on the new
        // arrangement.
        cube->ClearUndoHistory();
    }
    log("grubikcube_btn_shuffle");
}

void MainController::OnUndoButtonClick() {
    if (RubikCube* cube = rubikCube.get()) cube->Undo();
    log("grubikcube_btn_undo");
}

void MainController::OnResetButtonClick() {
    if (RubikCube* cube = rubikCube.get()) cube->ResetPosition();
    log("grubikcube_btn_reset");
}

void MainController::log(const char* event) {
    logGameEvent(scene(), event);
}

}  // namespace tb
