/*
 * Copies the goal area's count to a text label whenever update sees it differ from tempScore; a
 * reset zeroes count and label.
 */
#include "games/throwing/basketball/score.h"

#include <string>

namespace tb {

void Score::update() {
    const GoalArea* area = goalArea.get();
    if (area && area->score != tempScore) show(area->score);
}

void Score::PushedResetButton() {
    if (GoalArea* area = goalArea.get()) area->score = 0;
    show(0);
}

void Score::show(int value) {
    tempScore = value;
    if (Text* label = textScore.get()) label->text = std::to_string(value);
}

}  // namespace tb
