/*
 * Shows a number by swapping sprites; setText and awake refresh at once, and lateUpdate catches
 * direct writes to text by comparing it with the string last drawn.
 */
#include "games/puzzle/slidingtiles/tile_label.h"

#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "games/puzzle/slidingtiles/sliding_tiles_assets.h"

namespace tb {

void TileLabel::setText(std::string value) {
    text = std::move(value);
    refresh();
}

void TileLabel::awake() { refresh(); }

void TileLabel::lateUpdate() {
    if (!drawnOnce_ || text != shown_) refresh();
}

void TileLabel::refresh() {
    SpriteRenderer* renderer = object().get<SpriteRenderer>();
    // Without a renderer drawnOnce_ stays false, so lateUpdate keeps trying.
    if (!renderer) return;
    renderer->sprite = slidingTilesNumberSprite(text);
    shown_ = text;
    drawnOnce_ = true;
}

}  // namespace tb
