/*
 * Builds the play panel and its pieces as templates, whose lambdas lay out the objects when an
 * instance is made. The panel's lambda adds the behaviours first, then passes them to helpers that
 * create the visible parts and store handles to them in the behaviours' fields. The behaviours sit
 * on the panel object itself, which is how GamePlay finds the generator, the spawner and the help
 * through object().get. Cells and break effects are templates nested inside: the generator holds
 * the cell template, and each cell holds one effect template per colour.
 */
#include "games/puzzle/blocks/play_panel_template.h"

#include <string>

#include "common/kit/popup_card.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/puzzle/blocks/block.h"
#include "games/puzzle/blocks/block_break_effect.h"
#include "games/puzzle/blocks/block_shape_spawner.h"
#include "games/puzzle/blocks/block_shapes.h"
#include "games/puzzle/blocks/blocks_assets.h"
#include "games/puzzle/blocks/game_board_generator.h"
#include "games/puzzle/blocks/game_play.h"
#include "games/puzzle/blocks/game_play_ui.h"
#include "games/puzzle/blocks/in_game_help.h"

namespace tb {
namespace {

// Rows and columns alike; addBoard writes it over the generator's own defaults.
constexpr int kBoardSize = 8;
constexpr float kBoardPanelSize = 980.0f;  // drawn at 0.95
constexpr float kBoardY = 60.0f;           // the board's centre above the screen's
constexpr float kShapesY = -660.0f;
// Used both as the distance between container centres and as their width, so the three sit edge to
// edge: 3 * 340 = 1020, inside the 1040 of the tray.
constexpr float kContainerPitch = 340.0f;
const Color kGold{1.0f, 0.84f, 0.35f, 1.0f};
const Color kAccent{0.55f, 0.36f, 0.95f, 1.0f};

// Adds a purely decorative image. Its raycast target is switched off so that it does not catch
// presses meant for a shape or a button.
Image& picture(SceneObject& object, const std::string& asset, Color tint = Color::white()) {
    Image& image = ui::assetImage(object, asset, tint);
    image.raycastTarget = false;
    return image;
}

Template boardPanelTemplate() {
    return Template("Board Panel", [](SceneObject& root) {
        ui::place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {kBoardPanelSize, kBoardPanelSize});
        Image& image = root.add<Image>();
        image.spriteAsset = "blocks-board";
        image.type = ImageType::Sliced;
        image.raycastTarget = false;
    });
}

// Creates the labels that GamePlay::showScores writes to and hands them over as handles. The "0"
// texts stand only until the first call of showScores.
void addScores(SceneObject& panel, GamePlay& play) {
    SceneObject& header = panel.addChild("Header");
    ui::place(header, {0, 1}, {1, 1}, {0.0f, -330.0f}, {0.0f, 200.0f});

    SceneObject& best = header.addChild("Best");
    ui::place(best, {0.5f, 1}, {0.5f, 1}, {0.0f, -30.0f}, {420.0f, 64.0f});
    SceneObject& crown = best.addChild("Crown");
    ui::place(crown, {0, 0.5f}, {0, 0.5f}, {40.0f, 0.0f}, {64.0f, 64.0f});
    picture(crown, "blocks-crown");
    Text& highScore = ui::label(best, "highScore", "0", 54, kGold, TextAnchor::MiddleLeft, true);
    ui::place(highScore.object(), {0, 0}, {1, 1}, {50.0f, 0.0f}, {-100.0f, 0.0f});
    play.highScore = highScore;

    Text& score = ui::label(header, "txtScore", "0", 120, Color::white(), TextAnchor::MiddleCenter, true);
    ui::place(score.object(), {0, 0}, {1, 0}, {0.0f, 70.0f}, {0.0f, 140.0f});
    play.txtScore = score;

    Button& restart = ui::button(header, "RestartButton", "", {1, 0.5f}, {-110.0f, 20.0f}, {130.0f, 130.0f}, kAccent);
    // Bound by name: "restartbtn" has to match the method registered in GamePlay::reflect.
    restart.onClick.addBinding(play, "restartbtn");
    SceneObject& icon = restart.object().addChild("Icon");
    ui::place(icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {84.0f, 84.0f});
    picture(icon, "blocks-restart");
}

// Fills in what GenerateBoard works from. GamePlay::awake reads the row and column counts and then
// calls GenerateBoard, so all of this has to be set before awake runs.
SceneObject& addBoard(SceneObject& panel, GameBoardGenerator& generator) {
    SceneObject& board = panel.addChild("BoardContent");
    ui::place(board, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, kBoardY}, {kBoardPanelSize, kBoardPanelSize});
    generator.TotalRows = kBoardSize;
    generator.TotalColumns = kBoardSize;
    generator.blockSpace = kBlockCellSpace;
    generator.BoardContent = board;
    generator.emptyBlockTemplate = blockCellTemplate();
    generator.blockPanel = boardPanelTemplate();
    return board;
}

void addContainers(SceneObject& panel, BlockShapeSpawner& spawner) {
    // The tray is a sibling of the shapes' parent and not its child. A press moves the touched
    // container to the last place among its siblings, and with the tray outside that row only
    // containers change places.
    SceneObject& tray = panel.addChild("Tray");
    ui::place(tray, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, kShapesY}, {1040.0f, 380.0f});
    Image& trayImage = tray.add<Image>();
    trayImage.spriteAsset = "blocks-tray";
    trayImage.type = ImageType::Sliced;
    trayImage.raycastTarget = false;

    SceneObject& shapes = panel.addChild("Shapes");
    ui::place(shapes, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, kShapesY}, {1040.0f, 380.0f});
    for (int i = 0; i < 3; ++i) {
        SceneObject& container = shapes.addChild("ShapeContainer" + std::to_string(i + 1));
        // Centres the row on the middle container: i = 0, 1, 2 give x = -340, 0, 340.
        ui::place(container, {0.5f, 0.5f}, {0.5f, 0.5f}, {(static_cast<float>(i) - 1.0f) * kContainerPitch, 0.0f},
                  {kContainerPitch, 360.0f});
        // The spawner's list keeps this left-to-right order even after a press has changed the
        // sibling order.
        spawner.ShapeContainers.emplace_back(container);
    }
    spawner.shapeBlockList = blockPuzzleShapes();
}

void addAlert(SceneObject& panel, GamePlayUI& ui) {
    // The dim layer also keeps fingers off the board.
    auto [alert, card] = addPopupCard(panel, "AlertWindow",
                                      {.size = {800.0f, 420.0f},
                                       .position = {0.0f, kBoardY},
                                       .dim = {0.02f, 0.02f, 0.08f, 0.6f},
                                       .card = {0.98f, 0.97f, 1.0f, 1.0f}});
    Text& title = ui::label(card, "Title", "No more moves!", 72, {0.30f, 0.18f, 0.62f, 1.0f}, TextAnchor::MiddleCenter,
                            true);
    ui::place(title.object(), {0, 0.5f}, {1, 0.5f}, {0.0f, 60.0f}, {-60.0f, 120.0f});
    Text& subtitle = ui::label(card, "Subtitle", "A new game starts now", 46, {0.45f, 0.43f, 0.62f, 1.0f});
    ui::place(subtitle.object(), {0, 0.5f}, {1, 0.5f}, {0.0f, -70.0f}, {-60.0f, 80.0f});
    // ShowRescueScreen reaches the window through this handle to show and hide it.
    ui.alertWindow = alert;
}

void addSounds(SceneObject& panel, GamePlay& play) {
    Assets& a = assets();
    play.asource = addSound(panel, "");  // plays the clips below one-shot
    play.blockSelectSound = a.sound("blocks-select");
    play.blockPlaceSound = a.sound("blocks-place");
    play.blockNotPlacedSound = a.sound("blocks-miss");
    // The four clips stand for one, two, three, and four or more lines broken at once;
    // BreakAllCompletedLines picks among them with lineBreakSound.
    play.lineClear1 = a.sound("blocks-line-1");
    play.lineClear2 = a.sound("blocks-line-2");
    play.lineClear3 = a.sound("blocks-line-3");
    play.lineClear4 = a.sound("blocks-line-4");
}

}  // namespace

// The colour is captured by value because the lambda runs when an effect is created, after this
// function has returned. Colours count from 1.
Template blockBreakTemplate(int colour) {
    return Template("Block Break " + std::to_string(colour), [colour](SceneObject& root) {
        // Laid out in units of the cell the effect is scaled up to.
        ui::place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1.0f, 1.0f});
        BlockBreakEffect& effect = root.add<BlockBreakEffect>();
        const Color tint = blockColour(colour);

        SceneObject& ring = root.addChild("Ring");
        // Sizes are fractions of a cell: on a cell 100 wide, the ring measures 130 and the flash
        // 140, so both reach past its edges.
        ui::place(ring, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1.3f, 1.3f});
        effect.ring = picture(ring, "ring", lerp(tint, Color::white(), 0.5f));
        SceneObject& flash = root.addChild("Flash");
        ui::place(flash, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1.4f, 1.4f});
        effect.flash = picture(flash, "blocks-shard", lerp(tint, Color::white(), 0.7f));
        for (int i = 0; i < 8; ++i) {
            SceneObject& shard = root.addChild("Shard" + std::to_string(i + 1));
            // Size alternates every second shard while the lighter tint comes every third, so the
            // two patterns do not line up: shards 1 and 7 are large and light, shard 4 is small
            // and light.
            const float size = i % 2 == 0 ? 0.34f : 0.24f;
            ui::place(shard, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {size, size});
            effect.shards.emplace_back(&picture(shard, "blocks-shard", i % 3 == 0 ? lerp(tint, Color::white(), 0.4f) : tint));
        }
    });
}

Template blockCellTemplate() {
    return Template("Cell", [](SceneObject& root) {
        // Called here as well as in the panel's template, so a cell created on its own has its
        // pictures defined. It runs for every cell built and must therefore bear being repeated.
        defineBlockPuzzleAssets();
        // GamePlay::onDrag probes this layer only; on another layer the cell could not be found
        // under a dragged shape.
        root.setLayer(layers::kUI);
        ui::place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {kBlockCellSize, kBlockCellSize});
        picture(root, "blocks-cell").preserveAspect = false;
        // The probe area is as large as the cell and does not reach into the gap between cells.
        // When the anchor is over a gap, the probe misses and the preview goes out until the next
        // cell.
        root.add<BoxCollider2D>(Vec2{kBlockCellSize, kBlockCellSize});
        Block& block = root.add<Block>();
        // Colour 1 lands at index 0, which matches GamePlay's currentID, the picture number less
        // one.
        for (int colour = 1; colour <= kBlockColourCount; ++colour) block.explosion.push_back(blockBreakTemplate(colour));
        Image& shown = ui::fill(root, "Image").add<Image>();
        // Fully transparent, so an empty cell shows the slot picture of its root.
        shown.color = {1, 1, 1, 0};
        shown.raycastTarget = false;
    });
}

// Child order is drawing order, with later children on top: board, containers, effects, then the
// notice. Break effects therefore pass over the cells and the waiting shapes, and the notice
// covers them all. Adding a part elsewhere in this sequence changes what it hides.
Template blockPuzzlePanelTemplate() {
    return Template("GamePlay", [](SceneObject& panel) {
        defineBlockPuzzleAssets();
        ui::place(panel, {0, 0}, {1, 1});
        GamePlay& play = panel.add<GamePlay>();
        GameBoardGenerator& generator = panel.add<GameBoardGenerator>();
        BlockShapeSpawner& spawner = panel.add<BlockShapeSpawner>();
        panel.add<InGameHelp>();
        GamePlayUI& alert = panel.add<GamePlayUI>();

        addScores(panel, play);
        addBoard(panel, generator);
        addContainers(panel, spawner);
        generator.effectsLayer = ui::fill(panel, "Effects");
        addAlert(panel, alert);
        addSounds(panel, play);
    });
}

}  // namespace tb
