#pragma once
// Something a canvas draws: the base of images and texts. A graphic fills
// overlay quads from its RectTransform's rectangle each frame and, when
// raycastTarget is set, can be hit by pointers.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/mat4.h"
#include "engine/math/rect.h"
#include "engine/render/overlay.h"

namespace tb {

class RectTransform;

// Where a graphic's local points land on the screen this frame.
struct GraphicDraw {
    Mat4 localToScreen = Mat4::identity();
    float alpha = 1.0f;       // product of the canvas groups above
    PixelRect clip;           // empty: not clipped
    float pixelScale = 1.0f;  // screen pixels per local unit (for crisp text)
    float referencePixelsPerUnit = 100.0f;

    Vec2 toScreen(Vec2 local) const;
    // A quad from four local corners (bottom-left, bottom-right, top-right,
    // top-left); the colour's alpha is multiplied by `alpha`.
    OverlayQuad quad(const std::array<Vec2, 4>& local, const std::array<Vec2, 4>& uv, Color color,
                     const Texture* texture) const;
};

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    static void reflect(Reflection<Graphic>& r);

    RectTransform& rectTransform() const;

    // A colour laid over `color` by transitions (a button's tint); drawn
    // colour = color * tint.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    Color drawnColor() const { return color * tint_; }

    // Appends this graphic's quads in screen pixels.
    virtual void populate(OverlayList& out, const GraphicDraw& draw) = 0;
    // Whether a screen point hits it; by default anywhere in its rectangle.
    virtual bool hitTest(Vec2 screen) const;
    // Whether, drawn as `draw` says, it hides all of `screen` (pixels)
    // behind opaque pixels; by default never.
    virtual bool covers(const GraphicDraw& draw, const Rect& screen);

private:
    Color tint_ = Color::white();
};

}  // namespace tb
