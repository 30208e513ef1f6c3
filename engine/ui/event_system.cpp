/*
 * Turns each frame's touches into interface events. Touches are matched by id to stored fingers,
 * which keep the press, drag and hover targets between frames. Press and move cast into the
 * canvases, update the hover chain, then send events to the nearest ancestor able to take them;
 * release ends the press and any drag and empties the chain. Targets are resolved again at each
 * delivery, and the outcome per finger is recorded for later over-interface queries.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace tb {
namespace {

// The enabled handler of kind H on the object itself, or nullptr.
template <class H>
H* handlerOn(const SceneObject& object) {
    if (!object.activeInHierarchy()) return nullptr;
    for (const auto& c : object.components()) {
        // A cast at run time finds the handler, and the first enabled one wins; a component that
        // is no Behaviour has no enabled flag to test and counts as enabled.
        H* handler = dynamic_cast<H*>(c.get());
        if (!handler) continue;
        const auto* behaviour = dynamic_cast<const Behaviour*>(c.get());
        if (behaviour && !behaviour->enabled()) continue;
        return handler;
    }
    return nullptr;
}

// The object itself or its nearest ancestor with a handler of kind H.
template <class H>
SceneObject* handlerObject(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent())
        if (handlerOn<H>(*o)) return o;
    return nullptr;
}

template <class H, class F>
void send(const Handle<SceneObject>& target, F&& deliver) {
    // Resolved at the moment of delivery, so a target that an earlier handler destroyed, hid or
    // disabled gets nothing.
    if (SceneObject* o = target.get())
        if (H* handler = handlerOn<H>(*o)) deliver(*handler);
}

// Leaf first, root last; a null leaf gives an empty chain, which makes the hovered objects all
// exit.
std::vector<Handle<SceneObject>> chainOf(SceneObject* leaf) {
    std::vector<Handle<SceneObject>> chain;
    for (SceneObject* o = leaf; o; o = o->parent()) chain.emplace_back(o);
    return chain;
}

bool holds(const std::vector<Handle<SceneObject>>& chain, const Handle<SceneObject>& h) {
    return std::find(chain.begin(), chain.end(), h) != chain.end();
}

// Exits for the objects the finger left, leaf first; enters for those it
// reached, top first.
void updateHover(std::vector<Handle<SceneObject>>& chain, SceneObject* target, const PointerEventData& data) {
    std::vector<Handle<SceneObject>> next = chainOf(target);
    const std::vector<Handle<SceneObject>> previous = chain;
    // Stored before any event goes out, so the finger already holds its new chain while handlers
    // run. Moving from A to B inside P turns [A, P] into [B, P]: A exits, B enters and P hears
    // nothing.
    chain = next;
    for (const auto& h : previous)
        if (!holds(next, h)) send<PointerExitHandler>(h, [&](PointerExitHandler& x) { x.onHoverExit(data); });
    for (auto it = next.rbegin(); it != next.rend(); ++it)
        if (!holds(previous, *it)) send<PointerEnterHandler>(*it, [&](PointerEnterHandler& x) { x.onHoverEnter(data); });
}

}  // namespace


// With the default of 10, a 320 dpi screen needs 20 pixels; a 120 dpi screen still needs 10, since
// the factor never drops below 1.
float EventSystem::dragThresholdPixels(const Scene& scene) const {
    return dragThreshold * std::max(1.0f, scene.screen().dpi / 160.0f);
}

Graphic* EventSystem::raycast(Vec2 screen) const {
    // Sorts a copy, because the order of canvases_ is itself the tie-break. A(0), B(1), C(0) sort
    // to A, C, B and are tried backwards: B, then C, then A.
    std::vector<Canvas*> ordered = canvases_;
    // Drawn last is on top: highest sortingOrder, and among equals the one added last.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it)
        if (Graphic* hit = (*it)->raycast(screen, !laidOut_)) return hit;
    return nullptr;
}

// A canvas added twice keeps its first place, and with it its rank among equal sorting orders.
void EventSystem::addCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

// The list holds plain pointers, so a canvas has to be removed before it is destroyed.
void EventSystem::removeCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

// The result points into fingers_ and is valid only until a finger is added or dropped.
const PointerEventData* EventSystem::pointerData(int pointerId) const {
    for (const Finger& f : fingers_)
        if (f.data.pointerId == pointerId) return &f.data;
    return nullptr;
}

EventSystem::Finger* EventSystem::finger(int pointerId) {
    for (Finger& f : fingers_)
        if (f.data.pointerId == pointerId) return &f;
    return nullptr;
}

void EventSystem::hover(Finger& f, SceneObject* target) {
    // Set before the events go out, so hover handlers read the new target.
    f.data.hovered = target;
    updateHover(f.hoverChain, target, f.data);
}

void EventSystem::press(Scene& scene, Finger& f, const Touch& touch) {
    PointerEventData& d = f.data;
    d = PointerEventData{};
    d.pointerId = touch.fingerId;
    d.position = d.pressPosition = touch.position;
    d.pressTime = scene.clock().unscaledTime();
    d.clickCount = touch.tapCount;
    d.eligibleForClick = true;

    Graphic* graphic = raycast(touch.position);
    SceneObject* hit = graphic ? &graphic->object() : nullptr;
    f.overUi = hit != nullptr;
    d.pressRaycast = hit;
    hover(f, hit);
    // The nearest press handler wins; without one, the nearest click handler becomes the pressed
    // object, so it can still be clicked although it hears no press.
    SceneObject* pressed = handlerObject<PointerDownHandler>(hit);
    if (!pressed) pressed = handlerObject<PointerClickHandler>(hit);
    d.pointerPress = pressed;
    // Looked up apart from the press: a button inside a draggable list gives the button the press
    // and the list the drag.
    d.pointerDrag = handlerObject<DragHandler>(hit);
    send<InitializePotentialDragHandler>(d.pointerDrag, [&](auto& h) { h.onInitializePotentialDrag(d); });
    send<PointerDownHandler>(d.pointerPress, [&](auto& h) { h.onPointerPress(d); });
}

void EventSystem::move(Scene& scene, Finger& f, const Touch& touch) {
    PointerEventData& d = f.data;
    // Measured from the last routed position, so it must be taken before position is overwritten.
    d.delta = touch.position - d.position;
    d.position = touch.position;
    Graphic* graphic = raycast(touch.position);
    f.overUi = graphic != nullptr;
    hover(f, graphic ? &graphic->object() : nullptr);

    // Distance counts from the press, not from the last step. With a threshold of 10, a press at x
    // = 100 moved to 106 stays a press; at 112 the drag begins, and the same call then sends
    // onDrag with a delta of 6, not 12.
    if (!d.dragging && d.pointerDrag && distance(d.pressPosition, d.position) >= dragThresholdPixels(scene)) {
        d.dragging = true;
        d.eligibleForClick = false;
        send<BeginDragHandler>(d.pointerDrag, [&](auto& h) { h.onBeginDrag(d); });
        // The drag takes the finger over from the press under it.
        if (d.pointerPress && d.pointerPress != d.pointerDrag) {
            // The press ends here without a click, and clearing the handle keeps release() from
            // sending a second release. When one object takes both press and drag, it keeps the
            // press until the finger lifts.
            send<PointerUpHandler>(d.pointerPress, [&](auto& h) { h.onPointerRelease(d); });
            d.pointerPress.reset();
        }
    }
    if (d.dragging && d.delta != Vec2{}) send<DragHandler>(d.pointerDrag, [&](auto& h) { h.onDrag(d); });
}

void EventSystem::release(Finger& f, bool canceled) {
    PointerEventData& d = f.data;
    d.canceled = canceled;
    // One local handle serves the release, the click test and the click, whatever the handlers do
    // in between.
    const Handle<SceneObject> pressed = d.pointerPress;
    send<PointerUpHandler>(pressed, [&](auto& h) { h.onPointerRelease(d); });
    if (!canceled && d.eligibleForClick && pressed) {
        // Only a release still over the pressed object clicks it.
        if (handlerObject<PointerClickHandler>(d.hovered.get()) == pressed.get())
            send<PointerClickHandler>(pressed, [&](auto& h) { h.onPointerClick(d); });
    }
    // A drag ends after the release was delivered; d.canceled tells handlers whether the finger
    // really lifted.
    if (d.dragging) send<EndDragHandler>(d.pointerDrag, [&](auto& h) { h.onEndDrag(d); });
    d.pointerPress.reset();
    d.dragging = false;
    hover(f, nullptr);
}

void EventSystem::pointer(Scene& scene) {
    // Marks which frame frameOverUi_ belongs to, so isPointerOverUi() can tell fresh results from
    // old ones.
    frame_ = scene.clock().frameCount();
    // One layout for every hit test of the pass, not one per finger event
    // (cleared however the pass ends, a throwing handler included).
    struct LaidOut {
        bool& flag;
        ~LaidOut() { flag = false; }
    } laidOut{laidOut_};
    // Without touches the layout is skipped and the flag stays false; fingers left from earlier
    // frames are still cancelled below.
    if (!scene.input().touches().empty()) {
        for (Canvas* c : canvases_)
            if (c->isActiveAndEnabled() && c->isRootCanvas()) c->updateLayout();
        laidOut_ = true;
    }
    frameOverUi_.clear();
    for (Finger& f : fingers_) f.seen = false;

    // Erasing moves the fingers behind it, so a Finger pointer taken earlier must not be used
    // afterwards.
    auto drop = [this](int pointerId) {
        std::erase_if(fingers_, [pointerId](const Finger& f) { return f.data.pointerId == pointerId; });
    };
    // A copy: handlers may reset the input (a pause button) while this runs.
    const std::vector<Touch> touches(scene.input().touches().begin(), scene.input().touches().end());
    for (const Touch& touch : touches) {
        const int id = touch.fingerId;
        Finger* f = finger(id);
        switch (touch.phase) {
            case TouchPhase::Began:
                if (f) {  // never saw it lift: close the old press first
                    release(*f, true);
                    drop(id);
                }
                fingers_.push_back({});
                press(scene, fingers_.back(), touch);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (!f) {  // went down before this system existed
                    // Treated as a press at the present position, so such a finger can still click
                    // or drag.
                    fingers_.push_back({});
                    press(scene, fingers_.back(), touch);
                } else if (touch.phase == TouchPhase::Moved || touch.position != f->data.position) {
                    move(scene, *f, touch);
                }
                break;
            case TouchPhase::Ended:
                if (f) {
                    // A last move brings position, hover and drag up to the lifting point, which
                    // the click test in release() then relies on.
                    move(scene, *f, touch);
                    release(*f, false);
                    frameOverUi_.push_back({id, f->overUi});
                    drop(id);
                } else {
                    // No press is known, so no events are sent; only the answer for
                    // isPointerOverUi() is recorded.
                    frameOverUi_.push_back({id, raycast(touch.position) != nullptr});
                }
                continue;
            case TouchPhase::Canceled:
                if (f) {
                    release(*f, true);
                    frameOverUi_.push_back({id, f->overUi});
                    drop(id);
                }
                continue;
        }
        // Looked up afresh, since adding or dropping a finger may have moved the others in memory.
        if (Finger* now = finger(id)) {
            now->seen = true;
            frameOverUi_.push_back({id, now->overUi});
        }
    }
    // A finger that vanished without ending is cancelled.
    std::vector<int> lost;
    // The ids are gathered first because drop() erases from the vector being walked here.
    for (const Finger& f : fingers_)
        if (!f.seen) lost.push_back(f.data.pointerId);
    for (int id : lost) {
        if (Finger* f = finger(id)) release(*f, true);
        drop(id);
    }
}

bool EventSystem::isPointerOverUi(const Scene& scene, int pointerId) const {
    // Prefers the recorded answer, which also covers a finger that lifted this frame and is no
    // longer stored. An id without a record falls through to a cast at its current touch, and
    // gives false when there is no such touch.
    if (frame_ == scene.clock().frameCount())
        for (const auto& [id, over] : frameOverUi_)
            if (id == pointerId) return over;
    const Touch* touch = const_cast<Scene&>(scene).input().findTouch(pointerId);
    return touch && raycast(touch->position) != nullptr;
}

EventSystem& eventSystem(Scene& scene) {
    if (auto* existing = scene.findSystem<EventSystem>()) return *existing;
    return scene.addSystem(std::make_unique<EventSystem>());
}

bool isPointerOverUi(Scene& scene, int pointerId) {
    // Only looks the system up, unlike eventSystem(), so asking never creates one.
    const EventSystem* events = scene.findSystem<EventSystem>();
    return events && events->isPointerOverUi(scene, pointerId);
}

bool isPointerOverUi(Scene& scene) {
    for (const Touch& touch : scene.input().touches())
        if (isPointerOverUi(scene, touch.fingerId)) return true;
    return false;
}

}  // namespace tb
