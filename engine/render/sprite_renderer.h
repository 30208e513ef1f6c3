#pragma once
// Draws a sprite in its object's XY plane at the transform, sized by the
// sprite's pixels per unit, blended over what is behind it. Sprites that
// follow each other in drawing order and share a texture and state draw in
// one call.
#include <array>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/render_component.h"
#include "engine/render/sprite.h"

namespace tb {

class SpriteRenderer : public RenderComponent {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> s) : sprite(std::move(s)) {}

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // Pictures an animation (or game code) switches between by index.
    std::vector<std::shared_ptr<Sprite>> frames;

    static void reflect(Reflection<SpriteRenderer>& r);

    // The index in `frames` of the sprite shown, or -1.
    int frame() const;
    // Shows frames[index]; an index outside the list changes nothing.
    void setFrame(int index);

    // Size in world units before the transform's scale.
    Vec2 size() const { return sprite ? sprite->worldSize() : Vec2{}; }
    // World corners: bottom-left, bottom-right, top-right, top-left.
    std::array<Vec3, 4> worldCorners() const;
    Bounds worldBounds() const;

    void onEnable() override;
    void onDisable() override;

protected:
    std::shared_ptr<Material> makeDefaultMaterial() const override;
};

}  // namespace tb
