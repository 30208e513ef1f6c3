#pragma once
// The hard-mode countdown, on the object that carries it (hidden in easy
// mode, so it does not run). When it reaches zero the heap can no longer be
// touched and the time-out panel shows.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/ui/text.h"

namespace tb {

class Timer : public Behaviour {
public:
    inline static Handle<Timer> instance;

    float timeRemaining = 0.0f;   // seconds
    bool timerIsRunning = false;
    Handle<Text> timeText;
    Handle<SceneObject> timericon;

    static void reflect(Reflection<Timer>& r) {
        r.field("timeRemaining", &Timer::timeRemaining);
        r.field("timerIsRunning", &Timer::timerIsRunning);
        r.field("timeText", &Timer::timeText);
        r.field("timericon", &Timer::timericon);
    }

    void awake() override;
    void start() override;
    void update() override;
    // Restarts the countdown from `seconds`.
    void runFrom(float seconds);

private:
    void DisplayTime(float timeToDisplay);
    void timeRanOut();
};

}  // namespace tb
