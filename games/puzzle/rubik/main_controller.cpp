/*
 * Turns the three buttons into calls on the cube and reports each press to the analytics sink when
 * the scene has one. Starting runs the shuffle button's own handler, so a launch logs the same
 * event as a press.
 */
#include "games/puzzle/rubik/main_controller.h"

#include "engine/core/scene.h"
#include "engine/core/late_binding.h"
#include "platform/analytics_log.h"

namespace tb {

void MainController::awake() { instance = this; }

void MainController::start() {
    // The hub is reached by name: the game runs without it too.
    if (Component* hub = liveInstance(scene(), "QueloraManager"))
        if (int* counter = reflectedField<int>(*hub, "InterstitialCounter")) --*counter;
    OnUpsetButtonClick();
}

void MainController::OnUpsetButtonClick() {
    if (RubikCube* cube = rubikCube.get()) {
        cube->Upset(20);
        // The history goes after the shuffle, so nothing done up to here can be undone.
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
    if (AnalyticsSink* analytics = scene().services().analytics) analytics->logEvent(event);
}

}  // namespace tb
