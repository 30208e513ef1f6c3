/*
 * Sizes and places a tree of rectangles from the top down. layoutTree brings the ancestors'
 * Transforms up to date, then layoutNode fits an object to its content, syncs its Transform, runs
 * its layout controllers and descends to its children. That order matters because a parent's size
 * must be settled before its children are placed in it. The groups collect children through
 * layoutChildrenOf and write results through placeInParent, which sets only layout fields. A
 * child's Transform follows when the walk reaches that child.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace tb {
namespace {

// Callers pass `vertical` for the main axis and `!vertical` for the cross axis, so one body of
// code serves both rows and columns.
const float& along(const Vec2& v, bool vertical) { return vertical ? v.y : v.x; }
float& along(Vec2& v, bool vertical) { return vertical ? v.y : v.x; }

template <class T>
T* enabledOn(const SceneObject& object) {
    // T may be an interface without an enabled flag, hence the cast to Behaviour; a component that
    // is not a Behaviour counts as enabled. A disabled component does not hide a later enabled one
    // of the same type.
    for (T* c : object.getAll<T>()) {
        const auto* b = dynamic_cast<const Behaviour*>(c);
        if (!b || b->enabled()) return c;
    }
    return nullptr;
}

// What a child would like to be: its LayoutElement's preferred size, else
// what its own content prefers, else its size now.
Vec2 preferredOf(const RectTransform& child) {
    Vec2 size = child.size();
    // For a nested group this call recurses into that group's own children, so its wish is known
    // before the walk has laid it out.
    if (const LayoutSizeSource* source = enabledOn<LayoutSizeSource>(child.object())) size = source->preferredSize();
    if (const LayoutElement* e = enabledOn<LayoutElement>(child.object())) {
        // Each axis is overridden separately, and 0 is a real preference. Content preferring 80 x
        // 20 with preferredWidth 120 and preferredHeight -1 gives 120 x 20.
        if (e->preferredWidth >= 0.0f) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0.0f) size.y = e->preferredHeight;
    }
    return size;
}

}  // namespace

void LayoutElement::reflect(Reflection<LayoutElement>& r) {
    r.field("ignoreLayout", &LayoutElement::ignoreLayout);
    r.field("preferredWidth", &LayoutElement::preferredWidth);
    r.field("preferredHeight", &LayoutElement::preferredHeight);
}

void LayoutGroup::reflect(Reflection<LayoutGroup>& r) {
    r.field("padding", &LayoutGroup::padding);
    r.field("childAlignment", &LayoutGroup::childAlignment);
}

// Keeps the order of the object's children, which becomes the order of placement. A disabled
// LayoutElement cannot take its child out of layout, because enabledOn passes over it.
std::vector<RectTransform*> LayoutGroup::layoutChildrenOf(const SceneObject& object) const {
    std::vector<RectTransform*> out;
    for (const auto& child : object.children()) {
        if (!child->activeSelf()) continue;
        RectTransform* rt = child->get<RectTransform>();
        if (!rt) continue;
        if (const LayoutElement* e = enabledOn<LayoutElement>(*child); e && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

void placeInParent(RectTransform& child, Vec2 topLeft, Vec2 size) {
    // Equal anchors make sizeDelta the whole size, whatever the parent's size is.
    child.anchorMin = child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    // Local y points up while `topLeft` counts down, hence the minus sign. For topLeft (10, 20),
    // size (100, 40) and a centred pivot the result is (60, -40): the box spans x 10 to 110 and y
    // -20 to -60 from the parent's top-left corner.
    child.anchoredPosition = {topLeft.x + size.x * child.pivot.x, -(topLeft.y + size.y * (1.0f - child.pivot.y))};
}

// ---- rows and columns ----

void HorizontalOrVerticalLayoutGroup::reflect(Reflection<HorizontalOrVerticalLayoutGroup>& r) {
    // Registers padding and childAlignment for the derived type too.
    LayoutGroup::reflect(r);
    r.field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    r.field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    r.field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
    r.field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    r.field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
}

// Adds up the children along the main axis and takes the largest across it. A row of widths 50, 60
// and 70 with spacing 10 and 5 of padding on either side prefers 180 + 20 + 10 = 210. Without
// children only the padding is left.
Vec2 HorizontalOrVerticalLayoutGroup::preferredSize() const {
    const auto children = layoutChildrenOf(object());
    float main = 0.0f, cross = 0.0f;
    for (const RectTransform* c : children) {
        const Vec2 p = preferredOf(*c);
        main += along(p, vertical_);
        cross = std::max(cross, along(p, !vertical_));
    }
    // size() is unsigned, so without this check an empty group would wrap size() - 1 to a huge
    // number.
    if (!children.empty()) main += spacing * static_cast<float>(children.size() - 1);
    const Vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
    Vec2 out;
    along(out, vertical_) = main + along(pad, vertical_);
    along(out, !vertical_) = cross + along(pad, !vertical_);
    return out;
}

void HorizontalOrVerticalLayoutGroup::layoutChildren(RectTransform& self) {
    const auto children = layoutChildrenOf(object());
    // The gap count and the division by the child count below both rely on at least one child.
    if (children.empty()) return;
    const Vec2 area = self.size() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
    // The public flags speak of width and height; from here on they are read as main and cross
    // axis.
    const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

    std::vector<Vec2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* c : children) {
        const Vec2 preferred = preferredOf(*c);
        Vec2 s = c->size();
        if (controlMain) along(s, vertical_) = along(preferred, vertical_);
        // Force-expanding across the axis works only together with control of that size; an
        // uncontrolled child keeps the size it has.
        if (controlCross) along(s, !vertical_) = expandCross ? along(area, !vertical_) : along(preferred, !vertical_);
        total += along(s, vertical_);
        sizes.push_back(s);
    }
    // Space left along the main axis, negative when the children overflow. In a 300 wide area,
    // widths 50 and 60 with spacing 10 leave 180; expanding adds 90 to each, and 140 + 10 + 150
    // fills the area.
    float surplus = along(area, vertical_) - total;
    if (controlMain && expandMain && surplus > 0.0f) {
        const float share = surplus / static_cast<float>(children.size());
        for (Vec2& s : sizes) along(s, vertical_) += share;
        // The space is used up, so the alignment below must not shift the children as well.
        surplus = 0.0f;
    }
    const float mainFraction = vertical_ ? verticalFractionFromTop(childAlignment) : horizontalFraction(childAlignment);
    const float crossFraction = vertical_ ? horizontalFraction(childAlignment) : verticalFractionFromTop(childAlignment);
    const Vec2 start{padding.left, padding.top};
    // A fraction of 0 starts at the padding, 0.5 centres the children and 1 pushes them to the far
    // edge. With a negative surplus of -40, 0.5 starts them 20 before the padding, so the overflow
    // is split between both ends.
    float cursor = along(start, vertical_) + surplus * mainFraction;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 topLeft;
        along(topLeft, vertical_) = cursor;
        along(topLeft, !vertical_) =
            along(start, !vertical_) + (along(area, !vertical_) - along(sizes[i], !vertical_)) * crossFraction;
        placeInParent(*children[i], topLeft, sizes[i]);
        cursor += along(sizes[i], vertical_) + spacing;
    }
}

// ---- grid ----

void GridLayoutGroup::reflect(Reflection<GridLayoutGroup>& r) {
    LayoutGroup::reflect(r);
    r.field("cellSize", &GridLayoutGroup::cellSize);
    r.field("spacing", &GridLayoutGroup::spacing);
    r.field("startCorner", &GridLayoutGroup::startCorner);
    r.field("startAxis", &GridLayoutGroup::startAxis);
    r.field("constraint", &GridLayoutGroup::constraint);
    r.field("constraintCount", &GridLayoutGroup::constraintCount);
}

void GridLayoutGroup::gridShape(int count, float width, int& columns, int& rows) const {
    // At least 1, so the rounded-up divisions below never divide by zero.
    const int fixed = std::max(constraintCount, 1);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = fixed;
            // Integer division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
            rows = (count + columns - 1) / columns;
            break;
        case Constraint::FixedRowCount:
            rows = fixed;
            columns = (count + rows - 1) / rows;
            break;
        case Constraint::Flexible: {
            const float inner = width - padding.left - padding.right;
            const float step = cellSize.x + spacing.x;
            // n columns need n cells and n - 1 gaps, so one spacing is added to the width before
            // dividing: inner width 320, cells of 100 and spacing 10 give 330 / 110 = 3. The small
            // addend keeps a rounding error just below a whole number from losing a column.
            columns = step > 0.0f ? std::max(1, static_cast<int>(std::floor((inner + spacing.x) / step + 1e-4f))) : 1;
            rows = (count + columns - 1) / columns;
            break;
        }
    }
    // With no children a division above gives 0; raising it to 1 makes an empty grid still prefer
    // room for one line of cells.
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
}

Vec2 GridLayoutGroup::preferredSize() const {
    const auto children = layoutChildrenOf(object());
    const RectTransform* self = object().get<RectTransform>();
    int columns = 1, rows = 1;
    // The current width decides the column count only under the Flexible constraint; the fixed
    // constraints ignore it.
    gridShape(static_cast<int>(children.size()), self ? self->size().x : 0.0f, columns, rows);
    const float c = static_cast<float>(columns), r = static_cast<float>(rows);
    return {padding.left + padding.right + c * cellSize.x + (c - 1.0f) * spacing.x,
            padding.top + padding.bottom + r * cellSize.y + (r - 1.0f) * spacing.y};
}

void GridLayoutGroup::layoutChildren(RectTransform& self) {
    const auto children = layoutChildrenOf(object());
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    int columns = 1, rows = 1;
    gridShape(count, self.size().x, columns, rows);
    // Cells actually used along each axis, for alignment of a partly filled grid.
    const int usedColumns = startAxis == Axis::Horizontal ? std::min(columns, count) : (count + rows - 1) / rows;
    // The used counts can be smaller than the shape. Filling columns first with 4 fixed columns
    // and 5 children gives 2 rows, and so only (5 + 1) / 2 = 3 used columns.
    const int usedRows = startAxis == Axis::Horizontal ? (count + columns - 1) / columns : std::min(rows, count);
    const Vec2 used{static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
                    static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y};
    const Vec2 area = self.size() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
    // Aligns the block of used cells as a whole; a block larger than the area gives a negative
    // offset and spills over the padding.
    const Vec2 origin{padding.left + (area.x - used.x) * horizontalFraction(childAlignment),
                      padding.top + (area.y - used.y) * verticalFractionFromTop(childAlignment)};
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // Child 4 lands at x 1, y 1 when rows of 3 are filled first, and at x 2, y 0 when columns
        // of 2 are filled first.
        int x = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int y = startAxis == Axis::Horizontal ? i / columns : i % rows;
        // Mirrors within the used cells, so the block stays where the alignment put it. With 3
        // used columns, x 0 becomes 2 and a short last row starts at the right.
        if (fromRight) x = usedColumns - 1 - x;
        if (fromBottom) y = usedRows - 1 - y;
        const Vec2 topLeft = origin + Vec2{static_cast<float>(x) * (cellSize.x + spacing.x),
                                           static_cast<float>(y) * (cellSize.y + spacing.y)};
        // Every child gets cellSize; preferred sizes play no part in a grid.
        placeInParent(*children[static_cast<std::size_t>(i)], topLeft, cellSize);
    }
}

// ---- fitting and the pass ----

void ContentSizeFitter::reflect(Reflection<ContentSizeFitter>& r) {
    r.field("horizontalFit", &ContentSizeFitter::horizontalFit);
    r.field("verticalFit", &ContentSizeFitter::verticalFit);
}

namespace {

void layoutNode(SceneObject& object) {
    // An inactive object ends the walk here, so nothing below it is laid out either.
    if (!object.activeInHierarchy()) return;
    if (RectTransform* rt = object.get<RectTransform>()) {
        // Fitting comes before the controllers because they divide up the size it sets.
        if (const ContentSizeFitter* fitter = enabledOn<ContentSizeFitter>(object)) {
            if (const LayoutSizeSource* source = enabledOn<LayoutSizeSource>(object)) {
                // Asked once, before either axis changes, so both axes come from the same
                // measurement.
                const Vec2 preferred = source->preferredSize();
                if (fitter->horizontalFit == ContentSizeFitter::FitMode::PreferredSize)
                    rt->setSizeWithCurrentAnchors(RectAxis::Horizontal, preferred.x);
                if (fitter->verticalFit == ContentSizeFitter::FitMode::PreferredSize)
                    rt->setSizeWithCurrentAnchors(RectAxis::Vertical, preferred.y);
            }
        }
        rt->syncSelf();
        for (LayoutController* controller : object.getAll<LayoutController>()) {
            const auto* b = dynamic_cast<const Behaviour*>(controller);
            if (!b || b->enabled()) controller->layoutChildren(*rt);
        }
    }
    // Descends after the controllers have set the children's sizes and positions. Objects without
    // a rectangle are passed through, so rectangles below them are still laid out.
    for (const auto& child : object.children()) layoutNode(*child);
}

}  // namespace

void layoutTree(SceneObject& root) {
    // The root may sit deep in a tree. Its ancestors only have their Transforms synced here; their
    // layout controllers do not run.
    if (SceneObject* parent = root.parent())
        if (const RectTransform* up = parent->get<RectTransform>()) up->syncChain();
    layoutNode(root);
}

}  // namespace tb
