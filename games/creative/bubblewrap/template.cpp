/*
 * Builds the bubble wrap scene in code and wires it to PopupManager: camera, background and
 * backing, the sheets of bubbles, the confetti, and the interface with its count, buttons and
 * reward. The assets are defined first, because the builders look sprites up by name as they go.
 * The manager's lists are filled in design order, so position i means the same design in sheets,
 * pictures and highlights. The scene starts out showing design 0, which is also the one
 * PopupManager::start() selects.
 */
#include "games/creative/bubblewrap/template.h"

#include <string>

#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/kit/sprite_child.h"
#include "common/kit/volume_button.h"
#include "common/kit/win_panel.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"
#include "games/creative/bubblewrap/bubble_wrap_assets.h"
#include "games/creative/bubblewrap/popup_manager.h"
#include "games/creative/bubblewrap/poptouch.h"

namespace tb {
namespace {

// Six rows of 9 and six of 8 make 102 bubbles, ten more than the 92 pops that finish a sheet, so a
// sheet counts as done with ten still whole.
constexpr int kRows = 12;
constexpr int kWideRow = 9;      // bubbles in the even rows; odd rows hold one fewer
constexpr float kColumnStep = 0.76f;
// Bubble pictures are 0.74 units across, so a sheet covers 8 * 0.76 + 0.74 = 6.82 by 11 * 0.68 +
// 0.74 = 8.22 units and fits on the 7.2 by 9 backing. Redo that sum before changing rows or steps.
constexpr float kRowStep = 0.68f;
// Used for both the sheets and the backing, which keeps the bubbles centred on the card.
constexpr float kSheetY = -0.1f;
// Neighbours on a sheet are at least 0.76 apart, more than two radii (0.72), so their colliders
// don't overlap and a point hits one bubble at most.
constexpr float kBubbleRadius = 0.36f;
constexpr float kButtonSize = 150.0f;
constexpr float kButtonGap = 26.0f;


// One design's sheet: rows of bubbles offset like real bubble wrap.
SceneObject& addSheet(SceneObject& sheets, int design) {
    const std::string d = std::to_string(design);
    SceneObject& sheet = sheets.addChild("Sheet " + d);
    sheet.transform().setLocalPosition({0.0f, kSheetY, 0.0f});
    int number = 0;
    for (int row = 0; row < kRows; ++row) {
        const int count = row % 2 == 0 ? kWideRow : kWideRow - 1;
        // Row 0 lies at 5.5 * 0.68 = 3.74 and row 11 at -3.74, so the sheet is centred on its own
        // origin.
        const float y = (static_cast<float>(kRows - 1) * 0.5f - static_cast<float>(row)) * kRowStep;
        for (int column = 0; column < count; ++column) {
            // Centring a row by its own count makes the offset: a row of 9 starts at -3.04 and a
            // row of 8 at -2.66, half a column step further in.
            const float x = (static_cast<float>(column) - static_cast<float>(count - 1) * 0.5f) * kColumnStep;
            SceneObject& bubble = sheet.addChild("Bubble " + std::to_string(number));
            bubble.setTag("pop");
            bubble.transform().setLocalPosition({x, y, 0.0f});
            bubble.add<SpriteRenderer>(assets().sprite("bubblewrap-whole-" + d));
            bubble.add<CircleCollider2D>(kBubbleRadius);
            // The number picks both sound and pitch: bubbles 0 to 3 get 0.95, 1.04, 1.01 and 0.98,
            // then the pattern repeats, so neighbours in a row sound different.
            addSound(bubble, "bubblewrap-pop-" + std::to_string(number % kBubbleWrapSoundCount),
                     {.pitch = 0.95f + 0.03f * static_cast<float>((number * 7) % 4)});
            ++number;
        }
    }
    // Matches the design that start() shows first; afterwards showDesign() switches the sheets.
    sheet.setActive(design == 0);
    return sheet;
}

SceneObject& addConfetti(SceneObject& root) {
    SceneObject& object = addConfettiBurst(root, "Confetti", {.at = {0.0f, 7.0f, -1.0f}}).object();
    // Hidden until PopupManager switches it on for a finished sheet.
    object.setActive(false);
    return object;
}

// The count at the top, the design buttons with their highlights at the bottom, the reward in the middle.
void addInterface(SceneObject& root, PopupManager& manager) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    addVolumeButton(canvasObject);

    // The count sits in the top bar's free stretch between the back button
    // and the middle, clear of the next-game button and its caption.
    SceneObject& plate = canvasObject.addChild("CounterPlate");
    ui::place(plate, {0.0f, 1.0f}, {0.0f, 1.0f}, {320.0f, -110.0f}, {240.0f, 120.0f});
    ui::roundedImage(plate, Color{1, 1, 1, 0.85f}).raycastTarget = false;
    Text& count = ui::label(plate, "Counter", "0", 72, Color{0.25f, 0.35f, 0.60f, 1}, TextAnchor::MiddleCenter, true);
    manager.counter = count;

    SceneObject& buttons = canvasObject.addChild("Designs");
    // 5 * 150 + 4 * 26 = 854. The button centres below run from 75 to 779 in steps of 176, so the
    // last button ends at the row's right edge.
    const float rowWidth = kBubbleWrapDesignCount * kButtonSize + (kBubbleWrapDesignCount - 1) * kButtonGap;
    ui::place(buttons, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 130.0f}, {rowWidth, kButtonSize});
    for (int i = 0; i < kBubbleWrapDesignCount; ++i) {
        SceneObject& button = buttons.addChild(std::string("Design ") + bubbleWrapDesignName(i));
        ui::place(button, {0.0f, 0.5f}, {0.0f, 0.5f}, {kButtonSize * 0.5f + i * (kButtonSize + kButtonGap), 0.0f},
                  {kButtonSize, kButtonSize});
        Image& face = ui::assetImage(button, "bubblewrap-button-" + std::to_string(i));
        SceneObject& highlight = ui::fill(button, "Selected");
        // The highlight covers the button, so as a raycast target it would take the press meant
        // for the face below.
        ui::assetImage(highlight, "bubblewrap-selected").raycastTarget = false;
        // start() leaves the highlights alone, so the first button has to be lit here.
        highlight.setActive(i == 0);
        manager.selected.push_back(&highlight);
        Button& press = button.add<Button>();
        press.targetGraphic = face;
        // Bound by name with the design's index as argument; the string must match the method
        // registered in PopupManager::reflect().
        press.onClick.addBinding(manager, "selectionbutton", i);
    }

    // PopupManager hides this panel through the handle in start() and shows it when a sheet is
    // finished.
    manager.image = &addWinPanel(canvasObject, "Reward",
                                 {.title = "All popped!", .badge = "bubblewrap-reward", .titleColor = Color{0.12f, 0.22f, 0.50f, 1.0f}});
}

}  // namespace

Template bubbleWrapTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineBubbleWrapAssets();
        Camera::addOrthographicMain(root, Color{0.70f, 0.84f, 1.0f, 1});

        // Sorting orders -20 and -10 keep the background behind the backing. showDesign() replaces
        // this first picture when the design changes.
        SpriteRenderer& bg = addSpriteChild(root, "Background", "bubblewrap-bg-0", {0.0f, 0.0f, 4.0f}, -20);
        SpriteRenderer& rink = addSpriteChild(root, "Backing", "bubblewrap-sheet", {0.0f, kSheetY, 2.0f}, -10);

        PopupManager& manager = root.add<PopupManager>();
        root.add<poptouch>();
        manager.rink = rink;
        manager.bg = bg;
        SceneObject& sheets = root.addChild("Sheets");
        for (int i = 0; i < kBubbleWrapDesignCount; ++i) {
            const std::string d = std::to_string(i);
            manager.shapes.push_back(&addSheet(sheets, i));
            manager.unpopeds.push_back(assets().sprite("bubblewrap-whole-" + d));
            manager.bgs.push_back(assets().sprite("bubblewrap-bg-" + d));
            // This choice must stay in step with PopupManager::poppedPictures(), which maps 0 to
            // poped, 1 to poped2 and so on.
            std::vector<std::shared_ptr<Sprite>>& popped =
                i == 0 ? manager.poped : i == 1 ? manager.poped2 : i == 2 ? manager.poped3 : i == 3 ? manager.poped4 : manager.poped5;
            popped = {assets().sprite("bubblewrap-popped-" + d + "-0"), assets().sprite("bubblewrap-popped-" + d + "-1")};
        }
        // unpoped is still null at this point; start() fills it from unpopeds, and until then
        // onEnable() skips laying the sheet out.
        manager.popsscreen = manager.shapes.front();
        manager.confetti = &addConfetti(root);
        addInterface(root, manager);
    });
}

}  // namespace tb
