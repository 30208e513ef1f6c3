/*
 * Builds a sprite that covers a whole texture and shares ownership of it.
 */
#include "engine/render/sprite.h"

namespace tb {

std::shared_ptr<Sprite> Sprite::fromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    // Name and size are read before the move below empties the pointer; a null texture leaves both
    // at their defaults.
    if (texture) {
        sprite->name = texture->name;
        sprite->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    }
    sprite->texture = std::move(texture);
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    return sprite;
}

}  // namespace tb
