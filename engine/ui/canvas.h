#pragma once
// A screen-space canvas: the root of an interface drawn over every camera.
//
// Its object's RectTransform covers the screen; the content is laid out in
// reference units (a 1080x1920 portrait design by default) and scaled by
// scaleFactor() to the real screen, so a layout keeps its proportions on
// every phone. Each frame it lays out its rectangles and fills overlay
// quads for its active graphics in hierarchy order (later ones on top).
// Canvases draw in ascending sortingOrder. A Canvas below another canvas
// is part of that canvas's tree and draws nothing on its own.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vec.h"
#include "engine/render/overlay.h"

namespace tb {

class Graphic;
class RectTransform;

enum class ScreenMatchMode {
    // Blends matching the width (0) and matching the height (1) by
    // matchWidthOrHeight, on a logarithmic scale.
    MatchWidthOrHeight,
    // The largest scale at which the whole reference area stays on screen:
    // nothing designed for the reference is ever cut off.
    Expand,
    // The smallest scale at which the canvas is no larger than the reference.
    Shrink,
};

class Canvas : public Behaviour, public OverlayLayer {
public:
    int sortingOrder = 0;
    Vec2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.5f;
    // Sprite pixels per canvas unit at a sprite's pixelsPerUnit of this value
    // (nine-slice borders and native sizes).
    float referencePixelsPerUnit = 100.0f;

    static void reflect(Reflection<Canvas>& r);

    // Screen pixels per canvas unit for the scene's current screen.
    float scaleFactor() const;
    // The canvas in canvas units: the screen divided by scaleFactor().
    Vec2 size() const;
    // False for a canvas below another canvas.
    bool isRootCanvas() const;
    RectTransform& rectTransform() const;

    // Applies layout groups and size fitters and brings every rectangle's
    // Transform in line, top-down. Drawing and pointer events call it, and
    // every frame ends with it, so positions read after a frame (by game
    // code or the driver) are those on screen, drawn or not.
    void updateLayout();
    // The topmost raycast target under a screen point, or nullptr: the one
    // drawn last among the active, enabled graphics with raycastTarget set
    // whose rectangle (and every clipping mask above it) holds the point.
    // Lays the canvas out first unless the caller just did.
    Graphic* raycast(Vec2 screen, bool layOut = true);

    int overlayOrder() const override { return sortingOrder; }
    // Draws its graphics from the last one that hides the whole screen (an
    // opaque full-screen picture) on: what lies under it is not drawn.
    void drawOverlay(OverlayList& out) override;
    bool coveredScreen() const override { return coveredScreen_; }

    void awake() override;  // gives the object its RectTransform
    void onEnable() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    bool registered_ = false;
    bool coveredScreen_ = false;
};

// The canvas an object draws in: the topmost Canvas among it and its
// ancestors, or nullptr.
Canvas* rootCanvasOf(const SceneObject& object);

}  // namespace tb
