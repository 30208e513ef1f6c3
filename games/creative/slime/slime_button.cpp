/*
 * Applies one slime kind when its button is pressed: the controller takes the tint and spring
 * time, then the sheet takes the springiness, texture and a reset to the tint.
 */
#include "games/creative/slime/slime_button.h"

#include <string>

#include "common/host/game_host.h"
#include "engine/core/scene.h"

namespace tb {

void slimeButton::ButtonFunction() {
    const Color color = jellyInfoInstance.color();
    SlimeManager* controller = Slimemanagerref.get();
    if (controller) {
        controller->startingColor = color;
        controller->pressTime = jellyInfoInstance.waittime;
    }
    if (ScreenManager* sheet = controller ? controller->slimeScreenInstance.get() : nullptr) {
        sheet->ScalerQuatityforDistance = jellyInfoInstance.scalarQuatity;
        sheet->speedDamping = jellyInfoInstance.speedDamping;
        sheet->ChangeMaterial();
        // An index outside the texture list skips only the texture change.
        if (number >= 0 && number < static_cast<int>(sheet->minetextures.size()))
            sheet->ChangeTexture(sheet->minetextures[static_cast<std::size_t>(number)]);
        sheet->Reset(color);
    }
    // Logged even without a controller; number 0 gives "slime1".
    logGameEvent(scene(), "slime" + std::to_string(number + 1));
}

}  // namespace tb
