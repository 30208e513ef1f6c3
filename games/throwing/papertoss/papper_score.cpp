#include "games/throwing/papertoss/papper_score.h"

#include "games/throwing/papertoss/throw_papper.h"

namespace tb {

void PapperScore::PushedResetButton() {
    ThrowPapper* game = ThrowPapper::instance.get();
    const int basket = game ? game->basketnum : 0;
    if (basket >= 0 && basket < static_cast<int>(paperdetectArea.size()))
        if (PapperDetector* detector = paperdetectArea[static_cast<std::size_t>(basket)].get()) detector->score = 0;
    // The game's own count starts over too, so the next catch shows 1.
    if (game) game->scores = 0;
    tempScore = 0;
    if (Text* label = textScore.get()) label->text = "0";
}

}  // namespace tb
