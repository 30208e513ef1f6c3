/*
 * Turns vector outlines into antialiased pixels on a float canvas. A path stores its shapes as
 * closed point loops with normalised winding, and a fill maps those loops to pixels, turns each
 * edge into signed area in a scratch buffer, sums that buffer along the rows into coverage and
 * blends the paint in. Soft rectangles, glows, text and whole layers skip the edge step and
 * compute coverage per pixel directly. Every painting call goes through the same clipping and then
 * widens the touched box, which is the part of a canvas that gets read when it is layered onto
 * another.
 */
#include "engine/assets/shape_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/outlines.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

constexpr int kCircleSegments = 72;

// Angles run counter-clockwise from rightwards because y points up; the outlines below rely on
// this to place their corners and caps.
Vec2 onCircle(Vec2 centre, float radius, float degrees) {
    const float a = degrees * kDeg2Rad;
    return {centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius};
}

// Points along an arc, both ends included, about five degrees apart at most.
void appendArc(std::vector<Vec2>& out, Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    const float sweep = toDegrees - fromDegrees;
    // A 90 degree arc gives 90 / 360 * 72 = 18 steps, so 19 points. The floor of two steps keeps a
    // middle point on tiny sweeps. The sweep may be negative, in which case the points run
    // clockwise.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 360.0f * kCircleSegments)));
    for (int i = 0; i <= steps; ++i)
        out.push_back(onCircle(centre, radius, fromDegrees + sweep * static_cast<float>(i) / static_cast<float>(steps)));
}

// Adds the signed area that the edge p0 -> p1 (pixels relative to the
// shape's bounds) sweeps to each cell of the rows it crosses; a running sum
// along a row then gives every pixel's coverage. `right` is the bounds'
// width: x beyond either side lands on the side.
void accumulateEdge(std::vector<float>& cells, int stride, int rows, float right, Vec2 p0, Vec2 p1) {
    // A horizontal edge sweeps no area, and leaving here also keeps the slope below from dividing
    // by zero. Repeated points in a contour are harmless for the same reason.
    if (p0.y == p1.y) return;
    float dir = 1.0f;
    // Edges are always walked upwards; dir remembers the original direction, so a rising edge adds
    // area and a falling one subtracts it.
    if (p0.y > p1.y) {
        std::swap(p0, p1);
        dir = -1.0f;
    }
    // Parts above or below the rows can simply be dropped, since each row is summed on its own.
    // Parts beyond the sides can't: an edge left of the bounds still changes the winding of the
    // whole row, so x is clamped further down instead.
    const float bottom = std::max(p0.y, 0.0f), top = std::min(p1.y, static_cast<float>(rows));
    if (top <= bottom) return;
    const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    float x = p0.x + dxdy * (bottom - p0.y);
    const int firstRow = static_cast<int>(std::floor(bottom)), endRow = static_cast<int>(std::ceil(top));
    for (int y = firstRow; y < endRow; ++y) {
        // The height of the edge inside this row, below 1 in the first and last rows when the edge
        // starts or ends partway through them.
        const float dy = std::min(static_cast<float>(y + 1), top) - std::max(static_cast<float>(y), bottom);
        const float xNext = x + dxdy * dy;
        const float d = dy * dir;
        const float xa = std::clamp(std::min(x, xNext), 0.0f, right), xb = std::clamp(std::max(x, xNext), 0.0f, right);
        float* row = cells.data() + static_cast<std::ptrdiff_t>(y) * stride;
        const float xaFloor = std::floor(xa), xbCeil = std::ceil(xb);
        const int ia = static_cast<int>(xaFloor), ib = static_cast<int>(xbCeil);
        if (ib <= ia + 1) {
            // Within one pixel: split by where the edge crosses it on average.
            const float mid = 0.5f * (xa + xb) - xaFloor;
            // The two shares add up to d, so every pixel further right sees the full height. A
            // rising edge at x = 1.25 through a whole row adds 0.75 to cell 1 and 0.25 to cell 2,
            // giving running sums of 0, 0.75, 1.
            row[ia] += d * (1.0f - mid);
            row[ia + 1] += d * mid;
        } else {
            // Across several pixels: a triangle in the first, a trapezoid
            // band through the middle ones, the rest in the last.
            const float s = 1.0f / (xb - xa);
            const float fa = xa - xaFloor;
            const float a0 = 0.5f * s * (1.0f - fa) * (1.0f - fa);
            const float fb = xb - xbCeil + 1.0f;
            const float am = 0.5f * s * fb * fb;
            row[ia] += d * a0;
            if (ib == ia + 2) {
                row[ia + 1] += d * (1.0f - a0 - am);
            } else {
                // For xa = 0.5, xb = 2.5 and d = 1: s = 0.5, a0 = am = 0.0625 and a1 = 0.5, so the
                // cells get 0.0625, 0.4375, 0.4375, 0.0625 and the running sums are 0.0625, 0.5,
                // 0.9375, 1. Each cell stores only the increase over the one before it.
                const float a1 = s * (1.5f - fa);
                row[ia + 1] += d * (a1 - a0);
                for (int i = ia + 2; i < ib - 1; ++i) row[i] += d * s;
                const float a2 = a1 + static_cast<float>(ib - ia - 3) * s;
                row[ib - 1] += d * (1.0f - a2 - am);
            }
            row[ib] += d * am;
        }
        // Carried on unclamped, so an edge that leaves the bounds at the side comes back at the
        // right place in a later row.
        x = xNext;
    }
}

// `c` (straight alpha, a in 0..1) over the premultiplied pixel `d` at `coverage`.
inline void blendOver(Color& d, Color c, float coverage) {
    const float a = c.a * coverage;
    const float keep = 1.0f - a;
    d = {c.r * a + d.r * keep, c.g * a + d.g * keep, c.b * a + d.b * keep, a + d.a * keep};
}

// Blending uses 1 - alpha as the weight of what is below, which would turn negative for an alpha
// above 1. The colour channels pass through as they are.
Color clampedAlpha(Color c) { return {c.r, c.g, c.b, clamp01(c.a)}; }

// Signed distance to the outline: negative inside, zero on the edge, positive outside. It measures
// to a rectangle shrunk by the radius and then subtracts the radius. For a 10 x 10 rectangle
// centred on (5, 5) with radius 2, the point (9, 9) gives qx = qy = 1 and a distance of 1.414 - 2
// = -0.586, just inside the rounded corner.
float roundedRectDistance(Vec2 p, const Rect& r, float radius) {
    const Vec2 c = r.center();
    const float qx = std::fabs(p.x - c.x) - (r.width * 0.5f - radius);
    const float qy = std::fabs(p.y - c.y) - (r.height * 0.5f - radius);
    return length(Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}) + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace

// ---- ShapePath ---------------------------------------------------------------

ShapePath& ShapePath::polygon(std::span<const Vec2> points, bool hole) {
    // Fewer than three points enclose nothing and are ignored, so a path can still be empty after
    // this call; the fills return early on that.
    if (points.size() < 3) return *this;
    std::vector<Vec2> contour(points.begin(), points.end());
    // Solids run counter-clockwise and holes clockwise, so windings add up.
    const bool counterClockwise = signedArea(contour) > 0.0f;
    // Reverses exactly when the direction is wrong: a clockwise solid or a counter-clockwise hole.
    // All the shape builders end here, so they may produce their points in either direction.
    if (counterClockwise == hole) std::reverse(contour.begin(), contour.end());
    contours_.push_back(std::move(contour));
    return *this;
}

ShapePath& ShapePath::polygon(std::initializer_list<Vec2> points, bool hole) {
    return polygon(std::span<const Vec2>(points.begin(), points.size()), hole);
}

ShapePath& ShapePath::rect(const Rect& r, bool hole) {
    return polygon({r.min(), Vec2{r.xMax(), r.yMin()}, r.max(), Vec2{r.xMin(), r.yMax()}}, hole);
}

ShapePath& ShapePath::roundedRect(const Rect& r, float radius, bool hole) {
    // Half the smaller side is the largest radius that fits: a 100 x 20 rectangle asked for 30
    // gets 10 and becomes a bar with semicircular ends.
    const float k = std::clamp(radius, 0.0f, 0.5f * std::min(r.width, r.height));
    if (k <= 0.0f) return rect(r, hole);
    std::vector<Vec2> pts;
    // The corners follow each other counter-clockwise from the bottom right. The straight sides
    // have no points of their own; they arise from joining one arc's end to the next one's start.
    appendArc(pts, {r.xMax() - k, r.yMin() + k}, k, -90.0f, 0.0f);
    appendArc(pts, {r.xMax() - k, r.yMax() - k}, k, 0.0f, 90.0f);
    appendArc(pts, {r.xMin() + k, r.yMax() - k}, k, 90.0f, 180.0f);
    appendArc(pts, {r.xMin() + k, r.yMin() + k}, k, 180.0f, 270.0f);
    return polygon(pts, hole);
}

ShapePath& ShapePath::circle(Vec2 centre, float radius, bool hole) { return ellipse(centre, {radius, radius}, 0.0f, hole); }

// Always 72 points whatever the size, turned about the centre. The first point is not repeated at
// the end, because filling joins the last point back to the first.
ShapePath& ShapePath::ellipse(Vec2 centre, Vec2 radii, float rotationDegrees, bool hole) {
    std::vector<Vec2> pts;
    pts.reserve(kCircleSegments);
    const float c = std::cos(rotationDegrees * kDeg2Rad), s = std::sin(rotationDegrees * kDeg2Rad);
    for (int i = 0; i < kCircleSegments; ++i) {
        const float a = static_cast<float>(i) / kCircleSegments * 2.0f * kPi;
        const Vec2 p{std::cos(a) * radii.x, std::sin(a) * radii.y};
        pts.push_back({centre.x + p.x * c - p.y * s, centre.y + p.x * s + p.y * c});
    }
    return polygon(pts, hole);
}

ShapePath& ShapePath::pie(Vec2 centre, float radius, float fromDegrees, float toDegrees, bool hole) {
    // Starting with the centre makes the two straight sides implicit: one leads to the arc's first
    // point, the other closes the contour from its last.
    std::vector<Vec2> pts{centre};
    appendArc(pts, centre, radius, fromDegrees, toDegrees);
    return polygon(pts, hole);
}

ShapePath& ShapePath::line(Vec2 a, Vec2 b, float width) {
    const float r = width * 0.5f;
    const Vec2 d = b - a;
    const float heading = std::atan2(d.y, d.x) / kDeg2Rad;
    std::vector<Vec2> pts;
    // Half a circle around b facing forwards, then half a circle around a facing backwards; the
    // joins between them form the long sides. When a equals b, atan2 gives 0 and the two halves
    // make a full disc.
    appendArc(pts, b, r, heading - 90.0f, heading + 90.0f);
    appendArc(pts, a, r, heading + 90.0f, heading + 270.0f);
    return polygon(pts);
}

ShapePath& ShapePath::polyline(std::span<const Vec2> points, float width) {
    // Each segment is a separate round-ended contour, so the overlapping ends form round joints,
    // and the fill's cap on coverage stops overlaps from counting twice. Fewer than two points add
    // nothing; writing i + 1 < size() avoids wrapping below zero on an empty span.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) line(points[i], points[i + 1], width);
    return *this;
}

ShapePath& ShapePath::polyline(std::initializer_list<Vec2> points, float width) {
    return polyline(std::span<const Vec2>(points.begin(), points.size()), width);
}

ShapePath& ShapePath::arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
    const float r = width * 0.5f;
    const float sweep = toDegrees - fromDegrees;
    // The caps must bulge away from the band, so they turn the same way as the sweep. For a
    // clockwise arc a fixed +180 would fold them back into the band.
    const float turn = sweep >= 0.0f ? 1.0f : -1.0f;
    std::vector<Vec2> pts;
    // One closed loop: out along the outer edge, round the cap at the end, back along the inner
    // edge, round the cap at the start.
    appendArc(pts, centre, radius + r, fromDegrees, toDegrees);
    appendArc(pts, onCircle(centre, radius, toDegrees), r, toDegrees, toDegrees + 180.0f * turn);
    appendArc(pts, centre, radius - r, toDegrees, fromDegrees);
    appendArc(pts, onCircle(centre, radius, fromDegrees), r, fromDegrees + 180.0f * turn, fromDegrees + 360.0f * turn);
    return polygon(pts);
}

// Changes only the contours already added; shapes appended later keep their own coordinates.
// Turning preserves winding, so no contour needs reversing.
ShapePath& ShapePath::rotate(Vec2 pivot, float degrees) {
    const float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    for (auto& contour : contours_)
        for (Vec2& p : contour) {
            const Vec2 d = p - pivot;
            p = pivot + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
        }
    return *this;
}

ShapePath& ShapePath::scale(Vec2 pivot, Vec2 factors) {
    // Only one negative factor mirrors the shape and flips its winding; two negative factors
    // amount to a half turn and leave it alone.
    const bool mirrored = factors.x * factors.y < 0.0f;
    for (auto& contour : contours_) {
        for (Vec2& p : contour) p = pivot + Vec2{(p.x - pivot.x) * factors.x, (p.y - pivot.y) * factors.y};
        if (mirrored) std::reverse(contour.begin(), contour.end());   // keep solids solid
    }
    return *this;
}

// ---- ShapeCanvas -------------------------------------------------------------

ShapeCanvas::ShapeCanvas(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::clear()) {}

void ShapeCanvas::setFrame(const Rect& area, float units) {
    const float side = std::min(area.width, area.height);
    // For a 400 x 200 area at the origin and 100 units, side is 200, the scale 2 and the origin
    // (100, 0), so the frame point (50, 50) lands on pixel position (200, 100), the middle of the
    // area. Units of zero or less keep a scale of 1.
    scale_ = units > 0.0f ? side / units : 1.0f;
    origin_ = area.center() - Vec2{side, side} * 0.5f;
}

void ShapeCanvas::resetFrame() {
    origin_ = {0, 0};
    scale_ = 1.0f;
}

// Turns float bounds into half-open pixel ranges. The + 1 makes the upper bounds inclusive on
// input, so callers with whole pixel indices pass the last pixel, not one past it. Bounds wholly
// off the canvas become the zero span, for which the callers' loops do nothing.
ShapeCanvas::Span ShapeCanvas::clipped(float xMin, float yMin, float xMax, float yMax) const {
    Span s{std::max(0, static_cast<int>(std::floor(xMin))), std::max(0, static_cast<int>(std::floor(yMin))),
           std::min(width_, static_cast<int>(std::ceil(xMax)) + 1), std::min(height_, static_cast<int>(std::ceil(yMax)) + 1)};
    if (s.empty()) s = {0, 0, 0, 0};
    return s;
}

void ShapeCanvas::grow(const Span& s) {
    if (s.empty()) return;
    // The first span is taken as it is; merging it with the initial zeros would stretch the box to
    // the bottom-left corner. The box only grows and may include pixels that were never painted.
    if (touched_.empty()) {
        touched_ = s;
        return;
    }
    touched_ = {std::min(touched_.x0, s.x0), std::min(touched_.y0, s.y0), std::max(touched_.x1, s.x1),
                std::max(touched_.y1, s.y1)};
}


void ShapeCanvas::fill(const ShapePath& path, const Fill& fill) {
    if (path.empty()) return;
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const auto& contour : path.contours())
        for (Vec2 p : contour) {
            lo = min(lo, p);
            hi = max(hi, p);
        }
    // The bounds are passed on in frame units, since the other overload converts them to pixels
    // itself. The explicit this is needed because the parameter named fill hides the method.
    this->fill(path, fill, Rect::fromMinMax(lo, hi));
}

void ShapeCanvas::fill(const ShapePath& path, const Fill& fill, const Rect& fillArea) {
    if (path.empty()) return;
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const auto& contour : path.contours())
        for (Vec2 p : contour) {
            lo = min(lo, toPixels(p));
            hi = max(hi, toPixels(p));
        }
    const Span s = clipped(lo.x, lo.y, hi.x, hi.y);
    if (s.empty()) return;
    // Two spare cells per row: an edge clamped to the right side has x = w and writes to cells w
    // and w + 1. Without them it would spill into the next row.
    const int w = s.x1 - s.x0, h = s.y1 - s.y0, stride = w + 2;
    // Clears the cells for this shape while reusing the vector's storage between fills.
    area_.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(h), 0.0f);
    const Vec2 base{static_cast<float>(s.x0), static_cast<float>(s.y0)};
    for (const auto& contour : path.contours())
        for (std::size_t i = 0; i < contour.size(); ++i)
            accumulateEdge(area_, stride, h, static_cast<float>(w), toPixels(contour[i]) - base,
                           toPixels(contour[(i + 1) % contour.size()]) - base);

    const Rect pixelArea = Rect::fromMinMax(toPixels(fillArea.min()), toPixels(fillArea.max()));
    const FillSampler sampler(fill, pixelArea);
    const bool flat = sampler.flat();
    // A flat fill is sampled once here instead of once per pixel.
    const Color flatColor = clampedAlpha(sampler.at(pixelArea.center()));
    for (int y = 0; y < h; ++y) {
        const float* row = area_.data() + static_cast<std::ptrdiff_t>(y) * stride;
        Color* out = &at(s.x0, s.y0 + y);
        const float py = static_cast<float>(s.y0 + y) + 0.5f;
        float winding = 0.0f;
        for (int x = 0; x < w; ++x) {
            winding += row[x];
            // Counter-clockwise solids sum to -1 inside.
            const float coverage = std::min(-winding, 1.0f);
            // Also drops negative values and the small rounding residue that a running sum leaves
            // to the right of a shape.
            if (coverage <= 0.001f) continue;
            const Color c = flat ? flatColor : clampedAlpha(sampler.at({static_cast<float>(s.x0 + x) + 0.5f, py}));
            // Full coverage with an opaque colour hides what was there, and at alpha 1 straight
            // and premultiplied colours are equal, so the colour can be stored directly.
            if (coverage >= 1.0f && c.a >= 1.0f)
                out[x] = c;
            else
                blendOver(out[x], c, coverage);
        }
    }
    grow(s);
}

void ShapeCanvas::softRoundedRect(const Rect& r, float radius, float softness, Color color, bool behind) {
    const Rect px = Rect::fromMinMax(toPixels(r.min()), toPixels(r.max()));
    const float k = std::clamp(radius * scale_, 0.0f, 0.5f * std::min(px.width, px.height));
    // At least half a pixel each way, so a softness of 0 still gives an antialiased edge about one
    // pixel wide.
    const float soft = std::max(softness * scale_, 0.5f);
    const Color c = clampedAlpha(color);
    const Span s = clipped(px.xMin() - soft, px.yMin() - soft, px.xMax() + soft, px.yMax() + soft);
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            Color& d = at(x, y);
            if (behind && d.a >= 1.0f) continue;
            const float dist = roundedRectDistance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, px, k);
            // t is 1 at soft pixels inside the edge, 0.5 on it and 0 at soft pixels outside; the
            // next line eases both ends. With soft = 4 and a distance of 2, t is 0.25 and the
            // eased value 0.156.
            const float t = clamp01(0.5f - dist / (2.0f * soft));
            const float a = c.a * t * t * (3.0f - 2.0f * t);
            if (a <= 0.0f) continue;
            if (behind) {
                // Only the part the existing paint leaves open is filled: over an alpha of 0.75, a
                // shadow of 0.4 adds 0.1, for 0.85 in total.
                const float under = a * (1.0f - d.a);
                d = {d.r + c.r * under, d.g + c.g * under, d.b + c.b * under, d.a + under};
            } else {
                // The alpha is already part of a and blendOver multiplies by it again, so it is
                // divided out first.
                blendOver(d, c, a / std::max(c.a, 1e-6f));
            }
        }
    grow(s);
}

void ShapeCanvas::glow(Vec2 centre, float radius, Color color) {
    const Vec2 c = toPixels(centre);
    const float r = radius * scale_;
    // Written as a negation so that a NaN radius returns here too.
    if (!(r > 0.0f)) return;
    const Span s = clipped(c.x - r, c.y - r, c.x + r, c.y + r);
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            // Squared distance as a fraction of the squared radius, which needs no square root.
            // The weight (1 - d2) squared is 1 at the centre, 0.5625 at half the radius and 0 at
            // the rim, where it meets the background without a visible edge.
            const float d2 = sqrLength(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - c) / (r * r);
            if (d2 >= 1.0f) continue;
            const float k = 1.0f - d2;
            blendOver(at(x, y), clampedAlpha(color), k * k);
        }
    grow(s);
}

void ShapeCanvas::text(std::string_view utf8, Vec2 centre, float size, Color color, FontStyle style) {
    Font& font = Font::get(style);
    const float px = size * scale_;
    if (!(px > 0.0f) || utf8.empty()) return;
    const Vec2 extent = font.measure(utf8, px);
    // The 4 extra pixels leave a margin of 2 on every side, matched by the 2s in the drawing
    // position and in left.
    const int w = static_cast<int>(std::ceil(extent.x)) + 4, h = static_cast<int>(std::ceil(font.lineHeight(px))) + 4;
    // The line is rasterised white into a scratch picture, then blended in
    // with its coverage.
    Texture ink(w, h, Color32{255, 255, 255, 0});
    const float baseline = 2.0f - font.descent(px);
    font.drawText(ink, utf8, {2.0f, baseline}, px, Color32{255, 255, 255, 255});
    const Vec2 c = toPixels(centre);
    const int left = static_cast<int>(std::lround(c.x - extent.x * 0.5f - 2.0f));
    // Centres the span from descent to ascent on the point, not the baseline. Rounding to whole
    // pixels lets each scratch pixel map onto exactly one canvas pixel, so the glyphs are not
    // resampled.
    const int bottom = static_cast<int>(std::lround(c.y - (font.ascent(px) + font.descent(px)) * 0.5f - baseline));
    const Span s = clipped(static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(left + w - 1),
                           static_cast<float>(bottom + h - 1));
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            const std::uint8_t a = ink.getPixel(x - left, y - bottom).a;
            if (a > 0) blendOver(at(x, y), clampedAlpha(color), static_cast<float>(a) / 255.0f);
        }
    grow(s);
}

void ShapeCanvas::layer(const ShapeCanvas& other, Vec2 at, Color tint, bool silhouette) {
    if (other.touched_.empty()) return;
    // The offset is in pixels and ignores the current frame; it is rounded so that pixels line up
    // one to one.
    const int dx = static_cast<int>(std::lround(at.x)), dy = static_cast<int>(std::lround(at.y));
    const Span s = clipped(static_cast<float>(other.touched_.x0 + dx), static_cast<float>(other.touched_.y0 + dy),
                           static_cast<float>(other.touched_.x1 + dx - 1), static_cast<float>(other.touched_.y1 + dy - 1));
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            // The span lies within the other canvas's touched box moved by dx and dy, so the
            // subtractions can't go negative or run past its pixels.
            const Color& src = other.pixels_[static_cast<std::size_t>(y - dy) * static_cast<std::size_t>(other.width_) +
                                             static_cast<std::size_t>(x - dx)];
            if (src.a <= 0.0f) continue;
            Color& d = this->at(x, y);
            // The silhouette drops the source's colours: the tint is scaled by the combined alpha,
            // which makes it premultiplied. A source alpha of 0.5 under a tint alpha of 0.4 adds
            // 0.2.
            const Color add = silhouette ? Color{tint.r, tint.g, tint.b, 1.0f} * (src.a * tint.a) : src * tint;
            const float keep = 1.0f - add.a;
            d = {add.r + d.r * keep, add.g + d.g * keep, add.b + d.b * keep, add.a + d.a * keep};
        }
    grow(s);
}

// Coordinates outside the canvas read as clear. The alpha test also guards the division that
// undoes the premultiplication.
Color ShapeCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const Color& p = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    if (p.a <= 0.0f) return Color::clear();
    return {p.r / p.a, p.g / p.a, p.b / p.a, std::min(p.a, 1.0f)};
}

Texture ShapeCanvas::toTexture() const {
    Texture t(width_, height_, Color32{255, 255, 255, 0});
    std::span<Color32> out = t.pixels();
    auto byte = [](float v) { return static_cast<std::uint8_t>(clamp01(v) * 255.0f + 0.5f); };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Color& p = pixels_[i];
        // Such an alpha would round to 0 as a byte, so the texel keeps its initial transparent
        // white. It also keeps the division below away from zero.
        if (p.a < 0.5f / 255.0f) continue;
        const float inv = 1.0f / p.a;
        out[i] = {byte(p.r * inv), byte(p.g * inv), byte(p.b * inv), byte(p.a)};
    }
    t.apply();
    return t;
}

}  // namespace tb
