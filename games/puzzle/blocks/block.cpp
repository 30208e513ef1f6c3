/*
 * Keeps a cell's logical state and its picture in step. All picture changes go through show, while
 * isFilled and blockID change only in SetBlockImage and ClearBlock, so a preview never makes a
 * cell count as filled.
 */
#include "games/puzzle/blocks/block.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"

namespace tb {

void Block::reflect(Reflection<Block>& r) {
    r.field("rowID", &Block::rowID);
    r.field("columnID", &Block::columnID);
    r.field("isFilled", &Block::isFilled);
    r.field("blockImage", &Block::blockImage);
    r.field("blockID", &Block::blockID);
    r.field("explosion", &Block::explosion);
    r.method("StopHighlighting", &Block::StopHighlighting);
    r.method("ClearBlock", &Block::ClearBlock);
}

void Block::show(std::shared_ptr<Sprite> sprite, Color color) {
    Image* image = blockImage.get();
    // A missing image skips only the drawing; callers still update the cell's state.
    if (!image) return;
    image->sprite = std::move(sprite);
    image->color = color;
}

void Block::SetHighlightImage(std::shared_ptr<Sprite> sprite) { show(std::move(sprite), {1, 1, 1, 0.5f}); }

void Block::StopHighlighting() { show(nullptr, {1, 1, 1, 0}); }

void Block::SetBlockImage(std::shared_ptr<Sprite> sprite, std::int32_t _blockID) {
    show(std::move(sprite), {1, 1, 1, 1});
    blockID = _blockID;
    isFilled = true;
}

void Block::ClearBlock(std::int32_t _explosionID) {
    if (!explosion.empty()) {
        const auto last = static_cast<std::int32_t>(explosion.size()) - 1;
        // With three effects, 7 plays effect 2 and -1 plays effect 0. The empty check above keeps
        // the upper bound from falling below the lower one.
        const Template& effect = explosion[static_cast<std::size_t>(std::clamp(_explosionID, 0, last))];
        if (effect) {
            SceneObject& copy = scene().spawn(effect, object());
            copy.transform().setLocalPosition({});
            copy.transform().setLocalScale({75.0f, 75.0f, 1.25f});
        }
    }
    // Drops any scale left on the image, so the next picture starts at normal size.
    if (Image* image = blockImage.get()) image->object().transform().setLocalScale({1, 1, 1});
    show(nullptr, {0, 0, 0, 0});
    blockID = -1;
    isFilled = false;
}

}  // namespace tb
