#pragma once
// Internal to engine/ui: the walk over a canvas's tree in drawing order that
// drawing and pointer ray casts share, so both see the same graphics, the
// same clipping and the same canvas groups.
#include <cmath>
#include <optional>

#include "engine/core/scene_object.h"
#include "engine/math/mat4.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace tb::ui_walk {

struct State {
    Mat4 affine = Mat4::identity();  // visual-only scaling (pressed buttons), applied after the world
    float alpha = 1.0f;
    std::optional<Rect> clip;        // screen pixels
    bool raycasts = true;
};

inline Rect intersect(const Rect& a, const Rect& b) {
    const Vec2 lo = max(a.min(), b.min());
    const Vec2 hi = min(a.max(), b.max());
    return Rect::fromMinMax(lo, max(lo, hi));
}

inline PixelRect toPixels(const Rect& r) {
    const int x = static_cast<int>(std::floor(r.xMin()));
    const int y = static_cast<int>(std::floor(r.yMin()));
    return {x, y, static_cast<int>(std::ceil(r.xMax())) - x, static_cast<int>(std::ceil(r.yMax())) - y};
}

inline Mat4 scaleAbout(Vec2 centre, float s) {
    return translation(toVec3(centre)) * scaling({s, s, 1.0f}) * translation(toVec3(-centre));
}

// Where the graphic's local points land, given the walk's state.
inline GraphicDraw drawOf(const Graphic& g, const State& state, float referencePixelsPerUnit) {
    GraphicDraw d;
    d.localToScreen = state.affine * g.transform().localToWorldMatrix();
    d.alpha = state.alpha;
    if (state.clip) d.clip = toPixels(*state.clip);
    d.pixelScale = length(toVec2(transformDirection(d.localToScreen, {1.0f, 0.0f, 0.0f})));
    d.referencePixelsPerUnit = referencePixelsPerUnit;
    return d;
}

// Calls visit(Graphic&, const State&) for every enabled graphic on an active
// object, parents before children, siblings in order.
template <class Visit>
void walk(const SceneObject& object, State state, Visit& visit) {
    if (!object.activeInHierarchy()) return;
    for (const CanvasGroup* group : object.getAll<CanvasGroup>()) {
        if (!group->enabled()) continue;
        state.alpha *= clamp01(group->alpha);
        if (!group->blocksRaycasts) state.raycasts = false;
    }
    if (const RectTransform* rt = object.get<RectTransform>()) {
        if (rt->visualScale != 1.0f)
            state.affine = state.affine * scaleAbout(toVec2(rt->transform().position()), rt->visualScale);
        if (const RectMask2D* mask = object.get<RectMask2D>(); mask && mask->enabled()) {
            const auto corners = rt->worldCorners();
            Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
            for (Vec2 c : corners) {
                const Vec2 p = toVec2(transformPoint(state.affine, toVec3(c)));
                lo = min(lo, p);
                hi = max(hi, p);
            }
            const Rect box = Rect::fromMinMax(lo, hi);
            state.clip = state.clip ? intersect(*state.clip, box) : box;
            if (state.clip->width <= 0.0f || state.clip->height <= 0.0f) return;
        }
    }
    for (Graphic* g : object.getAll<Graphic>())
        if (g->enabled()) visit(*g, state);
    for (const auto& child : object.children()) walk(*child, state, visit);
}

}  // namespace tb::ui_walk
