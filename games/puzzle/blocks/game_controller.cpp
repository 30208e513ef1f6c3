/*
 * Each restart throws the live panel away and spawns a fresh one from the template, so a new game
 * needs no fields reset by hand. The running score lives in the settings store under
 * "coinBalance". GamePlay zeroes it when its panel wakes and reads it back in showScores, which
 * SetLevelScore calls after adding points.
 */
#include "games/puzzle/blocks/game_controller.h"

#include "engine/core/scene.h"
#include "games/puzzle/blocks/game_play.h"
#include "platform/settings_store.h"

namespace tb {

void GameController::reflect(Reflection<GameController>& r) {
    r.field("mainCanvas", &GameController::mainCanvas);
    r.field("gameplay", &GameController::gameplay);
    r.field("gameplaypanel", &GameController::gameplaypanel);
    r.field("classichelppanel", &GameController::classichelppanel);
    r.method("restartbtn", &GameController::restartbtn);
    r.method("SetLevelScore", &GameController::SetLevelScore);
    r.method("LoadGamePlayFromModeSelection", &GameController::LoadGamePlayFromModeSelection);
    r.method("OnClassicButtonPressed", &GameController::OnClassicButtonPressed);
}

void GameController::awake() {
    Instance = this;
    scene().clock().setTimeScale(1.0f);
    restartbtn();
}

void GameController::restartbtn() {
    if (SceneObject* old = gameplaypanel.get()) {
        old->setActive(false);  // gone from view and touch now; destroyed at the end of the frame
        scene().destroy(*old);
    }
    gameplaypanel = nullptr;
    SceneObject* canvas = mainCanvas.get();
    // Without a canvas or a template, the old panel is gone by now and nothing replaces it.
    if (!canvas || !gameplay) return;
    SceneObject& panel = scene().spawn(gameplay, *canvas);
    panel.setSiblingIndex(1);
    gameplaypanel = panel;
}

void GameController::SetLevelScore(int score) {
    if (SettingsStore* settings = scene().services().settings) {
        const int coins = settings->getInt("coinBalance") + score;
        settings->setInt("coinBalance", coins);
        // With 90 stored and a score of 20, coins is 110, which replaces a best of 100.
        if (coins >= settings->getInt("BestScore")) settings->setInt("BestScore", coins);
    }
    if (GamePlay* play = GamePlay::Instance.get()) play->showScores();
}

}  // namespace tb
