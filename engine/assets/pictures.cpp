/*
 * Rasterises shapes, gradients, patterns and noise on the CPU, pixel by pixel, into 8-bit textures
 * with straight alpha. Rectangles, circles, rings and borders hand paintDistance a signed
 * distance; it turns that into edge coverage, asks a FillSampler for the colour and passes both to
 * blendPixel, which stores or blends. Outlines are first filled on a temporary ShapeCanvas, and
 * glows and pictures run their own loops, but these too end in blendPixel. Makers allocate a
 * texture and then either call a painter or compute the pixels themselves. Nothing is kept between
 * calls, so the same arguments give the same pixels.
 */
#include "engine/assets/pictures.h"

#include "engine/assets/shape_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tb {
namespace {

constexpr float kDegToRad = kDeg2Rad;

// Pixel bounds of `r` grown by one pixel (antialiased edges), clipped to the texture.
PixelRect coveredPixels(const Texture& t, const Rect& r) {
    // The result is half-open: x from 2.3 to 5.6 gives x0 = 1 and x1 = 7, so pixels 1 to 6 are
    // visited. Clipping here is what lets the painters' loops write without bounds checks of their
    // own.
    const int x0 = std::max(0, static_cast<int>(std::floor(r.xMin())) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(r.yMin())) - 1);
    const int x1 = std::min(t.width(), static_cast<int>(std::ceil(r.xMax())) + 1);
    const int y1 = std::min(t.height(), static_cast<int>(std::ceil(r.yMax())) + 1);
    // An area wholly off the texture ends here; otherwise the width or height would come out zero
    // or negative.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// toColor32 with plain rounding: it runs for every painted pixel, where the
// general conversion's exact halves-to-even rounding costs most of the time.
Color32 toBytes(Color c) {
    // Clamping comes before the cast because converting an out-of-range float to an integer is
    // undefined. Adding 0.5 makes the truncation round: 0.5 becomes 127.5 + 0.5 = 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(clamp01(v) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Puts one colour on the texture, with coverage (the share of the pixel the shape fills) acting as
// extra transparency. The caller must keep x and y inside the texture.
void blendPixel(Texture& t, int x, int y, Color c, float coverage) {
    if (coverage <= 0.0f) return;
    if (coverage >= 1.0f && c.a >= 1.0f) {   // opaque: nothing below shows through
        t.setPixel(x, y, toBytes(c));
        return;
    }
    // Alpha 0.5 at coverage 0.5 blends as 0.25. Coverage is capped so that it can't raise the
    // colour's own alpha.
    c.a *= std::min(coverage, 1.0f);
    t.setPixel(x, y, blendOver(t.getPixel(x, y), c));
}

// Fills the shape given by a signed distance in pixels (negative inside),
// with a one-pixel antialiased rim.
template <class Distance>
void paintDistance(Texture& t, const Rect& bounds, const Rect& area, const Fill& fill, Distance distance) {
    // `bounds` only limits which pixels are visited, while `area` places the gradient. Bounds
    // smaller than the shape would cut it off.
    const PixelRect px = coveredPixels(t, bounds);
    const FillSampler sampler(fill, area);
    for (int y = px.y; y < px.y + px.height; ++y)
        for (int x = px.x; x < px.x + px.width; ++x) {
            // Distances and colours are taken at the pixel's centre, hence the half.
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // An edge running through the centre (distance 0) gives 0.5; half a pixel further in
            // gives 1 and half a pixel further out gives 0. The rim therefore stays within the
            // pixel that coveredPixels adds.
            const float coverage = clamp01(0.5f - distance(p));
            if (coverage > 0.0f) blendPixel(t, x, y, sampler.at(p), coverage);
        }
}

// Measures to an inner box shrunk by `radius`, then subtracts the radius, which rounds the
// corners. For a 10 x 6 rectangle with radius 2 the inner half sizes are 3 and 1: a point 5 right
// of the centre gives 2 - 2 = 0, on the edge, and the centre gives -1 - 2 = -3. The radius must
// not exceed half the shorter side, so callers clamp it first.
float roundedRectDistance(Vec2 p, const Rect& r, float radius) {
    const Vec2 c = r.center();
    const float hx = r.width * 0.5f - radius, hy = r.height * 0.5f - radius;
    const float qx = std::fabs(p.x - c.x) - hx, qy = std::fabs(p.y - c.y) - hy;
    const float outside = length(Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)});
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Scrambles a lattice point and seed into 32 bits. Unsigned arithmetic wraps by definition, so
// negative coordinates work too. Changing a constant or a shift changes every noise picture.
std::uint32_t hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                      static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// A quintic ease from 0 to 1 whose first and second derivatives vanish at both ends, so
// neighbouring lattice cells join without visible creases. The middle stays put: fade(0.5) = 0.5.
float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Blends pseudo-random values held at the four corners of the lattice cell around `p`.
float valueNoise(Vec2 p, std::uint32_t seed) {
    // floor, not a plain cast: truncation would round -0.3 to 0 and merge the two cells either
    // side of zero.
    const float fx = std::floor(p.x), fy = std::floor(p.y);
    const int x = static_cast<int>(fx), y = static_cast<int>(fy);
    const float u = fade(p.x - fx), v = fade(p.y - fy);
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 spreads them over 0 to 1 with
    // both ends included.
    auto corner = [&](int dx, int dy) { return static_cast<float>(hash(x + dx, y + dy, seed) >> 8) / 16777215.0f; };
    return lerpUnclamped(lerpUnclamped(corner(0, 0), corner(1, 0), u), lerpUnclamped(corner(0, 1), corner(1, 1), u), v);
}

// Each corner holds a pseudo-random unit direction and contributes its dot product with the offset
// from that corner to `p`. The offset is zero at a lattice point, so the result there is always
// 0.5.
float perlinNoise(Vec2 p, std::uint32_t seed) {
    const float fx = std::floor(p.x), fy = std::floor(p.y);
    const int x = static_cast<int>(fx), y = static_cast<int>(fy);
    const float rx = p.x - fx, ry = p.y - fy;
    auto corner = [&](int dx, int dy) {
        // The low 16 bits pick an angle from 0 up to, but not including, a full turn.
        const float a = static_cast<float>(hash(x + dx, y + dy, seed) & 0xFFFFu) / 65536.0f * 6.2831853f;
        return std::cos(a) * (rx - static_cast<float>(dx)) + std::sin(a) * (ry - static_cast<float>(dy));
    };
    const float u = fade(rx), v = fade(ry);
    const float n = lerpUnclamped(lerpUnclamped(corner(0, 0), corner(1, 0), u), lerpUnclamped(corner(0, 1), corner(1, 1), u), v);
    // Scaling by 0.72 takes 0.7 to about 0.504, so the range just about fills 0 to 1, and the
    // clamp trims the slight excess.
    return clamp01(0.5f + n * 0.72f);   // gradient noise spans about +-0.7
}

Color32 sampleBilinear(const Texture& t, float u, float v) {
    // Texel centres lie at half positions, hence the -0.5: on a texture 4 wide, u = 0.5 gives x =
    // 1.5, an even mix of texels 1 and 2.
    const float x = u * static_cast<float>(t.width()) - 0.5f, y = v * static_cast<float>(t.height()) - 0.5f;
    const float fx = std::floor(x), fy = std::floor(y);
    const int x0 = std::clamp(static_cast<int>(fx), 0, t.width() - 1), y0 = std::clamp(static_cast<int>(fy), 0, t.height() - 1);
    const int x1 = std::min(x0 + 1, t.width() - 1), y1 = std::min(y0 + 1, t.height() - 1);
    const float ax = clamp01(x - fx), ay = clamp01(y - fy);
    const Color c = lerpUnclamped(lerpUnclamped(toColor(t.getPixel(x0, y0)), toColor(t.getPixel(x1, y0)), ax),
                                  lerpUnclamped(toColor(t.getPixel(x0, y1)), toColor(t.getPixel(x1, y1)), ax), ay);
    return toBytes(c);
}

// White at zero alpha. blendOver weighs the colour below by its alpha, so this white doesn't tint
// what is painted on top.
Texture blank(int width, int height) { return Texture(width, height, Color32{255, 255, 255, 0}); }

}  // namespace

Color32 blendOver(Color32 below, Color above) {
    const float sa = clamp01(above.a);
    // Besides saving work, this keeps `oa` above zero for the division below.
    if (sa <= 0.0f) return below;
    const Color dst = toColor(below);
    const float oa = sa + dst.a * (1.0f - sa);
    // Each colour counts by its alpha, and dividing by the joint alpha makes the result straight
    // again. Half-transparent white over opaque black gives 0.5 at alpha 1; over a fully
    // transparent pixel it stays white at alpha 0.5.
    auto channel = [&](float s, float d) { return (s * sa + d * dst.a * (1.0f - sa)) / oa; };
    return toBytes({channel(clamp01(above.r), dst.r), channel(clamp01(above.g), dst.g), channel(clamp01(above.b), dst.b), oa});
}

FillSampler::FillSampler(const Fill& fill, const Rect& area) : fill_(fill), centre_(area.center()) {
    if (fill.kind == Fill::Kind::Radial) {
        // The gradient ends at the nearer pair of edges, so it stays circular in an oblong area.
        const float r = 0.5f * std::min(area.width, area.height);
        scale_ = r > 0.0f ? 1.0f / r : 0.0f;
    } else if (fill.kind == Fill::Kind::Linear) {
        dir_ = {std::cos(fill.angle * kDegToRad), std::sin(fill.angle * kDegToRad)};
        // Half the area's extent along the gradient direction, so both end colours land exactly on
        // the area's border. For 200 x 100 at 0 degrees it is 100 and the scale 1/200: the left
        // edge maps to 0.5 - 0.5 = 0, the right one to 1. At a slant the ends fall on opposite
        // corners.
        const float half = 0.5f * (std::fabs(area.width * dir_.x) + std::fabs(area.height * dir_.y));
        scale_ = half > 0.0f ? 1.0f / (2.0f * half) : 0.0f;
    }
}

Color FillSampler::at(Vec2 p) const {
    switch (fill_.kind) {
        case Fill::Kind::Flat: return fill_.from;
        // An area without extent has scale 0 and takes the rim colour; a linear fill in the same
        // case takes the midpoint of its two colours.
        case Fill::Kind::Radial: return lerp(fill_.from, fill_.to, scale_ > 0.0f ? distance(p, centre_) * scale_ : 1.0f);
        case Fill::Kind::Linear: return lerp(fill_.from, fill_.to, 0.5f + dot(p - centre_, dir_) * scale_);
    }
    return fill_.from;
}

// Builds a sampler on each call, which suits single lookups; loops over pixels should keep one
// FillSampler instead.
Color Fill::at(Vec2 p, const Rect& area) const { return FillSampler(*this, area).at(p); }

void paintRect(Texture& target, const Rect& area, const Fill& fill) { paintRoundedRect(target, area, 0.0f, fill); }

void paintRoundedRect(Texture& target, const Rect& area, float cornerRadius, const Fill& fill) {
    // A radius too large is cut to half the shorter side: 8 on a 20 x 10 area becomes 5, which
    // gives half-round ends. The sides must not be negative, since std::clamp needs its upper
    // limit at or above the lower one.
    const float r = std::clamp(cornerRadius, 0.0f, 0.5f * std::min(area.width, area.height));
    paintDistance(target, area, area, fill, [&](Vec2 p) { return roundedRectDistance(p, area, r); });
}

void paintRoundedRectBorder(Texture& target, const Rect& area, float cornerRadius, float thickness,
                            const Fill& fill) {
    const float r = std::clamp(cornerRadius, 0.0f, 0.5f * std::min(area.width, area.height));
    paintDistance(target, area, area, fill, [&](Vec2 p) {
        const float d = roundedRectDistance(p, area, r);
        // The larger of two distances is the intersection of their shapes. With thickness 3, d =
        // -1 gives max(-1, -2) = -1, inside the band; d = -5 gives max(-5, 2) = 2, in the hollow
        // middle.
        return std::max(d, -d - thickness);  // inside the shape and within `thickness` of its edge
    });
}

void paintCircle(Texture& target, Vec2 centre, float radius, const Fill& fill) {
    const Rect area = Rect::fromCenterSize(centre, {2 * radius, 2 * radius});
    paintDistance(target, area, area, fill, [&](Vec2 p) { return distance(p, centre) - radius; });
}

// `radius` runs to the middle of the band: radius 10 with thickness 4 covers distances 8 to 12, so
// the bounds must use the outer 12.
void paintRing(Texture& target, Vec2 centre, float radius, float thickness, const Fill& fill) {
    const float outer = radius + thickness * 0.5f;
    const Rect area = Rect::fromCenterSize(centre, {2 * outer, 2 * outer});
    paintDistance(target, area, area, fill,
                  [&](Vec2 p) { return std::fabs(distance(p, centre) - radius) - thickness * 0.5f; });
}

void paintGlow(Texture& target, Vec2 centre, float radius, Color color) {
    // Written as a negation so that NaN is turned away along with zero and negative radii, before
    // the division by `radius`.
    if (!(radius > 0.0f)) return;
    const PixelRect px = coveredPixels(target, Rect::fromCenterSize(centre, {2 * radius, 2 * radius}));
    for (int y = px.y; y < px.y + px.height; ++y)
        for (int x = px.x; x < px.x + px.width; ++x) {
            const float d = distance(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, centre) / radius;
            if (d >= 1.0f) continue;
            // (1 - d^2)^2 is level at the centre and at the rim, so the glow has neither a peak
            // nor an edge; halfway out it is 0.75^2 = 0.5625.
            const float k = 1.0f - d * d;
            blendPixel(target, x, y, color, k * k);
        }
}

void paintOutline(Texture& target, std::span<const Vec2> outline, const Rect& area, const Fill& fill) {
    if (outline.size() < 3) return;
    const float scale = std::min(area.width, area.height);
    const Vec2 c = area.center();
    std::vector<Vec2> pts;
    pts.reserve(outline.size());
    // The bounds start inside out, so the first point sets both corners.
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = -lo;
    for (Vec2 v : outline) {
        // Uniform scaling by the shorter side keeps proportions: in a 100 x 60 area the outline
        // point (0.5, 0) lands 30 pixels right of the centre.
        const Vec2 p = c + v * scale;
        pts.push_back(p);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const PixelRect px = coveredPixels(target, Rect::fromMinMax(lo, hi));
    if (px.empty()) return;
    // The shape's coverage is worked out on a canvas over its bounds, then
    // blended in.
    const Vec2 origin{static_cast<float>(px.x), static_cast<float>(px.y)};
    // The shift is a whole number of pixels, so canvas pixels line up with texture pixels and the
    // edges keep their subpixel position.
    for (Vec2& p : pts) p = p - origin;
    ShapeCanvas shape(px.width, px.height);
    // The fill area moves with the points. The gradient thus spans `area`, not the outline's own
    // bounds.
    shape.fill(ShapePath().polygon(pts), fill, Rect{area.x - origin.x, area.y - origin.y, area.width, area.height});
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            const Color col = shape.pixel(x, y);
            // The canvas colour's alpha already includes the edge coverage, so 1 is passed;
            // counting it twice would thin the rim.
            if (col.a > 0.0f) blendPixel(target, px.x + x, px.y + y, col, 1.0f);
        }
}

void paintPicture(Texture& target, const Texture& source, const Rect& area, Color tint) {
    if (!(area.width > 0.0f) || !(area.height > 0.0f)) return;
    const PixelRect px = coveredPixels(target, area);
    for (int y = px.y; y < px.y + px.height; ++y)
        for (int x = px.x; x < px.x + px.width; ++x) {
            // Maps the pixel centre back into the source: with the area starting at 10 and 20
            // wide, pixel 15 gives (15.5 - 10) / 20 = 0.275.
            const float u = (static_cast<float>(x) + 0.5f - area.x) / area.width;
            const float v = (static_cast<float>(y) + 0.5f - area.y) / area.height;
            // Drops the extra pixels coveredPixels adds. The picture's border therefore falls on
            // whole pixels, and softness at its edge has to come from the source's alpha.
            if (u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f) continue;
            blendPixel(target, x, y, toColor(sampleBilinear(source, u, v)) * tint, 1.0f);
        }
}

// Pixels are stored, not blended, so the alpha of both colours ends up in the texture. Sampling at
// pixel centres stops short of the pure end colours: four rows, bottom to top, mix at 0.125,
// 0.375, 0.625 and 0.875.
Texture linearGradient(int width, int height, Color from, Color to, float angleDegrees) {
    Texture t = blank(width, height);
    const Rect area{0, 0, static_cast<float>(t.width()), static_cast<float>(t.height())};
    const Fill fill = Fill::linear(from, to, angleDegrees);
    const FillSampler sampler(fill, area);
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            t.setPixel(x, y, toBytes(sampler.at({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})));
    return t;
}

Texture radialGradient(int width, int height, Color centre, Color rim) {
    Texture t = blank(width, height);
    const Rect area{0, 0, static_cast<float>(t.width()), static_cast<float>(t.height())};
    const Fill fill = Fill::radial(centre, rim);
    const FillSampler sampler(fill, area);
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            t.setPixel(x, y, toBytes(sampler.at({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})));
    return t;
}

Texture stripes(int width, int height, Color a, Color b, int stripeWidth, float angleDegrees) {
    Texture t = blank(width, height);
    const float w = static_cast<float>(std::max(stripeWidth, 1));
    const Vec2 d{std::cos(angleDegrees * kDegToRad), std::sin(angleDegrees * kDegToRad)};
    // 4x4 samples per pixel keep slanted band edges smooth.
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            int inA = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const Vec2 p{static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f,
                                 static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f};
                    // The band's number along the stripe direction. floor keeps the band below
                    // zero separate from the one above it, and slanted stripes can reach negative
                    // positions.
                    const float band = std::floor(dot(p, d) / w);
                    // Even bands are `a`. With a width of 8, position 20 lies in band 2 and is
                    // `a`, while -3 lies in band -1 and is `b`; fabs keeps fmod's result from
                    // going negative.
                    inA += std::fmod(std::fabs(band), 2.0f) < 1.0f ? 1 : 0;
                }
            t.setPixel(x, y, toBytes(lerpUnclamped(b, a, static_cast<float>(inA) / 16.0f)));
        }
    return t;
}

Texture checker(int width, int height, Color a, Color b, int cellSize) {
    Texture t = blank(width, height);
    const int cell = std::max(cellSize, 1);
    // Cells begin and end on whole pixels, so two ready-made byte colours are enough and no edge
    // needs blending.
    const Color32 ca = toColor32(a), cb = toColor32(b);
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) t.setPixel(x, y, ((x / cell + y / cell) % 2 == 0) ? ca : cb);
    return t;
}

Texture dots(int width, int height, Color background, Color dot, int spacing, float radius) {
    Texture t(width, height, toColor32(background));
    const float s = static_cast<float>(std::max(spacing, 1));
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float row = std::floor(p.y / s);
            const float shift = std::fmod(std::fabs(row), 2.0f) * 0.5f * s;
            // Finds the dot of the pixel's own cell. With spacing 16, the point (21.5, 20.5) is in
            // row 1, shifted by 8, and its dot sits at (16, 24). Neighbouring dots aren't tested,
            // so a dot stays whole only while its radius and half-pixel rim fit within half the
            // spacing.
            const Vec2 centre{(std::floor((p.x - shift) / s) + 0.5f) * s + shift, (row + 0.5f) * s};
            blendPixel(t, x, y, dot, clamp01(0.5f - (distance(p, centre) - radius)));
        }
    return t;
}

float noise(NoiseKind kind, Vec2 p, std::uint32_t seed) {
    return kind == NoiseKind::Value ? valueNoise(p, seed) : perlinNoise(p, seed);
}

Texture noiseTexture(int width, int height, Color a, Color b, float cellSize, int octaves, NoiseKind kind,
                     std::uint32_t seed) {
    Texture t = blank(width, height);
    const float cell = std::max(cellSize, 1.0f);
    const int count = std::clamp(octaves, 1, 12);
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            float sum = 0.0f, weight = 0.0f, amp = 1.0f, freq = 1.0f / cell;
            for (int o = 0; o < count; ++o) {
                // Each octave gets its own seed, so the finer layers don't repeat the lattice
                // values of the coarser ones.
                sum += amp * noise(kind, {(static_cast<float>(x) + 0.5f) * freq, (static_cast<float>(y) + 0.5f) * freq},
                                   seed + static_cast<std::uint32_t>(o) * 1013u);
                weight += amp;
                amp *= 0.5f;
                freq *= 2.0f;
            }
            // Dividing by the total weight brings the sum back to 0 to 1 for any octave count;
            // four octaves weigh 1 + 0.5 + 0.25 + 0.125 = 1.875.
            t.setPixel(x, y, toBytes(lerp(a, b, sum / weight)));
        }
    return t;
}

Texture roundedRectPicture(int width, int height, float cornerRadius, const Fill& fill) {
    Texture t = blank(width, height);
    paintRoundedRect(t, {1, 1, static_cast<float>(t.width() - 2), static_cast<float>(t.height() - 2)}, cornerRadius, fill);
    return t;
}

Texture circlePicture(int size, const Fill& fill) {
    Texture t = blank(size, size);
    const float half = static_cast<float>(t.width()) * 0.5f;
    paintCircle(t, {half, half}, half - 1.0f, fill);
    return t;
}

Texture ringPicture(int size, float thickness, const Fill& fill) {
    Texture t = blank(size, size);
    const float half = static_cast<float>(t.width()) * 0.5f;
    // Places the band's middle so that its outer edge stops a pixel short of the border: size 64
    // and thickness 8 give radius 27 and an outer edge at 31.
    paintRing(t, {half, half}, half - 1.0f - thickness * 0.5f, thickness, fill);
    return t;
}

Texture glowPicture(int size, Color color) {
    // Starts from the glow's own colour at zero alpha, not from white, so pixels the glow never
    // reaches still carry its hue when the texture is filtered.
    Texture t(size, size, toColor32({color.r, color.g, color.b, 0.0f}));
    const float half = static_cast<float>(t.width()) * 0.5f;
    paintGlow(t, {half, half}, half, color);
    return t;
}

Texture outlinePicture(int width, int height, std::span<const Vec2> outline, const Fill& fill) {
    Texture t = blank(width, height);
    paintOutline(t, outline, {1, 1, static_cast<float>(t.width() - 2), static_cast<float>(t.height() - 2)}, fill);
    return t;
}

}  // namespace tb
