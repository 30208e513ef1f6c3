/*
 * Lays out, draws and hit-tests the interface tree below a root canvas. Enabling a root canvas
 * registers it with the scene's overlay layers and event system; a nested canvas stays
 * unregistered and leaves the work to the canvas above. Drawing and raycasting both update the
 * layout, then use the same tree walk, which hands each graphic over with its inherited alpha,
 * clip and raycast state. Drawing gathers the visible graphics first, so that it can skip those
 * hidden under a full-screen one before filling any quads.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/ui/internal/canvas_walk.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toast_overlay.h"

namespace tb {

void Canvas::reflect(Reflection<Canvas>& r) {
    r.field("sortingOrder", &Canvas::sortingOrder);
    r.field("referenceResolution", &Canvas::referenceResolution);
    r.field("screenMatchMode", &Canvas::screenMatchMode);
    r.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    r.field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
    r.property<Canvas, float>("scaleFactor", &Canvas::scaleFactor);
    r.property<Canvas, Vec2>("size", &Canvas::size);
    r.method("updateLayout", &Canvas::updateLayout);
}

float Canvas::scaleFactor() const {
    const Screen& screen = scene().screen();
    const float w = static_cast<float>(std::max(screen.width, 1));
    const float h = static_cast<float>(std::max(screen.height, 1));
    // A reference axis of zero or less gives scale 1 instead of a division by zero. For a
    // 1080x1920 reference on a 1080x2400 screen, sx is 1 and sy is 1.25: Expand gives 1, Shrink
    // 1.25.
    const float sx = referenceResolution.x > 0.0f ? w / referenceResolution.x : 1.0f;
    const float sy = referenceResolution.y > 0.0f ? h / referenceResolution.y : 1.0f;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(sx, sy);
        case ScreenMatchMode::Shrink: return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending logarithms makes opposite ratios cancel: 2 and 0.5 at an even blend give 1, where a
    // plain average would give 1.25.
    const float blend = lerp(std::log2(sx), std::log2(sy), clamp01(matchWidthOrHeight));
    return std::exp2(blend);
}

Vec2 Canvas::size() const {
    const Screen& screen = scene().screen();
    const float s = scaleFactor();
    return {static_cast<float>(std::max(screen.width, 1)) / s, static_cast<float>(std::max(screen.height, 1)) / s};
}

bool Canvas::isRootCanvas() const {
    // Looks only for the component, so a disabled Canvas above also makes this one nested.
    for (const SceneObject* o = object().parent(); o; o = o->parent())
        if (o->get<Canvas>()) return false;
    return true;
}

RectTransform& Canvas::rectTransform() const { return RectTransform::of(object()); }

void Canvas::updateLayout() {
    // Called for its effect, the result being dropped: the object has its RectTransform before the
    // layout starts.
    rectTransform();
    layoutTree(object());
}

Graphic* Canvas::raycast(Vec2 screen, bool layOut) {
    if (!isActiveAndEnabled() || !isRootCanvas()) return nullptr;
    if (layOut) updateLayout();
    Graphic* hit = nullptr;
    auto visit = [&](Graphic& g, const ui_walk::State& state) {
        if (!state.raycasts || !g.raycastTarget) return;
        if (state.clip && !state.clip->contains(screen)) return;
        // Later graphics draw on top, so each new hit replaces the previous one and the walk must
        // run to its end.
        if (g.hitTest(screen)) hit = &g;
    };
    ui_walk::walk(object(), {}, visit);
    return hit;
}

void Canvas::drawOverlay(OverlayList& out) {
    // Reset before the early return, so that a canvas which stops drawing does not go on reporting
    // a covered screen.
    coveredScreen_ = false;
    if (!isActiveAndEnabled() || !isRootCanvas()) return;
    updateLayout();
    struct Visible {
        Graphic* graphic;
        ui_walk::State state;
    };
    // Kept between frames so a frame allocates nothing once it has grown.
    thread_local std::vector<Visible> visible;
    visible.clear();
    auto gather = [&](Graphic& g, const ui_walk::State& state) {
        if (state.alpha <= 0.0f) return;
        // Wholly clipped away (a far page of a scroll view): not even populated.
        if (state.clip && !state.clip->overlaps(g.rectTransform().worldRect())) return;
        visible.push_back({&g, state});
    };
    ui_walk::walk(object(), {}, gather);
    const Screen& screen = scene().screen();
    const Rect screenRect{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    std::size_t first = 0;
    // Searches from the topmost graphic down and stops at the first that covers the screen;
    // without one, first stays 0 and everything is drawn.
    for (std::size_t i = visible.size(); i-- > 0;)
        if (visible[i].graphic->covers(ui_walk::drawOf(*visible[i].graphic, visible[i].state, referencePixelsPerUnit),
                                       screenRect)) {
            first = i;
            coveredScreen_ = true;
            break;
        }
    for (std::size_t i = first; i < visible.size(); ++i) {
        Graphic& g = *visible[i].graphic;
        const ui_walk::State& state = visible[i].state;
        // Marks where this graphic's quads begin, so the clip test below leaves alone those
        // already in the list.
        const std::size_t firstQuad = out.size();
        g.populate(out, ui_walk::drawOf(g, state, referencePixelsPerUnit));
        if (!state.clip) continue;
        // Quads wholly outside the clip never reach the renderer.
        auto outside = [&](const OverlayQuad& q) {
            // The test uses the box around the four corners, so a rotated quad may be kept
            // although it misses the clip.
            Vec2 lo = q.corners[0], hi = q.corners[0];
            for (Vec2 c : q.corners) {
                lo = min(lo, c);
                hi = max(hi, c);
            }
            return !state.clip->overlaps(Rect::fromMinMax(lo, hi));
        };
        out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(firstQuad), out.end(), outside), out.end());
    }
}

void Canvas::awake() { rectTransform(); }

void Canvas::lateUpdate() {
    if (isRootCanvas()) updateLayout();
}

void Canvas::onEnable() {
    if (!isRootCanvas() || registered_) return;
    overlayLayers(scene()).add(*this);
    eventSystem(scene()).addCanvas(*this);
    toastOverlay(scene());
    registered_ = true;
}

void Canvas::onDisable() {
    // Tests the flag rather than isRootCanvas(), whose answer may have changed since enabling if
    // the object got another parent.
    if (!registered_) return;
    if (auto* layers = scene().findSystem<OverlayLayers>()) layers->remove(*this);
    if (auto* events = scene().findSystem<EventSystem>()) events->removeCanvas(*this);
    registered_ = false;
}

Canvas* rootCanvasOf(const SceneObject& object) {
    Canvas* found = nullptr;
    for (const SceneObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->get<Canvas>()) found = c;
    return found;
}

}  // namespace tb
