/*
 * Lays out a grid of picture buttons in one pass, working out each position from the item's index.
 * The grid is sized for full rows first, then every button is placed from its top left corner,
 * bound to the game's method and, if asked, given a highlight child. Later moves of the highlight
 * are left to the caller, through the collected handles.
 */
#include "common/hud/item_buttons.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"

namespace tb {

std::vector<SceneObject*> addItemButtons(SceneObject& canvas, const std::string& name, Behaviour& game,
                                         const std::string& method, const ItemButtons& look,
                                         std::vector<Handle<SceneObject>>* highlights) {
    std::vector<SceneObject*> buttons;
    // At least 1, because the row count and the positions divide by it.
    const int perRow = std::max(1, look.perRow);
    // Rounds up: 7 items at 5 per row give (7 + 4) / 5 = 2 rows.
    const int rows = (look.count + perRow - 1) / perRow;
    const float width = perRow * look.size.x + (perRow - 1) * look.gap;
    // With no items there are 0 rows, and the clamp keeps the gap term from making the height
    // negative.
    const float height = rows * look.size.y + std::max(0, rows - 1) * look.gap;
    SceneObject& grid = canvas.addChild(name);
    ui::place(grid, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, look.bottom}, {width, height});
    for (int i = 0; i < look.count; ++i) {
        const int row = i / perRow, column = i % perRow;
        // A short last row sits in the middle.
        const int inRow = std::min(perRow, look.count - row * perRow);
        // Half the width of the missing buttons: 2 items in a row of 5, with size 130 and gap 20,
        // start 3 * 150 / 2 = 225 further right. Full rows get 0.
        const float indent = (perRow - inRow) * (look.size.x + look.gap) * 0.5f;
        SceneObject& button = grid.addChild(look.name + " " + std::to_string(i + 1));
        ui::place(button, {0.0f, 1.0f}, {0.0f, 1.0f},
                  {indent + look.size.x * 0.5f + column * (look.size.x + look.gap),
                   -look.size.y * 0.5f - row * (look.size.y + look.gap)},
                  look.size);
        Button& press = button.add<Button>();
        press.targetGraphic = ui::assetImage(button, look.picture ? look.picture(i) : "");
        // The method receives the index from 0, while the object's name counts from 1.
        press.onClick.addBinding(game, method, i);
        if (!look.highlight.empty()) {
            SceneObject& chosen = ui::fill(button, "Selected");
            // The highlight stretches with its button, so this is the total extra width and
            // height, not a size of its own.
            chosen.get<RectTransform>()->sizeDelta = {look.highlightMargin, look.highlightMargin};
            // The highlight lies over the button and would otherwise take its touches.
            ui::assetImage(chosen, look.highlight).raycastTarget = false;
            chosen.setActive(i == 0);
            if (highlights) highlights->push_back(&chosen);
        }
        buttons.push_back(&button);
    }
    return buttons;
}

}  // namespace tb
