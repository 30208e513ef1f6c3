#pragma once
// A scene with one screen-space canvas and helpers to build rectangles and
// drive fingers frame by frame (1/60 s, as headless runs do).
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace tb::testing {

class UiScene {
public:
    explicit UiScene(int width = 1080, int height = 1920) {
        scene.screen().width = width;
        scene.screen().height = height;
        canvasObject = &scene.createObject("Canvas");
        canvas = &canvasObject->add<Canvas>();
    }

    // A child rectangle with point anchors at `anchor` (and pivot there too).
    static RectTransform& rectUnder(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size,
                                    Vec2 position = {}) {
        SceneObject& o = parent.addChild(name);
        RectTransform& rt = RectTransform::of(o);
        rt.anchorAt(anchor);
        rt.sizeDelta = size;
        rt.anchoredPosition = position;
        return rt;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.frame(1.0f / 60.0f);
    }
    void finger(TouchPhase phase, Vec2 at, int id = 0) {
        scene.input().setFinger(id, phase, at);
        step();
    }
    void tap(Vec2 at, int id = 0) {
        finger(TouchPhase::Began, at, id);
        finger(TouchPhase::Ended, at, id);
    }
    // Down at `from`, `frames` even moves to `to`, then up there.
    void swipe(Vec2 from, Vec2 to, int frames = 10, int id = 0) {
        finger(TouchPhase::Began, from, id);
        for (int i = 1; i <= frames; ++i)
            finger(TouchPhase::Moved, lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), id);
        finger(TouchPhase::Ended, to, id);
    }
    OverlayList draw() {
        OverlayList quads;
        overlayLayers(scene).collect(quads);
        return quads;
    }

    Scene scene;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace tb::testing
