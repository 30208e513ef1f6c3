/*
 * Computes a rectangle from its anchors, pivot and sizeDelta, and keeps the Transform's local x
 * and y in step with it. rect() works up through the parents on each call and caches nothing, so
 * size queries need no sync. World queries depend on the Transforms, so they run syncChain first,
 * which calls syncSelf from the topmost ancestor down. syncSelf remembers the position it last
 * wrote, which is how it notices a move made elsewhere.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace tb {
namespace {

float& axisOf(Vec2& v, RectAxis axis) { return axis == RectAxis::Horizontal ? v.x : v.y; }
const float& axisOf(const Vec2& v, RectAxis axis) { return axis == RectAxis::Horizontal ? v.x : v.y; }

// A canvas that is not a root canvas does not count, so its rectangle is laid out like an ordinary
// one.
const Canvas* drivingCanvas(const SceneObject& object) {
    const Canvas* canvas = object.get<Canvas>();
    return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

Vec4 asVec4(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

void RectTransform::reflect(Reflection<RectTransform>& r) {
    r.field("anchorMin", &RectTransform::anchorMin);
    r.field("anchorMax", &RectTransform::anchorMax);
    r.field("pivot", &RectTransform::pivot);
    r.field("sizeDelta", &RectTransform::sizeDelta);
    r.field("anchoredPosition", &RectTransform::anchoredPosition);
    r.field("visualScale", &RectTransform::visualScale);
    r.property<RectTransform, Vec2>("offsetMin", &RectTransform::offsetMin, &RectTransform::setOffsetMin);
    r.property<RectTransform, Vec2>("offsetMax", &RectTransform::offsetMax, &RectTransform::setOffsetMax);
    r.property<RectTransform, Vec2>("size", &RectTransform::size);
    // x, y, width, height
    r.property<RectTransform, Vec4>("rect", [](const RectTransform& t) { return asVec4(t.rect()); });
    r.property<RectTransform, Vec4>("worldRect", [](const RectTransform& t) { return asVec4(t.worldRect()); });
}

RectTransform& RectTransform::of(SceneObject& object) {
    if (RectTransform* existing = object.get<RectTransform>()) return *existing;
    return object.add<RectTransform>();
}

// Looks at the direct parent only: a parent without a rectangle ends the chain, and the size is
// then sizeDelta alone.
Rect RectTransform::parentRect() const {
    const SceneObject* parent = object().parent();
    const RectTransform* up = parent ? parent->get<RectTransform>() : nullptr;
    return up ? up->rect() : Rect{};
}

Rect RectTransform::rect() const {
    if (const Canvas* canvas = drivingCanvas(object())) return Rect::fromCenterSize({}, canvas->size());
    const Rect parent = parentRect();
    // With a parent 400 wide, anchors at 0.25 and 0.75 and sizeDelta 20, the width is 20 + 400 *
    // 0.5 = 220. A pivot of 0.5 puts the left edge at -110.
    const Vec2 size = sizeDelta + scale(parent.size(), anchorMax - anchorMin);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::anchorReference(const Rect& parent) const {
    // The reference lies between the anchors at the pivot's fraction. For a parent spanning -200
    // to 200, anchors 0 and 1 and pivot 0.25, it is at -100.
    const Vec2 fraction = anchorMin + scale(anchorMax - anchorMin, pivot);
    return parent.min() + scale(parent.size(), fraction);
}

void RectTransform::syncSelf() const {
    // Syncing adjusts layout fields, yet const queries need it, hence the cast and the mutable
    // members.
    auto& self = const_cast<RectTransform&>(*this);
    Transform& t = transform();
    if (const Canvas* canvas = drivingCanvas(object())) {
        const float s = canvas->scaleFactor();
        // A root canvas is driven by the screen: these fields are overwritten at each sync, so
        // values set elsewhere do not last.
        self.anchorMin = self.anchorMax = self.pivot = {0.5f, 0.5f};
        self.sizeDelta = canvas->size();
        self.anchoredPosition = {};
        const Screen& screen = scene().screen();
        t.setLocalScale({s, s, 1.0f});
        t.setRotation(Quat::identity());
        t.setPosition({screen.width * 0.5f, screen.height * 0.5f, t.position().z});
        // This position did not come from anchoredPosition, so it must not be compared with an
        // older written one if the object later stops being a root canvas.
        written_ = false;
        return;
    }
    const Vec3 local = t.localPosition();
    const Vec2 reference = anchorReference(parentRect());
    // Someone moved the Transform since the last layout: that move wins.
    if (written_ && (local.x != writtenLocal_.x || local.y != writtenLocal_.y))
        self.anchoredPosition = Vec2{local.x, local.y} - reference;
    // With the reference at -100 and anchoredPosition 30, local x is -70. If a tween then sets
    // local x to -50, the next sync turns anchoredPosition into 50. When both changed since the
    // last sync, the Transform's move replaces the one in anchoredPosition.
    const Vec2 placed = reference + anchoredPosition;
    t.setLocalPosition({placed.x, placed.y, local.z});
    writtenLocal_ = placed;
    written_ = true;
}

void RectTransform::syncChain() const {
    std::vector<const RectTransform*> chain;
    for (const SceneObject* o = &object(); o; o = o->parent())
        if (const RectTransform* rt = o->get<RectTransform>()) chain.push_back(rt);
    // Local positions give the right world position only once the Transforms above are current, so
    // the topmost goes first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->syncSelf();
}

std::array<Vec2, 4> RectTransform::worldCorners() const {
    syncChain();
    const Rect r = rect();
    const Transform& t = transform();
    auto world = [&t](Vec2 p) { return toVec2(t.transformPoint(toVec3(p))); };
    return {world(r.min()), world({r.xMax(), r.yMin()}), world(r.max()), world({r.xMin(), r.yMax()})};
}

Rect RectTransform::worldRect() const {
    const auto corners = worldCorners();
    // Starts from a real corner, so the box fits a rotated rectangle too.
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = min(lo, c);
        hi = max(hi, c);
    }
    return Rect::fromMinMax(lo, hi);
}

Vec2 RectTransform::screenToLocal(Vec2 screen) const {
    syncChain();
    return toVec2(transform().inverseTransformPoint(toVec3(screen)));
}

bool RectTransform::containsScreenPoint(Vec2 screen) const { return rect().contains(screenToLocal(screen)); }

Vec2 RectTransform::offsetMin() const { return anchoredPosition - scale(sizeDelta, pivot); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition + scale(sizeDelta, Vec2::one() - pivot); }

// With sizeDelta 100, pivot 0.5 and position 0, the edges are at -50 and 50. Setting the lower one
// to -30 shrinks the size to 80 and moves the position to 10, which leaves the upper edge at 50.
void RectTransform::setOffsetMin(Vec2 offset) {
    const Vec2 change = offset - offsetMin();
    sizeDelta -= change;
    anchoredPosition += scale(change, Vec2::one() - pivot);
}

void RectTransform::setOffsetMax(Vec2 offset) {
    const Vec2 change = offset - offsetMax();
    sizeDelta += change;
    anchoredPosition += scale(change, pivot);
}

void RectTransform::setSizeWithCurrentAnchors(RectAxis axis, float size) {
    const Vec2 parent = parentRect().size();
    // Solves the size formula of rect() for sizeDelta: for length 250 in a parent of 400 with
    // anchors 0.5 apart, it is 250 - 200 = 50. anchoredPosition stays, so the rectangle grows
    // about its pivot when the anchors coincide.
    axisOf(sizeDelta, axis) = size - axisOf(parent, axis) * (axisOf(anchorMax, axis) - axisOf(anchorMin, axis));
}

void RectTransform::stretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {};
    anchoredPosition = {};
}

// anchoredPosition is kept as well, so the box generally moves, and a stretched rectangle falls
// back to the bare sizeDelta.
void RectTransform::anchorAt(Vec2 point) { anchorMin = anchorMax = pivot = point; }

}  // namespace tb
