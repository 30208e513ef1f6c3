/*
 * Builds the board's grid of cells under BoardContent. GenerateBoard() measures a throwaway cell,
 * derives the top-left starting point from that size, lays the optional panel down first and then
 * spawns the cells row by row. The blocks are appended to the play behaviour's blockGrid, which
 * must already have its Instance set, or the cells appear without being recorded there.
 */
#include "games/puzzle/blocks/game_board_generator.h"

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "games/puzzle/blocks/block.h"
#include "games/puzzle/blocks/game_play.h"

namespace tb {

void GameBoardGenerator::reflect(Reflection<GameBoardGenerator>& r) {
    r.field("TotalRows", &GameBoardGenerator::TotalRows);
    r.field("TotalColumns", &GameBoardGenerator::TotalColumns);
    r.field("blockSpace", &GameBoardGenerator::blockSpace);
    r.field("BoardContent", &GameBoardGenerator::BoardContent);
    r.field("emptyBlockTemplate", &GameBoardGenerator::emptyBlockTemplate);
    r.field("blockPanel", &GameBoardGenerator::blockPanel);
    r.field("startPosx", &GameBoardGenerator::startPosx);
    r.field("startPosy", &GameBoardGenerator::startPosy);
    r.field("blockWidth", &GameBoardGenerator::blockWidth);
    r.field("blockHeight", &GameBoardGenerator::blockHeight);
    r.field("cellIndex", &GameBoardGenerator::cellIndex);
    r.field("effectsLayer", &GameBoardGenerator::effectsLayer);
    r.method("GenerateBoard", &GameBoardGenerator::GenerateBoard);
}

void GameBoardGenerator::onEnable() { Instance = this; }

void GameBoardGenerator::GenerateBoard() {
    SceneObject* content = BoardContent.get();
    if (!content || !emptyBlockTemplate) return;
    Scene& s = scene();

    // The cell's size comes from the template's own layout size.
    SceneObject& probe = s.spawn(emptyBlockTemplate, *content);
    // Copied out before the probe is destroyed; the sizes and positions below all derive from it.
    const Vec2 cellSize = RectTransform::of(probe).sizeDelta;
    s.destroy(probe);
    probe.setActive(false);
    // Fractions are dropped, so the cells are laid out on whole units.
    const std::int32_t w = static_cast<std::int32_t>(cellSize.x);
    const std::int32_t h = static_cast<std::int32_t>(cellSize.y);
    blockWidth = w;
    blockHeight = h;
    // The start is half the distance between the first and last cell centres, which centres the
    // grid on the content. With 10 columns of 106 and a gap of 6, that is 112 * 9 / 2 = 504, so
    // columns run from -504 to 504. The same cell size and gap give held shapes a matching pitch.
    startPosx = -((w + blockSpace) * (TotalColumns - 1) / 2);
    // Positive because row 0 is the top row; later rows step downwards.
    startPosy = (h + blockSpace) * (TotalRows - 1) / 2;

    if (blockPanel) {
        // Spawned before the cells so that it comes earlier among the siblings and is drawn behind
        // them.
        SceneObject& panel = s.spawn(blockPanel, *content);
        panel.transform().setLocalScale({0.95f, 0.95f, 1.0f});
        RectTransform::of(panel).anchoredPosition = {};
    }

    GamePlay* play = GamePlay::Instance.get();
    for (std::int32_t r = 0; r < TotalRows; ++r) {
        std::vector<Handle<Block>> row;
        for (std::int32_t c = 0; c < TotalColumns; ++c) {
            SceneObject& cell = s.spawn(emptyBlockTemplate, *content);
            RectTransform& rect = RectTransform::of(cell);
            rect.sizeDelta = {static_cast<float>(w), static_cast<float>(h)};
            cell.transform().setLocalScale({1, 1, 1});
            // Puts the cell last, so sibling order follows row and column order.
            cell.setSiblingIndex(content->childCount() - 1);
            cell.setName("Block-" + std::to_string(r) + "-" + std::to_string(c));
            rect.anchoredPosition = {static_cast<float>(startPosx + c * (w + blockSpace)),
                                     static_cast<float>(startPosy - r * (h + blockSpace))};
            // The probe area reaches over half the gap on each side, so a
            // shape moved across the board never falls between two cells.
            if (auto* area = cell.get<BoxCollider2D>())
                area->size = {static_cast<float>(w + blockSpace), static_cast<float>(h + blockSpace)};
            Block* block = cell.get<Block>();
            // A cell without a Block stays on screen but is neither counted nor added to the grid,
            // which would shift the index of those after it.
            if (!block) continue;
            // The first child is taken as the cell's picture; a template without children leaves
            // blockImage as it was.
            if (cell.childCount() > 0) block->blockImage = cell.child(0).get<Image>();
            block->rowID = r;
            block->columnID = c;
            ++cellIndex;
            row.emplace_back(block);
        }
        // Row after row is appended, so in a grid that started empty the block at row r and column
        // c has index r * TotalColumns + c. Neither blockGrid nor cellIndex is reset here, so a
        // second call adds to both.
        if (play) play->blockGrid.insert(play->blockGrid.end(), row.begin(), row.end());
    }
}

}  // namespace tb
