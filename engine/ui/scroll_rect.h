#pragma once
// A scroll view: drag its content inside the viewport, let go and it glides
// on, slowing down, and springs back when pulled past an edge.
//
// The content (normally a child of the viewport) moves through its
// anchoredPosition. The viewport (none: this object's rectangle) clips the
// content when clipViewport is set.
//
// With snapToPages the active children of the content are pages, each laid
// out as large as the viewport side by side along the scroll axis
// (horizontal when horizontal is set, else vertical); a swipe of at least
// pageSwipeThreshold of a page, or a quick flick, turns one page, and the
// content eases to the page's position.
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_events.h"

namespace tb {

class RectTransform;

enum class MovementType {
    Unrestricted,  // the content may leave the viewport
    Elastic,       // may be pulled past the edges, and springs back
    Clamped,       // stops at the edges
};

class ScrollRect : public Behaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public LayoutController {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds the spring back takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed left after one second
    bool clipViewport = true;
    Vec2 velocity;                  // canvas units per second

    bool snapToPages = false;
    float pageSwipeThreshold = 0.2f;  // fraction of a page
    float pageFlickSpeed = 1500.0f;   // canvas units per second that turn a page however short the swipe
    float pageSnapDuration = 0.3f;    // seconds of the ease to a page

    // Called with the new normalized position whenever the content moves.
    std::vector<std::function<void(Vec2)>> onValueChanged;
    // Called with the new page index (from 0) when the page changes.
    std::vector<std::function<void(int)>> onPageChanged;

    static void reflect(Reflection<ScrollRect>& r);

    // 0..1 along each axis: 0 shows the left (bottom) end, 1 the right (top) end.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, normalizedPosition().y}); }
    void setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }

    bool dragging() const { return dragging_; }
    void stopMovement();

    // Paging.
    int pageCount() const;
    int currentPage() const { return currentPage_; }
    // Eases to a page (clamped to the pages there are) / jumps there at once.
    void setPage(int page);
    void jumpToPage(int page);
    void nextPage() { setPage(currentPage_ + 1); }
    void previousPage() { setPage(currentPage_ - 1); }

    RectTransform& viewRect() const;

    void start() override;
    void onDisable() override;
    void lateUpdate() override;

    void onInitializePotentialDrag(const PointerEventData& event) override;
    void onBeginDrag(const PointerEventData& event) override;
    void onDrag(const PointerEventData& event) override;
    void onEndDrag(const PointerEventData& event) override;
    void layoutChildren(RectTransform& self) override;

private:
    bool pageAxisVertical() const { return !horizontal && vertical; }
    // The content's box in the viewport's local units (grown to the view's
    // size around the content's pivot when smaller).
    Rect contentBounds() const;
    // How far the content must move (by `delta` first) to sit within the view.
    Vec2 calculateOffset(Vec2 delta) const;
    Vec2 pointerInContentParent(Vec2 screen) const;
    void setContentPosition(Vec2 position);
    Vec2 pagePosition(int page) const;
    void changePage(int page);

    // Where the content was at recent moments of the current drag, to tell a flick.
    struct Sample {
        float time;
        Vec2 position;
    };
    std::vector<Sample> dragSamples_;
    void recordDragSample();
    Vec2 recentDragVelocity() const;

    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    int currentPage_ = 0;
    int dragStartPage_ = 0;
    bool animating_ = false;
    Vec2 animateFrom_, animateTo_;
    float animateTime_ = 0.0f;
};

}  // namespace tb
