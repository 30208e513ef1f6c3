#pragma once
// Pictures drawn in code. Two kinds of function:
//  - painters blend an antialiased shape over an existing texture (in its
//    pixels, y up), so pictures compose: a tile, then a glyph, then a glow;
//  - makers return a new texture holding one pattern or one shape.
// Shapes are filled with a Fill: a flat colour or a linear or radial
// gradient laid over the shape's own area. Painters never call apply();
// makers return textures ready for upload.
#include <cstdint>
#include <span>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace tb {

// `above` blended over `below` (straight alpha).
Color32 blendOver(Color32 below, Color above);

struct Fill {
    enum class Kind { Flat, Linear, Radial };
    Kind kind = Kind::Flat;
    Color from = Color::white();   // flat colour; gradient start (or centre)
    Color to = Color::white();     // gradient end (or rim)
    float angle = 90.0f;           // linear: direction from `from` to `to`, degrees (0: rightwards, 90: upwards)

    Fill() = default;
    Fill(Color flat) : from(flat), to(flat) {}  // NOLINT: a colour reads naturally as a fill
    static Fill linear(Color from, Color to, float angleDegrees = 90.0f) {
        Fill f(from);
        f.kind = Kind::Linear;
        f.to = to;
        f.angle = angleDegrees;
        return f;
    }
    static Fill radial(Color centre, Color rim) {
        Fill f(centre);
        f.kind = Kind::Radial;
        f.to = rim;
        return f;
    }
    // The colour at `p` of a shape whose area is `area` (pixels).
    Color at(Vec2 p, const Rect& area) const;
};

// A fill laid over one area, with its gradient's direction and extent
// worked out once: what a painter asks for every pixel of a shape.
class FillSampler {
public:
    FillSampler(const Fill& fill, const Rect& area);
    Color at(Vec2 p) const;
    bool flat() const { return fill_.kind == Fill::Kind::Flat; }

private:
    Fill fill_;
    Vec2 centre_;
    Vec2 dir_;
    float scale_ = 0.0f;
};

// ---- Painters --------------------------------------------------------------

void paintRect(Texture& target, const Rect& area, const Fill& fill);
void paintRoundedRect(Texture& target, const Rect& area, float cornerRadius, const Fill& fill);
// The band `thickness` wide just inside a rounded rectangle's edge (a frame).
void paintRoundedRectBorder(Texture& target, const Rect& area, float cornerRadius, float thickness,
                            const Fill& fill);
void paintCircle(Texture& target, Vec2 centre, float radius, const Fill& fill);
void paintRing(Texture& target, Vec2 centre, float radius, float thickness, const Fill& fill);
// A soft blob: opaque `color` at the centre fading smoothly to nothing at `radius`.
void paintGlow(Texture& target, Vec2 centre, float radius, Color color);
// A closed outline (either winding) in its own units, scaled uniformly and
// centred so that the unit square [-0.5, 0.5]^2 fills `area` (the library
// outlines fit that square).
void paintOutline(Texture& target, std::span<const Vec2> outline, const Rect& area, const Fill& fill);
// `source` scaled into `area` (bilinear) and blended over, tinted by `tint`.
void paintPicture(Texture& target, const Texture& source, const Rect& area, Color tint = Color::white());

// ---- Makers ----------------------------------------------------------------

// A gradient across the whole picture along `angleDegrees` (90: bottom to top).
Texture linearGradient(int width, int height, Color from, Color to, float angleDegrees = 90.0f);
// From `centre` colour in the middle to `rim` at the nearest edge and beyond.
Texture radialGradient(int width, int height, Color centre, Color rim);
// Bands of `stripeWidth` pixels alternating a, b; angle 0 gives vertical bands.
Texture stripes(int width, int height, Color a, Color b, int stripeWidth, float angleDegrees = 0.0f);
Texture checker(int width, int height, Color a, Color b, int cellSize);
// Dots of `radius` on a square grid of `spacing` pixels, offset every other row.
Texture dots(int width, int height, Color background, Color dot, int spacing, float radius);

enum class NoiseKind { Value, Perlin };
// Smooth noise in 0..1 at `p` (one lattice cell per unit), repeatable per seed.
float noise(NoiseKind kind, Vec2 p, std::uint32_t seed = 0);
// Fractal noise (octaves halving in size and weight) mapping 0..1 onto a..b;
// `cellSize` is the largest octave's lattice cell in pixels.
Texture noiseTexture(int width, int height, Color a, Color b, float cellSize, int octaves = 4,
                     NoiseKind kind = NoiseKind::Perlin, std::uint32_t seed = 0);

// Transparent pictures holding one centred shape, with a pixel of margin.
Texture roundedRectPicture(int width, int height, float cornerRadius, const Fill& fill);
Texture circlePicture(int size, const Fill& fill);
Texture ringPicture(int size, float thickness, const Fill& fill);
Texture glowPicture(int size, Color color);
Texture outlinePicture(int width, int height, std::span<const Vec2> outline, const Fill& fill);

}  // namespace tb
