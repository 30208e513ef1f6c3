#pragma once
// Routes the scene's fingers to the interface (a scene system, made on
// first use). In the pointer phase of each frame it reads every touch of
// scene.input() (the mouse arrives there as finger 0), casts it into the
// canvases (higher sortingOrder first, then the topmost graphic of a
// canvas) and delivers press, release, click, hover and drag events; see
// pointer_events.h for who receives what.
//
// Handlers may destroy or hide anything, themselves included: the system
// holds only handles and skips whatever is gone, inactive or disabled.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/scene_system.h"
#include "engine/math/vec.h"
#include "engine/ui/pointer_events.h"

namespace tb {

class Canvas;
class Graphic;
class Scene;
struct Touch;

class EventSystem : public SceneSystem {
public:
    // Pixels a finger must move from its press before a drag begins, at
    // 160 dpi; denser screens scale it up.
    float dragThreshold = 10.0f;

    void pointer(Scene& scene) override;

    // The drag threshold in pixels for the scene's screen.
    float dragThresholdPixels(const Scene& scene) const;

    // The topmost raycast target at a screen point over every canvas, or nullptr.
    Graphic* raycast(Vec2 screen) const;
    // Whether the finger was over a raycast target when this frame's touches
    // were routed (a finger not seen this frame is cast where it is now).
    bool isPointerOverUi(const Scene& scene, int pointerId) const;
    // The state of a finger that is down, or nullptr.
    const PointerEventData* pointerData(int pointerId) const;

    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);

private:
    struct Finger {
        PointerEventData data;
        std::vector<Handle<SceneObject>> hoverChain;  // the hovered object and its ancestors
        bool overUi = false;
        bool seen = false;
    };
    Finger* finger(int pointerId);
    void press(Scene& scene, Finger& f, const Touch& touch);
    void move(Scene& scene, Finger& f, const Touch& touch);
    void release(Finger& f, bool canceled);
    void hover(Finger& f, SceneObject* target);

    std::vector<Canvas*> canvases_;
    // Inside the pointer pass, which lays every canvas out once at its start.
    bool laidOut_ = false;
    std::vector<Finger> fingers_;
    // Per finger routed in frame frame_: whether it was over the interface.
    std::vector<std::pair<int, bool>> frameOverUi_;
    std::int64_t frame_ = -1;
};

EventSystem& eventSystem(Scene& scene);

// Whether the finger is over the interface (false without any canvas).
bool isPointerOverUi(Scene& scene, int pointerId);
// Whether any finger down this frame is.
bool isPointerOverUi(Scene& scene);

}  // namespace tb
