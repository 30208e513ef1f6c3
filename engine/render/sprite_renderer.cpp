/*
 * Registers a sprite renderer with the scene's RenderWorld while it is enabled, and works out
 * where its sprite lies in the world. The corners come from the sprite's size and pivot put
 * through the object's matrix, and the bounds grow from those corners. Switching frames only
 * replaces the shared sprite pointer, which the geometry reads on each call, so nothing cached
 * needs refreshing.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/scene.h"
#include "engine/render/internal/render_world.h"

namespace tb {

void SpriteRenderer::reflect(Reflection<SpriteRenderer>& r) {
    r.property<SpriteRenderer, bool>(
        "enabled", [](const SpriteRenderer& s) { return s.enabled(); },
        [](SpriteRenderer& s, bool on) { s.setEnabled(on); });
    r.field("color", &SpriteRenderer::color);
    r.field("flipX", &SpriteRenderer::flipX);
    r.field("flipY", &SpriteRenderer::flipY);
    r.field("sortingOrder", &SpriteRenderer::sortingOrder);
    r.property<SpriteRenderer, std::string>(
        "sprite", [](const SpriteRenderer& s) { return s.sprite ? s.sprite->name : std::string(); });
    r.property<SpriteRenderer, Vec2>("size", &SpriteRenderer::size);
    r.property<SpriteRenderer, int>("frame", &SpriteRenderer::frame, &SpriteRenderer::setFrame);
}

// Compares pointers, not contents: with frames a, b, a, setFrame(2) is followed by frame()
// returning 0, the first match.
int SpriteRenderer::frame() const {
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (frames[i] == sprite) return static_cast<int>(i);
    return -1;
}

void SpriteRenderer::setFrame(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < frames.size()) sprite = frames[static_cast<std::size_t>(index)];
}

std::array<Vec3, 4> SpriteRenderer::worldCorners() const {
    const Vec2 s = size();
    const Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    // The pivot becomes the local origin: a 2 by 1 sprite with pivot (0.5, 0) spans x -1..1 and y
    // 0..1.
    const float x0 = -pivot.x * s.x, x1 = (1.0f - pivot.x) * s.x;
    const float y0 = -pivot.y * s.y, y1 = (1.0f - pivot.y) * s.y;
    const Mat4 m = transform().localToWorldMatrix();
    return {transformPoint(m, {x0, y0, 0}), transformPoint(m, {x1, y0, 0}), transformPoint(m, {x1, y1, 0}),
            transformPoint(m, {x0, y1, 0})};
}

Bounds SpriteRenderer::worldBounds() const {
    const auto c = worldCorners();
    // Starting at a corner keeps the world origin out of the box.
    Bounds b{c[0], {}};
    for (const Vec3& p : c) b.encapsulate(p);
    return b;
}

void SpriteRenderer::onEnable() { renderWorld(scene()).add(*this); }

void SpriteRenderer::onDisable() {
    if (auto* world = scene().findSystem<RenderWorld>()) world->remove(*this);
}

std::shared_ptr<Material> SpriteRenderer::makeDefaultMaterial() const {
    return defaultUnlitTransparentMaterial("Sprites-Default");
}

}  // namespace tb
