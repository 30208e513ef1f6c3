/*
 * Draws the spin game's pictures in code and registers generators for its sprites, spark material
 * and sounds by name. The ten scene painters work in fractions of the side through Canvas01, so
 * picture() can render one scene at 720 pixels for play or at 128 for a button. ringPicture() does
 * not paint again: it cuts a band out of the registered whole picture, so that name has to be
 * registered too. Registration comes in two batches with a defineOnce key each: the opening set,
 * which is also defined at start-up, and pictures 1 to 9.
 */
#include "games/puzzle/photospin/photo_spin_assets.h"

#include <cmath>
#include <functional>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

constexpr int kPicturePixels = 720;
constexpr int kThumbPixels = 128;
constexpr int kEdgePixels = 512;

// A painter of one picture at any size: coordinates below are fractions of
// the side (0..1, y up), so the button and the rings draw the same scene.
class Canvas01 {
public:
    // The scale comes from the width alone, so the texture has to be square for fractions of the
    // height to come out right.
    explicit Canvas01(Texture& t) : t_(t), s_(static_cast<float>(t.width())) {}
    Vec2 at(float x, float y) const { return {x * s_, y * s_}; }
    void rect(float x, float y, float w, float h, const Fill& f) { paintRect(t_, {x * s_, y * s_, w * s_, h * s_}, f); }
    void round(float x, float y, float w, float h, float r, const Fill& f) {
        paintRoundedRect(t_, {x * s_, y * s_, w * s_, h * s_}, r * s_, f);
    }
    void circle(float x, float y, float r, const Fill& f) { paintCircle(t_, at(x, y), r * s_, f); }
    void ring(float x, float y, float r, float w, const Fill& f) { paintRing(t_, at(x, y), r * s_, w * s_, f); }
    void glow(float x, float y, float r, Color c) { paintGlow(t_, at(x, y), r * s_, c); }
    // A library outline of that name in a square of side `size` centred on (x, y).
    void shape(const char* name, float x, float y, float size, const Fill& f) {
        // The outline's box is given by its lower left corner, hence the half size taken off the
        // centre: size 0.46 at x 0.47 spans 0.24 to 0.70.
        const Outline o = outlineByName(name);
        paintOutline(t_, o, {(x - size * 0.5f) * s_, (y - size * 0.5f) * s_, size * s_, size * s_}, f);
    }
    void outline(const Outline& o, float x, float y, float size, const Fill& f) {
        paintOutline(t_, o, {(x - size * 0.5f) * s_, (y - size * 0.5f) * s_, size * s_, size * s_}, f);
    }
    // The fill takes the lower colour first, so the arguments swap places here. It covers the
    // whole side, so a painter has to call it before anything else.
    void sky(Color top, Color bottom) { paintRect(t_, {0, 0, s_, s_}, Fill::linear(bottom, top)); }

private:
    Texture& t_;
    float s_;
};

const Color kWhite{1, 1, 1, 1};
const Color kInk{0.15f, 0.12f, 0.18f, 1};

void eyes(Canvas01& c, float x, float y, float gap, float r) {
    // `gap` runs from the middle to each eye, so the eyes stand twice that apart: 0.11 around x
    // 0.5 puts them at 0.39 and 0.61. The white glint sits up and to the left in both eyes, as if
    // lit from one side.
    for (float side : {-1.0f, 1.0f}) {
        c.circle(x + side * gap, y, r, kInk);
        c.circle(x + side * gap - r * 0.3f, y + r * 0.35f, r * 0.35f, kWhite);
    }
}

void cloud(Canvas01& c, float x, float y, float size) { c.shape("cloud", x, y, size, Color{1, 1, 1, 0.95f}); }

// 0: a yellow duck on a pond under a morning sun.
void duckPond(Canvas01& c) {
    c.sky({0.45f, 0.75f, 0.98f, 1}, {0.80f, 0.93f, 1.0f, 1});
    c.glow(0.78f, 0.80f, 0.22f, {1, 0.95f, 0.6f, 0.9f});
    c.circle(0.78f, 0.80f, 0.09f, Color{1.0f, 0.86f, 0.25f, 1});
    cloud(c, 0.25f, 0.82f, 0.26f);
    cloud(c, 0.52f, 0.70f, 0.18f);
    // Later shapes cover earlier ones, so the water goes on after the sky and before the duck that
    // floats on it.
    c.rect(0, 0, 1, 0.42f, Fill::linear({0.10f, 0.42f, 0.70f, 1}, {0.30f, 0.66f, 0.90f, 1}));
    // The ripples step 0.15 to the right and alternate between heights 0.12 and 0.24.
    for (int i = 0; i < 6; ++i) c.round(0.08f + i * 0.15f, 0.12f + (i % 2) * 0.12f, 0.09f, 0.012f, 0.006f, Color{1, 1, 1, 0.5f});
    c.shape("duck", 0.47f, 0.44f, 0.46f, Fill::linear({1.0f, 0.72f, 0.10f, 1}, {1.0f, 0.90f, 0.30f, 1}));
    c.circle(0.36f, 0.56f, 0.022f, kInk);
    c.circle(0.2f, 0.06f, 0.0f, kInk);
    c.shape("flower", 0.12f, 0.30f, 0.08f, Color{1, 0.5f, 0.7f, 1});
    c.shape("flower", 0.86f, 0.22f, 0.07f, Color{1, 1, 1, 1});
}

// 1: a striped fish among bubbles and seaweed.
void underTheSea(Canvas01& c) {
    c.sky({0.10f, 0.55f, 0.80f, 1}, {0.02f, 0.16f, 0.40f, 1});
    for (int i = 0; i < 5; ++i) c.rect(0.1f + i * 0.2f, 0.3f, 0.05f, 0.7f, Color{1, 1, 1, 0.05f});
    c.rect(0, 0, 1, 0.14f, Fill::linear({0.78f, 0.66f, 0.42f, 1}, {0.92f, 0.82f, 0.58f, 1}));
    // Four strands of weed, each five overlapping circles that swing 0.02 to either side as they
    // climb from the sand's top at 0.14 up to 0.38.
    for (int i = 0; i < 4; ++i) {
        const float x = 0.12f + i * 0.25f;
        for (int k = 0; k < 5; ++k)
            c.circle(x + ((k % 2) ? 0.02f : -0.02f), 0.14f + k * 0.06f, 0.03f, Color{0.15f, 0.65f, 0.35f, 1});
    }
    c.shape("fish", 0.50f, 0.55f, 0.52f, Fill::linear({1.0f, 0.45f, 0.15f, 1}, {1.0f, 0.75f, 0.25f, 1}, 0.0f));
    c.rect(0.44f, 0.45f, 0.035f, 0.2f, Color{1, 1, 1, 0.85f});
    c.circle(0.66f, 0.60f, 0.028f, kWhite);
    c.circle(0.665f, 0.60f, 0.015f, kInk);
    // The bubbles drift left and grow as they rise, from radius 0.012 at (0.82, 0.68) to 0.03 at
    // (0.70, 0.95).
    for (int i = 0; i < 7; ++i) c.ring(0.82f - i * 0.02f, 0.68f + i * 0.045f, 0.012f + i * 0.003f, 0.006f, Color{1, 1, 1, 0.8f});
    c.shape("star", 0.82f, 0.12f, 0.09f, Color{1.0f, 0.45f, 0.55f, 1});
}

// 2: a kitty's face with hearts.
void kitty(Canvas01& c) {
    c.sky({1.0f, 0.80f, 0.88f, 1}, {0.98f, 0.62f, 0.76f, 1});
    // The remainder picks one of four columns and the first half of the count goes to the top row:
    // i = 5 lands in the second column, x 0.37, of the bottom row.
    for (int i = 0; i < 8; ++i)
        c.shape("heart", 0.1f + (i % 4) * 0.27f, i < 4 ? 0.88f : 0.1f, 0.08f, Color{1, 1, 1, 0.6f});
    c.shape("kitty", 0.5f, 0.48f, 0.66f, Fill::linear({0.96f, 0.96f, 0.98f, 1}, {1, 1, 1, 1}));
    eyes(c, 0.5f, 0.48f, 0.11f, 0.035f);
    c.shape("heart", 0.5f, 0.40f, 0.05f, Color{1.0f, 0.45f, 0.6f, 1});
    // Three whiskers a side. The 0.07 taken off is half their length, because round() wants the
    // left edge: the right ones span 0.59 to 0.73, the left ones 0.27 to 0.41.
    for (float side : {-1.0f, 1.0f})
        for (int k = 0; k < 3; ++k)
            c.round(0.5f + side * 0.16f - 0.07f, 0.40f + k * 0.025f - 0.02f, 0.14f, 0.006f, 0.003f, kInk);
    c.shape("crown", 0.62f, 0.74f, 0.14f, Color{1.0f, 0.8f, 0.2f, 1});
}

// 3: a unicorn under a rainbow.
void unicorn(Canvas01& c) {
    c.sky({0.70f, 0.85f, 1.0f, 1}, {0.95f, 0.90f, 1.0f, 1});
    const Color bands[] = {{1, 0.4f, 0.4f, 1}, {1, 0.7f, 0.3f, 1}, {1, 0.95f, 0.4f, 1},
                           {0.5f, 0.9f, 0.5f, 1}, {0.4f, 0.7f, 1, 1}, {0.7f, 0.5f, 1, 1}};
    // The radius shrinks by 0.04, the same as the band width, so the colours touch without gaps.
    // The circles are centred at the height of the grass line, 0.25, and the grass painted next
    // hides their lower halves.
    for (int i = 0; i < 6; ++i) c.ring(0.5f, 0.25f, 0.46f - i * 0.04f, 0.04f, bands[i]);
    c.rect(0, 0, 1, 0.25f, Fill::linear({0.45f, 0.78f, 0.40f, 1}, {0.60f, 0.88f, 0.50f, 1}));
    cloud(c, 0.12f, 0.30f, 0.22f);
    cloud(c, 0.88f, 0.30f, 0.22f);
    c.shape("unicorn", 0.52f, 0.42f, 0.46f, Fill::linear({0.98f, 0.96f, 1.0f, 1}, {1, 1, 1, 1}));
    c.shape("star", 0.2f, 0.86f, 0.07f, Color{1, 0.85f, 0.3f, 1});
    c.shape("star", 0.85f, 0.80f, 0.05f, Color{1, 0.85f, 0.3f, 1});
}

// 4: an ice cream cone on the beach.
void beach(Canvas01& c) {
    c.sky({0.35f, 0.70f, 0.98f, 1}, {0.75f, 0.92f, 1.0f, 1});
    c.circle(0.2f, 0.82f, 0.08f, Color{1.0f, 0.85f, 0.25f, 1});
    c.rect(0, 0.28f, 1, 0.14f, Fill::linear({0.10f, 0.50f, 0.75f, 1}, {0.25f, 0.70f, 0.88f, 1}));
    // The sand reaches 0.30 while the sea starts at 0.28; the overlap keeps the sky from showing
    // between them.
    c.rect(0, 0, 1, 0.3f, Fill::linear({0.90f, 0.76f, 0.50f, 1}, {0.98f, 0.88f, 0.62f, 1}));
    c.shape("umbrella", 0.22f, 0.40f, 0.30f, Fill::linear({1, 0.35f, 0.35f, 1}, {1, 0.55f, 0.45f, 1}, 0.0f));
    c.shape("ice-cream", 0.62f, 0.50f, 0.56f, Fill::linear({1.0f, 0.60f, 0.75f, 1}, {1.0f, 0.85f, 0.90f, 1}));
    // Sprinkles in two rows of three: the remainder gives the column and the whole division the
    // row, so i = 4 sits at (0.61, 0.72).
    for (int i = 0; i < 6; ++i)
        c.round(0.56f + (i % 3) * 0.05f, 0.66f + (i / 3) * 0.06f, 0.025f, 0.01f, 0.005f, Color{0.4f, 0.8f, 1, 1});
    c.shape("star", 0.88f, 0.10f, 0.09f, Color{1.0f, 0.55f, 0.3f, 1});
}

// 5: a butterfly over a flower meadow.
void meadow(Canvas01& c) {
    c.sky({0.55f, 0.82f, 1.0f, 1}, {0.88f, 0.96f, 1.0f, 1});
    cloud(c, 0.75f, 0.86f, 0.24f);
    c.rect(0, 0, 1, 0.32f, Fill::linear({0.30f, 0.62f, 0.25f, 1}, {0.52f, 0.80f, 0.35f, 1}));
    const Color petals[] = {{1, 0.4f, 0.5f, 1}, {1, 0.9f, 0.3f, 1}, {0.8f, 0.5f, 1, 1}, {1, 1, 1, 1}};
    // Heights repeat every three flowers and petal colours every four, so neighbours differ in
    // both. The stem is painted first so that the petals cover its top end.
    for (int i = 0; i < 7; ++i) {
        const float x = 0.08f + i * 0.14f, y = 0.10f + (i % 3) * 0.07f;
        c.rect(x - 0.006f, y - 0.1f, 0.012f, 0.1f, Color{0.2f, 0.5f, 0.2f, 1});
        c.shape("flower", x, y, 0.08f, petals[i % 4]);
        c.circle(x, y, 0.012f, Color{1, 0.8f, 0.2f, 1});
    }
    c.shape("butterfly", 0.5f, 0.60f, 0.50f, Fill::linear({0.55f, 0.30f, 0.95f, 1}, {0.95f, 0.45f, 0.80f, 1}, 0.0f));
    c.round(0.49f, 0.46f, 0.02f, 0.28f, 0.01f, kInk);
}

// 6: a moonlit night over hills.
void night(Canvas01& c) {
    c.sky({0.05f, 0.06f, 0.25f, 1}, {0.25f, 0.20f, 0.50f, 1});
    // The stars look scattered but are the same on each run, which keeps the button and the large
    // picture alike. Multiples of a fraction are wrapped into range: i = 3 gives x 1.131 wrapped
    // to 0.131, and y 0.45 + 0.183 = 0.633. Heights stay at 0.45 or above, clear of the hills.
    for (int i = 0; i < 24; ++i) {
        const float x = std::fmod(i * 0.377f, 1.0f), y = 0.45f + std::fmod(i * 0.611f, 0.55f);
        c.circle(x, y, 0.004f + 0.003f * (i % 3), Color{1, 1, 0.9f, 0.9f});
    }
    c.glow(0.70f, 0.76f, 0.2f, {1, 1, 0.8f, 0.4f});
    c.shape("moon", 0.70f, 0.76f, 0.2f, Color{1.0f, 0.95f, 0.7f, 1});
    // The hills are large circles centred below the picture, so just their caps show: this one
    // peaks at -0.25 + 0.55 = 0.30, the next at 0.25.
    c.circle(0.25f, -0.25f, 0.55f, Color{0.12f, 0.30f, 0.28f, 1});
    c.circle(0.85f, -0.35f, 0.6f, Color{0.08f, 0.22f, 0.22f, 1});
    c.round(0.40f, 0.16f, 0.16f, 0.14f, 0.01f, Color{0.85f, 0.55f, 0.35f, 1});
    c.shape("triangle", 0.48f, 0.34f, 0.22f, Color{0.70f, 0.25f, 0.25f, 1});
    c.rect(0.455f, 0.16f, 0.05f, 0.07f, Color{0.3f, 0.18f, 0.1f, 1});
    c.rect(0.42f, 0.22f, 0.03f, 0.03f, Color{1, 0.9f, 0.4f, 1});
    c.shape("star", 0.2f, 0.82f, 0.1f, Color{1, 0.95f, 0.6f, 1});
}

// 7: an umbrella in the rain.
void rain(Canvas01& c) {
    c.sky({0.55f, 0.62f, 0.75f, 1}, {0.80f, 0.85f, 0.92f, 1});
    cloud(c, 0.3f, 0.86f, 0.36f);
    cloud(c, 0.72f, 0.84f, 0.32f);
    // Wrapped multiples spread the drops repeatably between heights 0.2 and 0.75; i = 4 gives
    // (0.092, 0.218). They are painted before the umbrella, which covers those behind it.
    for (int i = 0; i < 18; ++i) {
        const float x = std::fmod(i * 0.273f, 1.0f), y = 0.2f + std::fmod(i * 0.417f, 0.55f);
        c.shape("drop", x, y, 0.05f, Color{0.30f, 0.55f, 0.95f, 0.85f});
    }
    c.rect(0, 0, 1, 0.16f, Fill::linear({0.35f, 0.50f, 0.35f, 1}, {0.50f, 0.65f, 0.45f, 1}));
    c.round(0.2f, 0.06f, 0.24f, 0.05f, 0.025f, Color{0.45f, 0.6f, 0.85f, 0.7f});
    c.shape("umbrella", 0.5f, 0.45f, 0.56f, Fill::linear({0.98f, 0.75f, 0.15f, 1}, {1.0f, 0.88f, 0.35f, 1}, 0.0f));
    c.shape("duck", 0.78f, 0.12f, 0.14f, Color{1.0f, 0.85f, 0.25f, 1});
}

// 8: a golden crown with jewels.
void crown(Canvas01& c) {
    c.sky({0.42f, 0.16f, 0.55f, 1}, {0.70f, 0.35f, 0.75f, 1});
    for (int i = 0; i < 10; ++i) c.shape("star", 0.08f + (i % 5) * 0.21f, i < 5 ? 0.9f : 0.12f, 0.06f, Color{1, 0.9f, 0.5f, 0.8f});
    c.round(0.15f, 0.22f, 0.7f, 0.06f, 0.03f, Color{0.55f, 0.15f, 0.25f, 1});
    c.shape("crown", 0.5f, 0.50f, 0.6f, Fill::linear({0.90f, 0.62f, 0.10f, 1}, {1.0f, 0.88f, 0.35f, 1}));
    const Color jewels[] = {{0.9f, 0.15f, 0.3f, 1}, {0.2f, 0.6f, 1, 1}, {0.2f, 0.85f, 0.4f, 1}};
    // The jewels sit at x 0.35, 0.50 and 0.65, and must follow the crown or it would hide them.
    for (int i = 0; i < 3; ++i) c.shape("diamond", 0.35f + i * 0.15f, 0.40f, 0.07f, jewels[i]);
}

// 9: a pineapple under palm-leaf sun.
void tropical(Canvas01& c) {
    c.sky({1.0f, 0.55f, 0.30f, 1}, {1.0f, 0.85f, 0.50f, 1});
    c.glow(0.5f, 0.75f, 0.3f, {1, 1, 0.7f, 0.6f});
    c.rect(0, 0, 1, 0.2f, Fill::linear({0.85f, 0.55f, 0.30f, 1}, {0.95f, 0.70f, 0.40f, 1}));
    // Five overlapping drops climb to the right, from (0.06, 0.60) to (0.18, 0.84), and read as
    // one leaf.
    for (int i = 0; i < 5; ++i)
        c.shape("drop", 0.06f + i * 0.03f, 0.6f + i * 0.06f, 0.12f, Color{0.15f, 0.55f, 0.25f, 1});
    c.shape("pineapple", 0.5f, 0.48f, 0.64f, Fill::linear({0.90f, 0.65f, 0.10f, 1}, {1.0f, 0.85f, 0.25f, 1}));
    c.shape("heart", 0.85f, 0.86f, 0.08f, Color{1, 0.3f, 0.4f, 1});
    c.shape("star", 0.15f, 0.1f, 0.08f, Color{1, 1, 1, 0.9f});
}

using PicturePainter = void (*)(Canvas01&);
// The position in this table is the picture's number, which also goes into the sprite names, so
// reordering changes which scene a number shows. A higher kPhotoSpinPictures needs a painter for
// each new entry: a missing one would be a null pointer that picture() calls.
constexpr PicturePainter kPainters[kPhotoSpinPictures] = {duckPond, underTheSea, kitty, unicorn, beach,
                                                          meadow,   night,       rain,  crown,   tropical};

// Paints scene `index` on a square of `size` pixels; a number outside the table leaves the square
// plain white.
Texture picture(int index, int size) {
    Texture t(size, size, Color32{255, 255, 255, 255});
    Canvas01 c(t);
    if (index >= 0 && index < kPhotoSpinPictures) kPainters[index](c);
    t.apply();
    return t;
}

// Ring `ring` of a picture: the picture's pixels inside the ring's band
// (soft at its edges), with a fine light line on its outer edge so the
// rings read as separate pieces.
Texture ringPicture(int index, int ring) {
    // The ring copies pixels from the registered whole picture, so both share one size and the
    // rings line up with it. definePicture() registers the two together.
    const std::shared_ptr<Texture> whole = assets().texture("photospin-picture-" + std::to_string(index));
    const int size = whole->width();
    Texture t(size, size);
    // Pixel positions count from 0, so the middle of 720 pixels lies at 359.5. The radius stops
    // one pixel short of the side, at 359, which leaves room for the soft rim.
    const float centre = (static_cast<float>(size) - 1.0f) * 0.5f;
    const float radius = static_cast<float>(size) * 0.5f - 1.0f;
    const float outer = ringOuterFraction(ring) * radius;
    const float inner = ringInnerFraction(ring) * radius;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float r = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre);
            // Each edge fades over one pixel, with half coverage exactly on the radius, so where
            // two rings meet their coverages add up to 1. The centre disc has no inner edge and
            // takes a plain 1 for it.
            const float coverage = clamp01(outer - r + 0.5f) * (inner > 0.0f ? clamp01(r - inner + 0.5f) : 1.0f);
            if (coverage <= 0.0f) continue;
            Color32 p = whole->getPixel(x, y);
            // The light line is strongest 2 pixels inside the outer edge and fades to nothing 2.5
            // pixels either way. For ring 1 of a 720 pixel picture the outer edge is 269.25, so it
            // peaks at 267.25.
            const float edge = clamp01(1.0f - std::fabs(r - (outer - 2.0f)) / 2.5f);
            if (edge > 0.0f) p = blendOver(p, Color{1, 1, 1, 0.75f * edge});
            if (inner > 0.0f) {
                // A fainter dark line just outside the inner edge sets the ring off from its
                // neighbour; the centre disc has none.
                const float innerEdge = clamp01(1.0f - std::fabs(r - (inner + 1.5f)) / 2.0f);
                if (innerEdge > 0.0f) p = blendOver(p, Color{0, 0, 0, 0.25f * innerEdge});
            }
            // Coverage is applied after both lines are blended in, so that they fade out with the
            // edge too. It lies between 0 and 1, so the alpha still fits its byte.
            p.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(p.a) * coverage));
            t.setPixel(x, y, p);
        }
    }
    t.apply();
    return t;
}

// The round wooden board under the picture, on the table's width.
Texture boardPicture() {
    constexpr int kSize = 500;
    Texture t(kSize, kSize);
    const float c = kSize * 0.5f;
    // Turns world units into pixels: 250 pixels stand for half the board's 10 units, so a radius
    // of 4.35 units becomes 217.5 pixels and leaves a wooden rim of 0.35 units around the picture.
    const float r = c * (kPictureRadius + 0.35f) / (kBoardWidth * 0.5f);
    // The shadow, shifted 4 pixels right and 8 down, goes first so that the board covers all but
    // its lower right edge.
    paintCircle(t, {c + 4, c - 8}, r, Color{0.3f, 0.18f, 0.08f, 0.35f});
    paintCircle(t, {c, c}, r, Fill::radial({0.70f, 0.46f, 0.26f, 1}, {0.52f, 0.30f, 0.14f, 1}));
    paintRing(t, {c, c}, r - 2.0f, 3.0f, Color{1, 0.9f, 0.7f, 0.5f});
    t.apply();
    return t;
}

// Concentric circles with ring `ring` filled: the ring button's icon.
Texture ringButtonPicture(int ring) {
    constexpr int kSize = 160;
    Texture t(kSize, kSize);
    const float c = kSize * 0.5f, r = kSize * 0.46f;
    paintCircle(t, {c, c}, r, Color{1, 1, 1, 0.95f});
    // The fractions that cut the rings also place the filled band, so the icon matches the real
    // ring: for ring 1 it has radius 55.2 and width 18.4. The dark outlines come last, on top of
    // the fill.
    const float outer = ringOuterFraction(ring) * r, inner = ringInnerFraction(ring) * r;
    paintRing(t, {c, c}, outer, outer - inner, Color{0.95f, 0.45f, 0.25f, 1});
    for (int k = 0; k < kPhotoSpinRings; ++k)
        paintRing(t, {c, c}, ringOuterFraction(k) * r, 3.0f, Color{0.25f, 0.18f, 0.28f, 1});
    t.apply();
    return t;
}

// A warm glowing circle the size of the whole picture, drawn over the edge
// of the ring that turns (scaled down for the inner rings).
Texture edgePicture() {
    Texture t(kEdgePixels, kEdgePixels);
    const float c = kEdgePixels * 0.5f;
    // The 6 pixels kept free at the side give the wide, faint ring room to glow; the narrow bright
    // one is painted over it.
    const float r = c - 6.0f;
    paintRing(t, {c, c}, r + 4.0f, 12.0f, Color{1.0f, 0.60f, 0.20f, 0.45f});
    paintRing(t, {c, c}, r, 6.0f, Color{1.0f, 0.85f, 0.45f, 1.0f});
    t.apply();
    return t;
}

// A bright rounded frame laid over the chosen button.
Texture highlightPicture() {
    constexpr int kSize = 128;
    Texture t(kSize, kSize);
    paintRoundedRectBorder(t, {1, 1, kSize - 2.0f, kSize - 2.0f}, 26.0f, 9.0f, Color{1.0f, 0.55f, 0.15f, 1});
    t.apply();
    return t;
}

}  // namespace

float ringOuterFraction(int ring) { return 1.0f - 0.25f * static_cast<float>(ring); }
float ringInnerFraction(int ring) { return ring >= kPhotoSpinRings - 1 ? 0.0f : 0.75f - 0.25f * static_cast<float>(ring); }

// Builds names such as "photospin-ring-2-1" for ring 1 of picture 2. Registration uses it too, so
// asking through it keeps both sides in step.
std::string photoSpinRingName(int picture, int ring) {
    return "photospin-ring-" + std::to_string(picture) + "-" + std::to_string(ring);
}

namespace {

// Picture n whole and in its rings, as large as the picture shows.
void definePicture(Assets& a, int n) {
    // 720 pixels over 8 units make 90 pixels per unit. The whole picture and its rings share this
    // scale, so the rings lie exactly over each other.
    const float ringPixelsPerUnit = kPicturePixels / (2.0f * kPictureRadius);
    // The generators capture the numbers by value because they run later, when the loops that
    // counted them are over.
    a.defineTextureSprite("photospin-picture-" + std::to_string(n), [n] { return picture(n, kPicturePixels); },
                          ringPixelsPerUnit);
    for (int k = 0; k < kPhotoSpinRings; ++k)
        a.defineTextureSprite(photoSpinRingName(n, k), [n, k] { return ringPicture(n, k); }, ringPixelsPerUnit);
}

// What the game shows as it opens: the first picture, the buttons, the
// board and the sounds.
void defineOpeningAssets() {
    defineOnce("photospin", [](Assets& a) {
        definePicture(a, 0);
        // All ten buttons are needed at once, so the scenes are painted small here even for
        // pictures whose large versions wait. 128 pixels at 128 per unit make a sprite one unit
        // wide.
        for (int n = 0; n < kPhotoSpinPictures; ++n)
            a.defineTextureSprite("photospin-thumb-" + std::to_string(n), [n] { return picture(n, kThumbPixels); },
                                  static_cast<float>(kThumbPixels));
        for (int k = 0; k < kPhotoSpinRings; ++k)
            a.defineTextureSprite("photospin-ringbutton-" + std::to_string(k), [k] { return ringButtonPicture(k); },
                                  160.0f);
        // The 500 repeats the board texture's own size, as the 160 above does for the ring icons;
        // change one without the other and the sprite no longer has its intended width.
        a.defineTextureSprite("photospin-board", [] { return boardPicture(); }, 500.0f / kBoardWidth);
        a.defineTextureSprite("photospin-highlight", [] { return highlightPicture(); }, 100.0f);
        // 512 pixels over 8 units give 64 per unit, so the glow is as wide as the whole picture
        // and fits ring 0 unscaled.
        a.defineTextureSprite("photospin-edge", [] { return edgePicture(); }, kEdgePixels / (2.0f * kPictureRadius));
        a.defineTexture("photospin-spark", [] { return glowPicture(64, Color{1, 1, 0.85f, 1}); });
        defineUnlitMaterial(a, "photospin-spark", "photospin-spark", BlendMode::Additive);
        defineSound(a, "photospin-tick", TickParams{.pitch = 2300.0f, .length = 0.04f, .peak = 0.45f, .seed = 9});
        defineSound(a, "photospin-select", PopParams{.pitch = 620.0f, .length = 0.12f, .peak = 0.6f, .seed = 10});
        defineSound(a, "photospin-win", ChimeParams{.pitch = 1046.5f, .length = 1.6f, .peak = 0.6f, .seed = 11});
    });
}

}  // namespace

// May be called repeatedly: each batch has its own key and registers once, even though the opening
// one has usually been defined at start-up already.
void definePhotoSpinAssets() {
    defineOpeningAssets();
    // The other pictures (2 MB each, and as much again per ring) are made
    // only when a player picks them.
    defineOnce("photospin-pictures", [](Assets& a) {
        // Starts at 1 because the opening set has already registered picture 0 and its rings.
        for (int n = 1; n < kPhotoSpinPictures; ++n) definePicture(a, n);
    });
}

// The opening assets are defined from the start, so the splash makes them
// before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineOpeningAssets);

}  // namespace tb
