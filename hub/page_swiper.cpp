/*
 * Turns drags into page changes. `onDrag` places the strip relative to `panelLocation`, and
 * `onEndDrag` picks the page to rest on and starts `smoothMove` towards it. `slide_` holds the one
 * slide under way, which a new drag or slide stops first. `start` must have recorded the rest
 * position before the first drag.
 */
#include "hub/page_swiper.h"

#include <cmath>

#include "engine/core/handle_codec.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

namespace tb {

void PageSwiper::reflect(Reflection<PageSwiper>& r) {
    r.field("panelLocation", &PageSwiper::panelLocation);
    r.field("percentThreshold", &PageSwiper::percentThreshold);
    r.field("easing", &PageSwiper::easing);
    r.field("totalPages", &PageSwiper::totalPages);
    r.field("currentPage", &PageSwiper::currentPage);
    r.field("swipesource", &PageSwiper::swipesource);
    r.property<PageSwiper, std::string>("swipeclip",
                                        [](const PageSwiper& p) { return p.swipeclip ? p.swipeclip->name() : ""; });
    r.field("scrollbartik", &PageSwiper::scrollbartik);
}

void PageSwiper::start() {
    // Before the first layout pass the Transform may not hold the laid-out place yet.
    if (const RectTransform* rect = object().get<RectTransform>()) rect->syncChain();
    panelLocation = transform().position();
}

void PageSwiper::onDrag(const PointerEventData& event) {
    // The finger has the strip now: a slide still under way would fight it.
    if (slide_) stopRoutine(slide_);
    slide_ = {};
    // Measured from the press point, not the last event, so no error builds up: pressed at 500 and
    // now at 300, the strip sits 200 left of its rest.
    const float dragged = event.pressPosition.x - event.position.x;
    transform().setPosition({panelLocation.x - dragged, panelLocation.y, panelLocation.z});
}

void PageSwiper::onEndDrag(const PointerEventData& event) {
    const float screenWidth = static_cast<float>(scene().screen().width);
    // Guards the division below.
    if (screenWidth <= 0.0f) return;
    const float share = (event.pressPosition.x - event.position.x) / screenWidth;  // > 0: finger moved left
    if (std::abs(share) < percentThreshold) {
        slideTo(panelLocation);
        return;
    }
    Vec3 rest = panelLocation;
    // On the last page a leftward drag matches neither branch, so `rest` stays put and the strip
    // slides back; the same holds for a rightward drag on page 1.
    if (share > 0.0f && currentPage < totalPages) {
        ++currentPage;
        rest.x -= screenWidth;
    } else if (share < 0.0f && currentPage > 1) {
        --currentPage;
        rest.x += screenWidth;
    }
    slideTo(rest);
    // Updated at once rather than when the slide ends, so a drag that interrupts the slide already
    // measures from the new page.
    panelLocation = rest;
    showPageMarker();
}

void PageSwiper::slideTo(Vec3 to) {
    if (slide_) stopRoutine(slide_);
    slide_ = startRoutine(smoothMove(transform().position(), to, easing));
}

Routine PageSwiper::smoothMove(Vec3 from, Vec3 to, float seconds) {
    float t = 0.0f;
    while (t <= 1.0f) {
        // A zero or negative duration adds 2, which finishes the move in a single step instead of
        // dividing by zero.
        t += seconds > 0.0f ? deltaTime() / seconds : 2.0f;
        // The clamped time goes through 3c² - 2c³, which starts and ends gently: a quarter of the
        // time covers about 0.16 of the way, half the time exactly half.
        const float c = clamp01(t);
        // The last placement is exactly the end, free of rounding.
        transform().setPosition(c >= 1.0f ? to : from + (to - from) * (3.0f * c * c - 2.0f * c * c * c));
        co_await nextFrame();
    }
    slide_ = {};
}

void PageSwiper::showPageMarker() {
    for (const Handle<SceneObject>& marker : scrollbartik)
        if (SceneObject* m = marker.get()) m->setActive(false);
    const int index = currentPage - 1;
    if (index >= 0 && index < static_cast<int>(scrollbartik.size()))
        if (SceneObject* m = scrollbartik[static_cast<std::size_t>(index)].get()) m->setActive(true);
    if (AudioSource* source = swipesource.get()) source->playOneShot(swipeclip, 1.0f);
}

}  // namespace tb
