/*
 * Fills an empty sprite renderer from the asset registry when enabled; a renderer that already has
 * a sprite keeps it.
 */
#include "games/puzzle/photospin/sprite_by_name.h"

#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"

namespace tb {

void SpriteByName::onEnable() {
    SpriteRenderer* renderer = object().get<SpriteRenderer>();
    if (renderer && !renderer->sprite && !spriteName.empty()) renderer->sprite = assets().sprite(spriteName);
}

}  // namespace tb
