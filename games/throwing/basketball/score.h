#pragma once
// The score label, following the goal count within a frame, and its reset
// button.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/ui/text.h"
#include "games/throwing/basketball/goal_area.h"

namespace tb {

class Score : public Behaviour {
public:
    Handle<GoalArea> goalArea;
    Handle<Text> textScore;
    int tempScore = 0;  // the value last shown

    static void reflect(Reflection<Score>& r) {
        r.field("goalArea", &Score::goalArea);
        r.field("textScore", &Score::textScore);
        r.field("tempScore", &Score::tempScore);
        r.method("PushedResetButton", &Score::PushedResetButton);
    }

    void update() override;
    void PushedResetButton();

private:
    void show(int value);
};

}  // namespace tb
