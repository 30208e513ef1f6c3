#pragma once
// A strip of pages (the menu's pages of game icons) swiped left and right
// under the finger. While dragged the strip follows the finger horizontally,
// pixel for pixel; at the end of a drag that covered at least
// `percentThreshold` of the screen width it turns one page (never past the
// first or the last) and slides to the page's rest position, shows that
// page's marker and plays the swipe sound; a shorter drag slides back
// silently. Positions are the object's world position: screen pixels under
// a screen-space canvas.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"
#include "engine/ui/pointer_events.h"

namespace tb {

class PageSwiper : public Behaviour, public DragHandler, public EndDragHandler {
public:
    Vec3 panelLocation;             // rest position of the strip (the current page's)
    float percentThreshold = 0.2f;  // share of the screen width that turns a page
    float easing = 0.5f;            // seconds of the slide to the rest position
    int totalPages = 1;
    int currentPage = 1;            // from 1
    Handle<AudioSource> swipesource;
    AudioClipPtr swipeclip;
    std::vector<Handle<SceneObject>> scrollbartik;  // one marker per page

    static void reflect(Reflection<PageSwiper>& r);

    void start() override;
    void onDrag(const PointerEventData& event) override;
    void onEndDrag(const PointerEventData& event) override;

private:
    Routine smoothMove(Vec3 from, Vec3 to, float seconds);
    void slideTo(Vec3 to);
    void showPageMarker();

    RoutineHandle slide_;
};

}  // namespace tb
