/*
 * Scrolls a content rectangle behind a view by dragging, gliding, springing back at the edges or
 * sliding between pages. The content's anchoredPosition is the scroll position. During a drag the
 * pointer handlers move it; otherwise lateUpdate does, after laying out the tree again. dragging_
 * and animating_ decide which of them is in charge, and velocity carries a free drag over into a
 * glide. With snapToPages a release ends in setPage instead, and layoutChildren holds the resting
 * content on its page.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/handle_codec.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace tb {
namespace {

float along(Vec2 v, bool vertical) { return vertical ? v.y : v.x; }

// How far a pull of `overStretch` past an edge shows: less and less the further it goes.
float rubberDelta(float overStretch, float viewSize) {
    // Also keeps the division below from dividing by zero.
    if (viewSize <= 0.0f) return 0.0f;
    // The result keeps the sign of the pull and approaches viewSize without reaching it. A pull of
    // 100 in a view of 500 shows as (1 - 1 / 1.11) * 500, about 49.5.
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * sign(overStretch);
}

// A critically damped spring towards target; `speed` is carried between calls.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The lower bound keeps omega finite when the time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x), so the spring stays stable at long frame times.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (output > target)) {  // overshot: stop at the target
        output = target;
        speed = 0.0f;
    }
    return output;
}

// Pages are numbered in child order, and inactive children take no number. Both pageCount and
// layoutChildren use this list, so their indices agree.
std::vector<RectTransform*> pagesOf(const SceneObject& content) {
    std::vector<RectTransform*> pages;
    for (const auto& child : content.children())
        if (child->activeSelf())
            if (RectTransform* rt = child->get<RectTransform>()) pages.push_back(rt);
    return pages;
}

}  // namespace

void ScrollRect::reflect(Reflection<ScrollRect>& r) {
    r.field("content", &ScrollRect::content);
    r.field("viewport", &ScrollRect::viewport);
    r.field("horizontal", &ScrollRect::horizontal);
    r.field("vertical", &ScrollRect::vertical);
    r.field("movementType", &ScrollRect::movementType);
    r.field("elasticity", &ScrollRect::elasticity);
    r.field("inertia", &ScrollRect::inertia);
    r.field("decelerationRate", &ScrollRect::decelerationRate);
    r.field("clipViewport", &ScrollRect::clipViewport);
    r.field("velocity", &ScrollRect::velocity);
    r.field("snapToPages", &ScrollRect::snapToPages);
    r.field("pageSwipeThreshold", &ScrollRect::pageSwipeThreshold);
    r.field("pageFlickSpeed", &ScrollRect::pageFlickSpeed);
    r.field("pageSnapDuration", &ScrollRect::pageSnapDuration);
    r.property<ScrollRect, Vec2>("normalizedPosition", &ScrollRect::normalizedPosition,
                                 &ScrollRect::setNormalizedPosition);
    r.property<ScrollRect, float>("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition,
                                  &ScrollRect::setHorizontalNormalizedPosition);
    r.property<ScrollRect, float>("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition,
                                  &ScrollRect::setVerticalNormalizedPosition);
    r.property<ScrollRect, bool>("dragging", &ScrollRect::dragging);
    r.property<ScrollRect, int>("pageCount", &ScrollRect::pageCount);
    // Writing currentPage through reflection jumps without a slide.
    r.property<ScrollRect, int>("currentPage", &ScrollRect::currentPage, &ScrollRect::jumpToPage);
    r.method("setPage", &ScrollRect::setPage);
    r.method("jumpToPage", &ScrollRect::jumpToPage);
    r.method("nextPage", &ScrollRect::nextPage);
    r.method("previousPage", &ScrollRect::previousPage);
    r.method("stopMovement", &ScrollRect::stopMovement);
}

RectTransform& ScrollRect::viewRect() const {
    // Without a viewport the scroll view's own rectangle is the view, and it is added if the
    // object has none.
    if (RectTransform* v = viewport.get()) return *v;
    return RectTransform::of(object());
}

// Measures the content in the view's local units, so the callers can compare its edges with the
// view's directly. `content` must be set; the callers check it first.
Rect ScrollRect::contentBounds() const {
    const RectTransform& view = viewRect();
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (Vec2 corner : content->worldCorners()) {
        const Vec2 p = view.screenToLocal(corner);
        lo = min(lo, p);
        hi = max(hi, p);
    }
    Vec2 size = hi - lo;
    Vec2 centre = (lo + hi) * 0.5f;
    const Vec2 viewSize = view.size();
    const Vec2 excess = viewSize - size;
    // Content smaller than the view is treated as filling it, extended away from its pivot. With a
    // view 300 wide and content from 0 to 100 with pivot x 0, the centre moves from 50 to 150 and
    // the bounds become 0 to 300, so small content rests on its pivot's side.
    if (excess.x > 0.0f) {
        centre.x -= excess.x * (content->pivot.x - 0.5f);
        size.x = viewSize.x;
    }
    if (excess.y > 0.0f) {
        centre.y -= excess.y * (content->pivot.y - 0.5f);
        size.y = viewSize.y;
    }
    return Rect::fromCenterSize(centre, size);
}

// Returns the correction that closes a gap between the view's edge and the content once the
// content has moved by `delta`; zero means no gap. Axes that do not scroll get no correction.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Rect b = contentBounds();
    b.x += delta.x;
    b.y += delta.y;
    const Rect view = viewRect().rect();
    if (horizontal) {
        // The bounds are at least as large as the view, so at most one side can show a gap. For a
        // view from -150 to 150 and bounds from -140 to 400, the offset is -10.
        if (b.xMin() > view.xMin()) offset.x = view.xMin() - b.xMin();
        else if (b.xMax() < view.xMax()) offset.x = view.xMax() - b.xMax();
    }
    if (vertical) {
        if (b.yMin() > view.yMin()) offset.y = view.yMin() - b.yMin();
        else if (b.yMax() < view.yMax()) offset.y = view.yMax() - b.yMax();
    }
    return offset;
}

Vec2 ScrollRect::normalizedPosition() const {
    if (!content) return {};
    const Rect b = contentBounds();
    const Rect view = viewRect().rect();
    auto axis = [](float viewMin, float contentMin, float hidden) {
        // 0 means the left or bottom edges meet and 1 the right or top ones. A view of 300 over
        // content of 900 hides 600; content starting 150 before the view gives 0.25. With nothing
        // hidden the answer is 0.
        return hidden > 0.0f ? (viewMin - contentMin) / hidden : 0.0f;
    };
    return {axis(view.xMin(), b.xMin(), b.width - view.width), axis(view.yMin(), b.yMin(), b.height - view.height)};
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    if (!content) return;
    const Rect b = contentBounds();
    const Rect view = viewRect().rect();
    Vec2 pos = content->anchoredPosition;
    const float hiddenX = b.width - view.width, hiddenY = b.height - view.height;
    // The inverse of normalizedPosition: going from 0.25 to 0.5 with 600 hidden shifts the content
    // by -150. The position is not limited to 0..1 here, and an axis with nothing hidden stays
    // put.
    if (hiddenX > 0.0f) pos.x += view.xMin() - position.x * hiddenX - b.xMin();
    if (hiddenY > 0.0f) pos.y += view.yMin() - position.y * hiddenY - b.yMin();
    setContentPosition(pos);
}

// Drags, glides and slides all move the content through here, so locked axes hold and listeners
// hear of real changes only.
void ScrollRect::setContentPosition(Vec2 position) {
    if (!content) return;
    const Vec2 current = content->anchoredPosition;
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    content->anchoredPosition = position;
    // Iterates over a copy, so a listener may add or remove listeners while it is being called.
    const auto listeners = onValueChanged;
    if (!listeners.empty()) {
        const Vec2 normalized = normalizedPosition();
        for (const auto& listener : listeners) listener(normalized);
    }
}

void ScrollRect::stopMovement() {
    velocity = {};
    animating_ = false;
}

// anchoredPosition is in the parent's units, so pointer positions are converted to the same. Under
// a canvas scale of 2, a swipe of 100 pixels moves the content by 50.
Vec2 ScrollRect::pointerInContentParent(Vec2 screen) const {
    const SceneObject* parent = content->object().parent();
    const RectTransform* up = parent ? parent->get<RectTransform>() : nullptr;
    return up ? up->screenToLocal(screen) : screen;
}

// ---- pages ----

int ScrollRect::pageCount() const {
    if (!content) return 0;
    // In page mode this can be 0, so callers guard against a last index of -1.
    if (snapToPages) return static_cast<int>(pagesOf(content->object()).size());
    const float view = along(viewRect().size(), pageAxisVertical());
    const float total = along(content->size(), pageAxisVertical());
    // The small subtraction keeps a rounding error from adding a page: 900.1 over a view of 300
    // still counts 3.
    return view > 0.0f ? std::max(1, static_cast<int>(std::ceil(total / view - 1e-3f))) : 1;
}

Vec2 ScrollRect::pagePosition(int page) const {
    const Vec2 view = viewRect().size();
    const float p = static_cast<float>(page);
    // Holds for content anchored and pivoted at its top-left corner, as layoutChildren sets it.
    // Page 2 of a row in a view 300 wide is at x -600; in a column the content moves up, so y is
    // positive.
    return pageAxisVertical() ? Vec2{0.0f, p * view.y} : Vec2{-p * view.x, 0.0f};
}

void ScrollRect::changePage(int page) {
    if (page == currentPage_) return;
    // Stored before the listeners run, so they already read the new page.
    currentPage_ = page;
    const auto listeners = onPageChanged;
    for (const auto& listener : listeners) listener(page);
}

// Listeners learn of the new page at once, while lateUpdate still has to slide the content there.
// An index out of range goes to the nearest page.
void ScrollRect::setPage(int page) {
    page = std::clamp(page, 0, std::max(pageCount() - 1, 0));
    changePage(page);
    if (!content) return;
    velocity = {};
    animating_ = true;
    // Starts from where the content is now, so a slide can begin in the middle of another one or
    // after a drag.
    animateFrom_ = content->anchoredPosition;
    animateTo_ = pagePosition(page);
    animateTime_ = 0.0f;
}

void ScrollRect::jumpToPage(int page) {
    page = std::clamp(page, 0, std::max(pageCount() - 1, 0));
    changePage(page);
    animating_ = false;
    velocity = {};
    // Without snapToPages only the page number changes and the content stays where it is.
    if (content && snapToPages) setContentPosition(pagePosition(page));
}

void ScrollRect::layoutChildren(RectTransform&) {
    if (!snapToPages || !content) return;
    const Vec2 view = viewRect().size();
    const bool columnOfPages = pageAxisVertical();
    const auto pages = pagesOf(content->object());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const float at = static_cast<float>(i);
        // Each page gets the full size of the view, side by side or stacked downwards.
        placeInParent(*pages[i], columnOfPages ? Vec2{0.0f, at * view.y} : Vec2{at * view.x, 0.0f}, view);
    }
    RectTransform& c = *content;
    c.anchorMin = c.anchorMax = c.pivot = {0.0f, 1.0f};
    const float n = static_cast<float>(std::max<std::size_t>(pages.size(), 1));
    // Three pages in a view of 300 x 500 make a row of 900 x 500. With no pages the content still
    // has the size of one.
    c.sizeDelta = columnOfPages ? Vec2{view.x, view.y * n} : Vec2{view.x * n, view.y};
    // Pages may have been removed or hidden; the index is pulled back without telling the page
    // listeners.
    if (currentPage_ >= static_cast<int>(pages.size())) currentPage_ = std::max(static_cast<int>(pages.size()) - 1, 0);
    // At rest the content sits exactly on its page, also after the screen changed size.
    if (!dragging_ && !animating_) c.anchoredPosition = pagePosition(currentPage_);
}

// ---- frame ----

void ScrollRect::start() {
    if (!clipViewport) return;
    SceneObject& view = viewRect().object();
    // An existing mask is kept, so the view does not get a second one.
    if (!view.get<RectMask2D>()) view.add<RectMask2D>();
}

void ScrollRect::onDisable() {
    // Clearing the flag makes onDrag and onEndDrag ignore the rest of a drag that was under way.
    dragging_ = false;
    animating_ = false;
    velocity = {};
}

void ScrollRect::lateUpdate() {
    if (!content) return;
    // Comes first so that the bounds and page sizes used below match items added or resized this
    // frame.
    layoutTree(object());
    // Unscaled time keeps scrolling alive while game time is slowed or stopped.
    const float dt = scene().clock().unscaledDeltaTime();
    // The drag velocity below is divided by dt.
    if (dt <= 0.0f) return;
    if (animating_) {
        // animateTime_ is progress from 0 to 1, not seconds: a duration of 0.25 at 0.05 per frame
        // adds 0.2 each time. The lower bound turns a duration of 0 into an immediate arrival.
        animateTime_ += dt / std::max(pageSnapDuration, 1e-4f);
        if (animateTime_ >= 1.0f) {
            animating_ = false;
            setContentPosition(animateTo_);
        } else {
            setContentPosition(lerp(animateFrom_, animateTo_, smoothStep(0.0f, 1.0f, animateTime_)));
        }
        previousPosition_ = content->anchoredPosition;
        return;
    }
    // Pages do not glide or spring; between slides layoutChildren holds the content in place.
    if (snapToPages && !dragging_) {
        velocity = {};
        previousPosition_ = content->anchoredPosition;
        return;
    }
    const Vec2 offset = calculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity != Vec2{})) {
        Vec2 pos = content->anchoredPosition;
        float* positions[2] = {&pos.x, &pos.y};
        float* speeds[2] = {&velocity.x, &velocity.y};
        const float offsets[2] = {offset.x, offset.y};
        const bool enabledAxes[2] = {horizontal, vertical};
        for (int axis = 0; axis < 2; ++axis) {
            float& p = *positions[axis];
            float& v = *speeds[axis];
            if (!enabledAxes[axis]) {
                v = 0.0f;
            } else if (movementType == MovementType::Elastic && offsets[axis] != 0.0f) {
                // The spring pulls towards the edge over `elasticity` seconds or so and takes the
                // glide's speed along, so content that glides past an edge slows and returns
                // smoothly.
                p = smoothDamp(p, p + offsets[axis], v, elasticity, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, whatever the frame
                // rate: at 0.135, a speed of 1000 falls to about 367 after half a second and 135
                // after a full one.
                v *= std::pow(decelerationRate, dt);
                // The decay alone never reaches zero, so slow speeds are cut off to let the
                // content come to rest.
                if (std::fabs(v) < 1.0f) v = 0.0f;
                p += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Checks the planned position before it is applied, so the content never shows past
            // the edge, and the glide stops on the axis that hit it.
            const Vec2 clampOffset = calculateOffset(pos - content->anchoredPosition);
            pos += clampOffset;
            if (clampOffset.x != 0.0f) velocity.x = 0.0f;
            if (clampOffset.y != 0.0f) velocity.y = 0.0f;
        }
        setContentPosition(pos);
    }
    if (dragging_ && inertia) {
        const Vec2 moved = (content->anchoredPosition - previousPosition_) / dt;
        // Follows the finger with some smoothing: at dt 0.02 the velocity moves a fifth of the way
        // towards the latest speed. A finger that rests before lifting brings it back towards
        // zero, and so the content does not shoot off.
        velocity = lerpUnclamped(velocity, moved, std::min(dt * 10.0f, 1.0f));
    }
    previousPosition_ = content->anchoredPosition;
}

// ---- pointer ----

void ScrollRect::onInitializePotentialDrag(const PointerEventData&) { velocity = {}; }

void ScrollRect::onBeginDrag(const PointerEventData& event) {
    if (!content) return;
    dragging_ = true;
    // A finger takes over from a running slide. currentPage_ is already that slide's target, so
    // dragStartPage_ is too.
    animating_ = false;
    velocity = {};
    dragStartPage_ = currentPage_;
    // onDrag measures from this fixed pair and does not add up steps, so the damping at the edges
    // does not build up.
    pointerStart_ = pointerInContentParent(event.position);
    contentStart_ = content->anchoredPosition;
    previousPosition_ = contentStart_;
    dragSamples_.clear();
    recordDragSample();
}

void ScrollRect::recordDragSample() {
    constexpr std::size_t kKept = 8;
    // Drops the oldest sample first, which keeps the list in time order as recentDragVelocity
    // needs.
    if (dragSamples_.size() == kKept) dragSamples_.erase(dragSamples_.begin());
    dragSamples_.push_back({scene().clock().unscaledTime(), content->anchoredPosition});
}

// The content's speed over the last tenth of a second of the drag (zero when
// the finger rested before it lifted).
Vec2 ScrollRect::recentDragVelocity() const {
    constexpr float kWindow = 0.1f;
    const float now = scene().clock().unscaledTime();
    // Samples are added only by drag events, so an old last sample means that the finger has been
    // resting.
    if (dragSamples_.size() < 2 || now - dragSamples_.back().time > kWindow) return {};
    const Sample* oldest = &dragSamples_.back();
    for (const Sample& s : dragSamples_)
        if (now - s.time <= kWindow + 1e-4f) {
            // The list runs from old to new, so the first sample inside the window is the oldest
            // usable one.
            oldest = &s;
            break;
        }
    const float span = dragSamples_.back().time - oldest->time;
    // The span is 0 when the samples share one frame's time. A move from x 0 to -60 in 0.1 seconds
    // gives -600 per second.
    return span > 0.0f ? (dragSamples_.back().position - oldest->position) / span : Vec2{};
}

void ScrollRect::onDrag(const PointerEventData& event) {
    if (!dragging_ || !content) return;
    Vec2 pos = contentStart_ + (pointerInContentParent(event.position) - pointerStart_);
    // The bounds are measured where the content is now, so the planned move is passed as a
    // difference from there.
    const Vec2 offset = calculateOffset(pos - content->anchoredPosition);
    pos += offset;
    if (movementType == MovementType::Elastic) {
        const Vec2 view = viewRect().size();
        // The offset has put the content back on the edge; this gives a damped part of the pull
        // back. An offset of -100 in a view 500 wide leaves the content about 49.5 past the edge.
        if (offset.x != 0.0f) pos.x -= rubberDelta(offset.x, view.x);
        if (offset.y != 0.0f) pos.y -= rubberDelta(offset.y, view.y);
    }
    setContentPosition(pos);
    recordDragSample();
}

void ScrollRect::onEndDrag(const PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    // Without pages the velocity gathered in lateUpdate stays and becomes the glide.
    if (!snapToPages || !content) return;
    const bool columnOfPages = pageAxisVertical();
    const float pageSize = along(viewRect().size(), columnOfPages);
    const Vec2 pos = content->anchoredPosition;
    // Positive towards the next page: content moving left (a row) or up (a column).
    const float moved = columnOfPages ? pos.y - contentStart_.y : contentStart_.x - pos.x;
    const Vec2 flick = recentDragVelocity();
    // The same sign as `moved`: positive towards the next page.
    const float speed = columnOfPages ? flick.y : -flick.x;
    int step = 0;
    if (pageSize > 0.0f) {
        const float pages = moved / pageSize;
        const float whole = std::trunc(pages);
        const float rest = pages - whole;
        // Whole pages count in full, and the remainder counts once it reaches the threshold. With
        // pages of 300 and a threshold of 0.3, a move of 400 is 1.33 pages and steps 2; a move of
        // -100 steps -1.
        step = static_cast<int>(whole) + (rest >= pageSwipeThreshold ? 1 : (rest <= -pageSwipeThreshold ? -1 : 0));
    }
    // A flick counts only when the distance gave no step, so it turns one page and never adds to a
    // long drag.
    if (step == 0 && std::fabs(speed) >= pageFlickSpeed) step = speed > 0.0f ? 1 : -1;
    // Counts from the page where the drag began; a step of 0 slides the content back to it.
    setPage(dragStartPage_ + step);
}

}  // namespace tb
