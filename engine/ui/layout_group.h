#pragma once
// Automatic layout of interface rectangles, applied top-down by the canvas's
// layout pass before it draws or routes pointers:
//   - a layout group places (and may size) the active children of its
//     object: in a row, in a column or in a grid;
//   - a LayoutElement tunes one child (its preferred size, or out of layout);
//   - a ContentSizeFitter sizes its own rectangle to what its layout group
//     or text prefers (a scroll view's content grows with its items).
// Children a group places get top-left anchors; their pivots are kept.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/json_codec.h"
#include "engine/math/vec.h"
#include "engine/ui/text_anchor.h"

namespace tb {

class RectTransform;
class SceneObject;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Something that arranges the children of its object's rectangle.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void layoutChildren(RectTransform& self) = 0;
};

// Something with a preferred size of its own (a text, a layout group).
class LayoutSizeSource {
public:
    virtual ~LayoutSizeSource() = default;
    virtual Vec2 preferredSize() const = 0;
};

class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;   // below 0: not set
    float preferredHeight = -1.0f;

    static void reflect(Reflection<LayoutElement>& r);
};

class LayoutGroup : public Behaviour, public LayoutController, public LayoutSizeSource {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    static void reflect(Reflection<LayoutGroup>& r);

protected:
    // The active children of the object that take part in layout.
    std::vector<RectTransform*> layoutChildrenOf(const SceneObject& object) const;
};

// A row (Horizontal) or a column (Vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    // Size the children: to their preferred size, or to share the whole
    // space when force-expanded.
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    static void reflect(Reflection<HorizontalOrVerticalLayoutGroup>& r);

    void layoutChildren(RectTransform& self) override;
    Vec2 preferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;   // fill rows first (Horizontal) or columns first
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    static void reflect(Reflection<GridLayoutGroup>& r);

    void layoutChildren(RectTransform& self) override;
    Vec2 preferredSize() const override;

    // Columns and rows for `count` children in a rectangle `width` wide.
    void gridShape(int count, float width, int& columns, int& rows) const;
};

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    static void reflect(Reflection<ContentSizeFitter>& r);
};

// Places a rectangle with top-left anchors so that its box starts `topLeft`
// (x right, y down) from its parent's top-left corner and is `size` big.
void placeInParent(RectTransform& child, Vec2 topLeft, Vec2 size);

// The layout pass over an object and everything below it.
void layoutTree(SceneObject& root);

template <>
struct JsonCodec<Padding> {  // [left, right, top, bottom]
    static Json write(const Padding& p, const ReflectContext& ctx) {
        return JsonCodec<Vec4>::write({p.left, p.right, p.top, p.bottom}, ctx);
    }
    static bool read(const Json& j, Padding& out, const ReflectContext& ctx) {
        Vec4 v;
        if (!JsonCodec<Vec4>::read(j, v, ctx)) return false;
        out = {v.x, v.y, v.z, v.w};
        return true;
    }
};

}  // namespace tb
