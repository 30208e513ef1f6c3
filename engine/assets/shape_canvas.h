#pragma once
// A picture built from filled shapes, for drawings with many parts (menu
// icons). Each shape is painted in one pass over its own bounds: its edges
// are rasterised into signed area per pixel along the scanlines (exact
// antialiased coverage, no per-pixel inside test), then its fill is blended
// over the pixels it covers. Colours stay premultiplied in floats until the
// picture becomes a texture, so layering costs a multiply-add per pixel.
//
// Points go through a frame: pixels (y up) by default; setFrame maps a
// square of `units` a side onto a rectangle of the picture, so a drawing
// written once in its own units lands anywhere at any size.
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/font.h"
#include "engine/assets/pictures.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace tb {

// Closed contours filled together. A solid contour adds to the shape and a
// hole cuts it out, whatever the winding of the points given; overlapping
// solids merge.
class ShapePath {
public:
    ShapePath& polygon(std::span<const Vec2> points, bool hole = false);
    ShapePath& polygon(std::initializer_list<Vec2> points, bool hole = false);
    ShapePath& rect(const Rect& r, bool hole = false);
    ShapePath& roundedRect(const Rect& r, float radius, bool hole = false);
    ShapePath& circle(Vec2 centre, float radius, bool hole = false);
    ShapePath& ellipse(Vec2 centre, Vec2 radii, float rotationDegrees = 0.0f, bool hole = false);
    // A wedge of a disc from `fromDegrees` to `toDegrees` (counter-clockwise, 0: rightwards).
    ShapePath& pie(Vec2 centre, float radius, float fromDegrees, float toDegrees, bool hole = false);
    // A band `width` wide along a segment, a polyline or an arc, with round ends.
    ShapePath& line(Vec2 a, Vec2 b, float width);
    ShapePath& polyline(std::span<const Vec2> points, float width);
    ShapePath& polyline(std::initializer_list<Vec2> points, float width);
    ShapePath& arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width);

    // Every contour added so far turned about `pivot` (counter-clockwise
    // degrees) / scaled about `pivot`.
    ShapePath& rotate(Vec2 pivot, float degrees);
    ShapePath& scale(Vec2 pivot, Vec2 factors);

    const std::vector<std::vector<Vec2>>& contours() const { return contours_; }
    bool empty() const { return contours_.empty(); }

private:
    std::vector<std::vector<Vec2>> contours_;
};

class ShapeCanvas {
public:
    // Transparent, sizes below 1 become 1.
    ShapeCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Frame units: the square [0, units]^2 maps onto `area` (pixels, its
    // smaller side; centred along the larger one).
    void setFrame(const Rect& area, float units = 100.0f);
    void resetFrame();   // back to pixels
    Vec2 toPixels(Vec2 p) const { return origin_ + p * scale_; }
    float pixelsPerUnit() const { return scale_; }

    // The shape, its fill laid over the shape's own bounds (or `fillArea`,
    // in frame units).
    void fill(const ShapePath& path, const Fill& fill);
    void fill(const ShapePath& path, const Fill& fill, const Rect& fillArea);
    // A rounded rectangle whose edge fades out over `softness` units: a
    // soft shadow. With `behind`, it goes under what is already painted
    // (and costs nothing where that is opaque).
    void softRoundedRect(const Rect& r, float radius, float softness, Color color, bool behind = false);
    // A soft blob: `color` at the centre fading to nothing at `radius`.
    void glow(Vec2 centre, float radius, Color color);
    // One line of text centred on `centre`, `size` units tall.
    void text(std::string_view utf8, Vec2 centre, float size, Color color, FontStyle style = FontStyle::Bold);
    // Another canvas blended over this one with its bottom-left pixel at
    // `at` (pixels); with `silhouette` its coverage alone is painted in
    // `tint` (a drop shadow), otherwise its colours times `tint`.
    void layer(const ShapeCanvas& other, Vec2 at, Color tint, bool silhouette);

    // Straight alpha at a pixel (transparent pixels read clear).
    Color pixel(int x, int y) const;
    // The picture as a texture (straight alpha; transparent pixels white, so
    // filtering never darkens edges). apply() is called.
    Texture toTexture() const;

private:
    struct Span {   // pixel bounds touched by a shape, clipped to the canvas
        int x0, y0, x1, y1;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    Span clipped(float xMin, float yMin, float xMax, float yMax) const;
    Color& at(int x, int y) {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    }
    void grow(const Span& s);

    int width_, height_;
    std::vector<Color> pixels_;   // premultiplied, bottom row first
    std::vector<float> area_;     // scratch: signed area per cell of the shape being painted
    Span touched_{0, 0, 0, 0};    // pixels painted so far
    Vec2 origin_{0, 0};
    float scale_ = 1.0f;
};

}  // namespace tb
