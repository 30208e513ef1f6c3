#pragma once
// The layout rectangle of an interface object, beside its Transform.
//
// A rectangle hangs from its parent's rectangle by two anchors (fractions of
// the parent's size): with anchorMin == anchorMax it has a fixed size
// (sizeDelta); with them apart it stretches with the parent and sizeDelta is
// what it adds to the stretched size. The pivot (fractions of its own size)
// is the point that anchoredPosition places, measured from the anchors'
// reference point, and the point it scales and rotates about.
//
// Interface objects live in screen space: under a screen-space canvas the
// world position of every Transform is in screen pixels (origin bottom left)
// and the canvas's scale factor is the root's local scale. The rectangle
// keeps its Transform's local x and y in step with the layout (at every
// layout pass and every rectangle query), so Transform::position() reads
// screen pixels; a move of the Transform made elsewhere (a tween, a drag
// that sets position) is taken back into anchoredPosition. Local scale and
// rotation stay the Transform's and apply to the rectangle.
#include <array>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"

namespace tb {

class SceneObject;

enum class RectAxis { Horizontal, Vertical };

class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 anchoredPosition{};
    // Scales what is drawn about the rectangle's position without moving its
    // touch area or its children's layout (a button's press look).
    float visualScale = 1.0f;

    static void reflect(Reflection<RectTransform>& r);

    // The object's rectangle, adding one when it has none.
    static RectTransform& of(SceneObject& object);

    // The rectangle in its own local units, the pivot at the origin.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // The rectangle of the parent's RectTransform (local units of the
    // parent); an empty rectangle at the origin when the parent has none.
    Rect parentRect() const;

    // Corners in world space (screen pixels under a screen-space canvas) in
    // the overlay's order: bottom-left, bottom-right, top-right, top-left.
    std::array<Vec2, 4> worldCorners() const;
    // The axis-aligned box around the world corners.
    Rect worldRect() const;
    // Whether a screen point falls inside the rectangle (rotation and scale
    // included).
    bool containsScreenPoint(Vec2 screen) const;
    // A screen point in this rectangle's local units (pivot at the origin).
    Vec2 screenToLocal(Vec2 screen) const;

    // Edges relative to the anchors: offsetMin is the bottom-left corner's
    // distance from anchorMin's corner, offsetMax the top-right's from
    // anchorMax's. Setting them keeps the other corner where it is.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 offset);
    void setOffsetMax(Vec2 offset);

    // Makes the rectangle `size` long along an axis with the anchors as they are.
    void setSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors at the parent's corners with zero offsets: fills the parent.
    void stretchToParent();
    // Anchors and pivot at one point (x, y fractions), keeping sizeDelta.
    void anchorAt(Vec2 point);

    // Brings the Transform's local x and y (and the canvas root's placement)
    // in line with the layout of this rectangle and its ancestors. Queries
    // call it; layout passes call syncSelf top-down instead.
    void syncChain() const;
    void syncSelf() const;

private:
    Vec2 anchorReference(const Rect& parent) const;

    mutable Vec2 writtenLocal_{};
    mutable bool written_ = false;
};

}  // namespace tb
