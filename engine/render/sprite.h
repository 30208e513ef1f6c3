#pragma once
// A sprite: a rectangle of a texture with a pivot and a pixels-per-unit
// scale. Sprites share their texture (several sprites of one atlas batch
// into one draw call).
#include <memory>
#include <string>

#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace tb {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;                    // in texture pixels (x, y from the bottom left)
    Vec2 pivot{0.5f, 0.5f};       // 0..1 within rect
    float pixelsPerUnit = 100.0f;
    // Nine-slice borders in pixels (left, bottom, right, top) for interface images.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> fromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f,
                                               Vec2 pivot = {0.5f, 0.5f});
    // Size in world units.
    Vec2 worldSize() const {
        return pixelsPerUnit > 0 ? Vec2{rect.width / pixelsPerUnit, rect.height / pixelsPerUnit} : Vec2{};
    }
};

}  // namespace tb
