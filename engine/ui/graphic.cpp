/*
 * Supplies the behaviour graphics share: a quad is built from local corners and carried to screen
 * pixels by the draw's matrix, while pointer hits fall back on the rectangle.
 */
#include "engine/ui/graphic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace tb {

Vec2 GraphicDraw::toScreen(Vec2 local) const { return toVec2(transformPoint(localToScreen, toVec3(local))); }

OverlayQuad GraphicDraw::quad(const std::array<Vec2, 4>& local, const std::array<Vec2, 4>& uv, Color color,
                              const Texture* texture) const {
    OverlayQuad q;
    for (std::size_t i = 0; i < 4; ++i) q.corners[i] = toScreen(local[i]);
    q.uv = uv;
    q.color = color;
    // Fades only the quad's copy, so the group alpha never builds up in the graphic's own colour.
    q.color.a *= alpha;
    q.texture = texture;
    q.clip = clip;
    return q;
}

void Graphic::reflect(Reflection<Graphic>& r) {
    r.field("color", &Graphic::color);
    r.field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform& Graphic::rectTransform() const { return RectTransform::of(object()); }

// Claims nothing, so a subclass must establish coverage itself before answering true.
bool Graphic::covers(const GraphicDraw&, const Rect&) { return false; }

bool Graphic::hitTest(Vec2 screen) const { return rectTransform().containsScreenPoint(screen); }

}  // namespace tb
