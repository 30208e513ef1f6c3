#pragma once
// A picture in the interface: a sprite (none: plain white, so `color` alone
// shows) stretched over the rectangle, nine-sliced from the sprite's
// borders, or partly filled (progress bars, star ratings, radial timers).
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace tb {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// fillOrigin values per fill method.
namespace fill_origin {
inline constexpr int kLeft = 0, kRight = 1;                        // Horizontal
inline constexpr int kBottom = 0, kTop = 1;                        // Vertical
inline constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;  // Radial360
}  // namespace fill_origin

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    // A sprite of the asset registry by name, fetched the first time the
    // image is drawn (only when `sprite` is empty), so pictures nobody looks
    // at (icons on far menu pages, headless runs) are never made.
    std::string spriteAsset;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;       // 0..1
    // Simple and Filled: draw the sprite at its own aspect ratio, as large as
    // fits, placed by the pivot.
    bool preserveAspect = false;
    bool fillCenter = true;        // Sliced: draw the middle
    float pixelsPerUnitMultiplier = 1.0f;  // Sliced: thinner (>1) or thicker (<1) borders

    Image() = default;
    explicit Image(std::shared_ptr<Sprite> s) : sprite(std::move(s)) {}

    static void reflect(Reflection<Image>& r);

    // Sizes the rectangle to the sprite's pixels (at the canvas's reference
    // pixels per unit).
    void setNativeSize();

    void populate(OverlayList& out, const GraphicDraw& draw) override;
    // An opaque colour (and sprite) drawn whole, unturned, over all of `screen`.
    bool covers(const GraphicDraw& draw, const Rect& screen) override;

private:
    Rect drawnRect() const;
    void populateSimple(OverlayList& out, const GraphicDraw& draw, const Rect& r) const;
    void populateSliced(OverlayList& out, const GraphicDraw& draw, const Rect& r) const;
    void populateFilled(OverlayList& out, const GraphicDraw& draw, const Rect& r) const;
};

// Nine quads of `sprite` over `area`: the corners keep their shape, drawn
// `borders` (left, bottom, right, top, in the area's units) wide, the edges
// and the middle stretch.
void appendNineSlice(OverlayList& out, const GraphicDraw& draw, const Rect& area, const Sprite& sprite, Vec4 borders,
                     Color color, bool fillCenter = true);

}  // namespace tb
