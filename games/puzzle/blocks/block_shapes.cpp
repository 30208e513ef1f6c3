/*
 * Turns small text drawings of shapes into spawnable templates and lists them with their weights.
 * blockPuzzleShapes() walks the table in designs(), and shapeTemplate() wraps each entry in a
 * builder that lays out a touch area with one child image per '#'. The position in the table
 * becomes the shape's key, stored both in the list entry and in the spawned ShapeInfo, so the
 * order of the table matters.
 */
#include "games/puzzle/blocks/block_shapes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/rect_transform.h"
#include "games/puzzle/blocks/blocks_assets.h"
#include "games/puzzle/blocks/shape_info.h"

namespace tb {
namespace {

struct ShapeDesign {
    std::string name;
    std::vector<std::string> rows;  // '#' a block, '.' none; the top row first
    int colour;
    int weight;
};

// Touch areas are at least this big (a single block stays easy to pick
// up) and at most this wide (neighbouring containers keep their own).
constexpr float kMinTouch = 330.0f;
constexpr float kMaxTouch = 560.0f;

Template shapeTemplate(const ShapeDesign& design, int shapeID) {
    // The design and key are captured by value, so the builder does not depend on the arguments
    // outliving this call.
    return Template("Shape " + design.name, [design, shapeID](SceneObject& root) {
        const int rows = static_cast<int>(design.rows.size());
        int columns = 0;
        // The longest row sets the width; a shorter row simply has no blocks at its right end.
        for (const std::string& r : design.rows) columns = std::max(columns, static_cast<int>(r.size()));
        const float pitch = static_cast<float>(kBlockCellSize + kBlockCellSpace);
        // The last cell has no gap after it: three columns span 3 * 112 - 6 = 330 units.
        const Vec2 extent{columns * pitch - kBlockCellSpace, rows * pitch - kBlockCellSpace};

        // One cell of margin is added before clamping. A single block gives 106 + 106 = 212 and is
        // raised to 330, three cells give 436 and stay, and five give 660 and are cut to 560.
        ui::place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                  {std::clamp(extent.x + kBlockCellSize, kMinTouch, kMaxTouch),
                   std::clamp(extent.y + kBlockCellSize, kMinTouch, kMaxTouch)});
        Image& touchArea = root.add<Image>();
        touchArea.color = Color::clear();  // only catches the finger
        root.add<ShapeInfo>().ShapeID = shapeID;

        // Fetched once, so the blocks of one spawned shape share a sprite. The call also registers
        // the assets if that has not happened yet.
        const std::shared_ptr<Sprite> picture = blockPicture(design.colour);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < static_cast<int>(design.rows[static_cast<std::size_t>(r)].size()); ++c) {
                if (design.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != '#') continue;
                SceneObject& block = root.addChild("Block-" + std::to_string(r) + "-" + std::to_string(c));
                // Places cell centres around the root's middle. Three columns land at x = -112, 0
                // and 112; rows are subtracted because the first row is the top one and y grows
                // upwards.
                ui::place(block, {0.5f, 0.5f}, {0.5f, 0.5f},
                          {-extent.x * 0.5f + kBlockCellSize * 0.5f + c * pitch,
                           extent.y * 0.5f - kBlockCellSize * 0.5f - r * pitch},
                          {kBlockCellSize, kBlockCellSize});
                Image& image = block.add<Image>(picture);
                // Touches must reach the root's touch area, not the single blocks.
                image.raycastTarget = false;
            }
    });
}

// Colours: 1 red, 2 orange, 3 yellow, 4 green, 5 cyan, 6 blue, 7 purple.
const std::vector<ShapeDesign>& designs() {
    // Built on the first call and kept. A new entry put anywhere but the end shifts the keys of
    // those after it. The weights add up to 40, so Square 2, with weight 3, takes 3 of every 40
    // entries.
    static const std::vector<ShapeDesign> all = {
        {"Dot", {"#"}, 3, 2},
        {"Line 2 Across", {"##"}, 2, 2},
        {"Line 2 Down", {"#", "#"}, 2, 2},
        {"Line 3 Across", {"###"}, 5, 2},
        {"Line 3 Down", {"#", "#", "#"}, 5, 2},
        {"Line 4 Across", {"####"}, 6, 2},
        {"Line 4 Down", {"#", "#", "#", "#"}, 6, 2},
        {"Line 5 Across", {"#####"}, 1, 1},
        {"Line 5 Down", {"#", "#", "#", "#", "#"}, 1, 1},
        {"Square 2", {"##", "##"}, 4, 3},
        {"Square 3", {"###", "###", "###"}, 7, 1},
        {"Corner Top Left", {"##", "#."}, 1, 1},
        {"Corner Top Right", {"##", ".#"}, 1, 1},
        {"Corner Bottom Left", {"#.", "##"}, 1, 1},
        {"Corner Bottom Right", {".#", "##"}, 1, 1},
        {"Big Corner Top Left", {"###", "#..", "#.."}, 5, 1},
        {"Big Corner Top Right", {"###", "..#", "..#"}, 5, 1},
        {"Big Corner Bottom Left", {"#..", "#..", "###"}, 5, 1},
        {"Big Corner Bottom Right", {"..#", "..#", "###"}, 5, 1},
        {"Tee Down", {"###", ".#."}, 7, 1},
        {"Tee Up", {".#.", "###"}, 7, 1},
        {"Tee Right", {"#.", "##", "#."}, 7, 1},
        {"Tee Left", {".#", "##", ".#"}, 7, 1},
        {"Zig Across", {"##.", ".##"}, 4, 1},
        {"Zag Across", {".##", "##."}, 4, 1},
        {"Zig Down", {".#", "##", "#."}, 4, 1},
        {"Zag Down", {"#.", "##", ".#"}, 4, 1},
        {"Ell Down", {"#.", "#.", "##"}, 2, 1},
        {"Ell Across", {"###", "#.."}, 2, 1},
        {"Jay Down", {".#", ".#", "##"}, 6, 1},
        {"Jay Across", {"#..", "###"}, 6, 1},
    };
    return all;
}

}  // namespace

ShapeBlockList blockPuzzleShapes() {
    ShapeBlockList list;
    int id = 0;
    for (const ShapeDesign& design : designs()) {
        // The keys run from 0 for Dot to 30 for Jay Across.
        list.ShapeBlocks.push_back({id, shapeTemplate(design, id), design.weight});
        ++id;
    }
    return list;
}

}  // namespace tb
