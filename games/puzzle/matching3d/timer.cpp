/*
 * Counts the hard-mode time down each frame and writes it to the label. start() sets 240 s, so a
 * runFrom() made before it is overwritten. When the time is used up, timeRanOut() locks the heap,
 * hides the clock and shows the time-out panel.
 */
#include "games/puzzle/matching3d/timer.h"

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "games/puzzle/matching3d/d3_matching_game_manager.h"
#include "games/puzzle/matching3d/rules/match_levels.h"
#include "platform/log.h"

namespace tb {

void Timer::awake() {
    instance = this;
    timerIsRunning = true;
}

void Timer::start() { timeRemaining = 240.0f; }

void Timer::runFrom(float seconds) {
    timeRemaining = seconds;
    timerIsRunning = true;
    DisplayTime(timeRemaining);
}

void Timer::update() {
    D3MatchingGameManager* manager = D3MatchingGameManager::instance.get();
    // No manager counts as not complete.
    if ((manager && manager->complete) || !timerIsRunning) return;
    if (timeRemaining > 0.0f) {
        // May end below zero; clockText clamps that, and the next update takes the other branch.
        timeRemaining -= deltaTime();
        DisplayTime(timeRemaining);
    } else {
        timeRanOut();
    }
}

void Timer::DisplayTime(float timeToDisplay) {
    if (Text* label = timeText.get()) label->text = matching3d::clockText(timeToDisplay);
}

void Timer::timeRanOut() {
    setActive(timericon, false);
    if (Text* label = timeText.get()) label->object().setActive(false);
    D3MatchingGameManager* manager = D3MatchingGameManager::instance.get();
    if (manager) {
        if (SceneObject* heap = manager->obj.get())
            for (const auto& toy : heap->children()) toy->setLayer(layers::kIgnoreRaycast);
    }
    logInfo("Time has run out!");
    if (manager) {
        setActive(manager->failpanel, true);
        setActive(manager->howtoplay, false);
        manager->gameon = false;
    }
    timeRemaining = 0.0f;
    // Without this timeRanOut would run again on every update.
    timerIsRunning = false;
}

}  // namespace tb
