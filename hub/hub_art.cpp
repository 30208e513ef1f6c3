/*
 * Paints the shell's pictures from polygons, circles and rounded rectangles, and registers the
 * painter of each under its hub_art name. Two coordinate systems meet here: paintShape takes
 * points in a unit square centred on zero, while the direct circle and rectangle calls take pixels
 * from the bottom left corner, so a unit point p lies at (p + 0.5) * size, with y upwards in both.
 * Most glyphs are plain white so that the Image showing them can tint them. defineHubArt has to
 * run before a picture is looked up by name.
 */
#include "hub/hub_art.h"

#include <cmath>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

// Side of a small glyph in pixels; the spinner and flower use twice this and the star row five
// times the width. Shapes are given as fractions of the side, so changing it alters the sharpness
// and not the layout.
constexpr int kGlyphSize = 128;

// Glyphs are polygons in the unit square [-0.5, 0.5]^2 painted over the
// whole picture.
void paintShape(Texture& target, const std::vector<Vec2>& shape, Color color) {
    paintOutline(target, shape, Rect{0, 0, static_cast<float>(target.width()), static_cast<float>(target.height())},
                 color);
}

// A band between two radii over an angle range (degrees, 0 = rightwards).
std::vector<Vec2> arcBand(Vec2 centre, float inner, float outer, float fromDeg, float toDeg) {
    // Walks the outer edge forwards and the inner edge backwards, 25 points each, so that the 50
    // points form one closed outline.
    std::vector<Vec2> band;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        // Angles are not wrapped, so a range may run past 360 degrees. From -50 to 50, step 12 of
        // 24 lies at 0.
        const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / kSteps) * kDeg2Rad;
        band.push_back(centre + Vec2{std::cos(a), std::sin(a)} * outer);
    }
    // The way back has to be reversed: two edges in the same direction would make the outline
    // cross itself.
    for (int i = kSteps; i >= 0; --i) {
        const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / kSteps) * kDeg2Rad;
        band.push_back(centre + Vec2{std::cos(a), std::sin(a)} * inner);
    }
    return band;
}

// A bar of `width` from a to b.
std::vector<Vec2> bar(Vec2 a, Vec2 b, float width) {
    // The two ends must differ, as a zero length has no direction to normalise.
    const Vec2 along = normalized(b - a);
    // The direction turned a quarter left, half the width long. For a bar from (0, 0.36) to (0,
    // 0.02) of width 0.08 the direction is (0, -1) and the side (0.04, 0), so the corners lie at x
    // = -0.04 and 0.04. The ends are cut flat at a and b.
    const Vec2 side = Vec2{-along.y, along.x} * (width * 0.5f);
    return {a - side, b - side, b + side, a + side};
}

// Pictures span the unit square with a small transparent margin so that
// the glyph keeps clear of the button's rim; the unit square maps to the
// whole texture, so 0.5 is the edge.
void speaker(Texture& t) {
    // Stays left of x = 0, which leaves the right half for the sound waves or the cross.
    paintShape(t, {{-0.36f, -0.11f}, {-0.2f, -0.11f}, {0.0f, -0.3f}, {0.0f, 0.3f}, {-0.2f, 0.11f}, {-0.36f, 0.11f}},
               Color::white());
}

Texture backGlyph() {
    Texture t(kGlyphSize, kGlyphSize);
    // An arrow pointing left: the tip at x = -0.34, then the head and a shaft 0.2 thick.
    paintShape(t, {{-0.34f, 0.0f}, {-0.04f, -0.28f}, {-0.04f, -0.1f}, {0.32f, -0.1f}, {0.32f, 0.1f}, {-0.04f, 0.1f},
                   {-0.04f, 0.28f}},
               Color::white());
    return t;
}

Texture randomGlyph() {
    Texture t(kGlyphSize, kGlyphSize);
    const float s = static_cast<float>(kGlyphSize);
    paintRoundedRect(t, Rect{s * 0.18f, s * 0.18f, s * 0.64f, s * 0.64f}, s * 0.12f, Color::white());
    // The pips need a colour of their own, since white ones would vanish into the white face.
    const Color pip{0.35f, 0.4f, 0.85f, 1.0f};
    const float r = s * 0.055f;
    for (Vec2 p : {Vec2{0.33f, 0.33f}, Vec2{0.67f, 0.33f}, Vec2{0.5f, 0.5f}, Vec2{0.33f, 0.67f}, Vec2{0.67f, 0.67f}})
        paintCircle(t, p * s, r, pip);
    return t;
}

// Both states start from the same speaker, so it does not shift when the button swaps one picture
// for the other.
Texture soundGlyph(bool on) {
    Texture t(kGlyphSize, kGlyphSize);
    speaker(t);
    if (on) {
        paintShape(t, arcBand({0.0f, 0.0f}, 0.11f, 0.17f, -50.0f, 50.0f), Color::white());
        paintShape(t, arcBand({0.0f, 0.0f}, 0.24f, 0.3f, -50.0f, 50.0f), Color::white());
    } else {
        paintShape(t, bar({0.08f, -0.14f}, {0.34f, 0.14f}, 0.07f), Color::white());
        paintShape(t, bar({0.08f, 0.14f}, {0.34f, -0.14f}, 0.07f), Color::white());
    }
    return t;
}

Texture lockGlyph() {
    Texture t(kGlyphSize, kGlyphSize);
    const float s = static_cast<float>(kGlyphSize);
    const Color gold{1.0f, 0.78f, 0.25f, 1.0f};
    const Color steel{0.85f, 0.87f, 0.92f, 1.0f};
    const Color keyhole{0.45f, 0.25f, 0.05f, 1.0f};
    // Painted from back to front: shackle, body, keyhole. The legs continue the arc at x = 0.18
    // either side, the middle of its 0.14 to 0.22 band, and are as wide as that band.
    paintShape(t, arcBand({0.0f, 0.05f}, 0.14f, 0.22f, 0.0f, 180.0f), steel);
    paintShape(t, bar({-0.18f, 0.05f}, {-0.18f, -0.05f}, 0.08f), steel);
    paintShape(t, bar({0.18f, 0.05f}, {0.18f, -0.05f}, 0.08f), steel);
    // Covers the lower ends of the legs: the body's top is at 0.1 + 0.42 = 0.52 of the height,
    // while the legs reach down to 0.45.
    paintRoundedRect(t, Rect{s * 0.2f, s * 0.1f, s * 0.6f, s * 0.42f}, s * 0.08f,
                     Fill::linear(gold, {0.95f, 0.55f, 0.15f, 1.0f}, -90.0f));
    // Height 0.34 of the picture is -0.16 in the unit square, where the keyhole's slot begins.
    paintCircle(t, {s * 0.5f, s * 0.34f}, s * 0.055f, keyhole);
    paintShape(t, bar({0.0f, -0.16f}, {0.0f, -0.28f}, 0.05f), keyhole);
    return t;
}

Texture videoGlyph() {
    Texture t(kGlyphSize, kGlyphSize);
    const float s = static_cast<float>(kGlyphSize);
    paintRoundedRect(t, Rect{s * 0.06f, s * 0.2f, s * 0.88f, s * 0.6f}, s * 0.16f,
                     Fill::linear({1.0f, 0.55f, 0.3f, 1.0f}, {0.95f, 0.3f, 0.45f, 1.0f}, 0.0f));
    paintShape(t, {{-0.12f, -0.17f}, {0.2f, 0.0f}, {-0.12f, 0.17f}}, Color::white());
    return t;
}

// Five equal square cells, each with a 6% margin round its star. The rating panel lays a button
// over each fifth of the width, so the cells must stay equal.
Texture fiveStars() {
    Texture t(kGlyphSize * 5, kGlyphSize);
    const Outline star = starOutline();
    const float s = static_cast<float>(kGlyphSize);
    for (int i = 0; i < 5; ++i)
        paintOutline(t, star, Rect{static_cast<float>(i) * s + s * 0.06f, s * 0.06f, s * 0.88f, s * 0.88f}, Color::white());
    return t;
}

Texture glyph(const Outline& shape) {
    Texture t(kGlyphSize, kGlyphSize);
    const float s = static_cast<float>(kGlyphSize);
    // A 12% margin on each side: 0.12 + 0.76 + 0.12 = 1.
    paintOutline(t, shape, Rect{s * 0.12f, s * 0.12f, s * 0.76f, s * 0.76f}, Color::white());
    return t;
}

Texture shareGlyph() {
    Texture t(kGlyphSize, kGlyphSize);
    const float s = static_cast<float>(kGlyphSize);
    const Vec2 top{0.2f, 0.24f}, middle{-0.2f, 0.0f}, bottom{0.2f, -0.24f};
    paintShape(t, bar(middle, top, 0.06f), Color::white());
    paintShape(t, bar(middle, bottom, 0.06f), Color::white());
    // The discs go on after the bars to cover their ends. Adding 0.5 converts to pixels: the top
    // point (0.2, 0.24) lands at (0.7, 0.74) * 128, about (90, 95).
    for (Vec2 p : {top, middle, bottom}) paintCircle(t, (p + Vec2{0.5f, 0.5f}) * s, s * 0.1f, Color::white());
    return t;
}

Texture moreGamesGlyph() {
    Texture t(kGlyphSize, kGlyphSize);
    const float s = static_cast<float>(kGlyphSize);
    // Two by two tiles of 0.27, from 0.2 to 0.47 and from 0.53 to 0.8, leaving a gap of 0.06 and
    // equal margins.
    for (float x : {0.2f, 0.53f})
        for (float y : {0.2f, 0.53f}) paintRoundedRect(t, Rect{x * s, y * s, 0.27f * s, 0.27f * s}, s * 0.07f, Color::white());
    return t;
}

Texture privacyGlyph() {
    Texture t(kGlyphSize, kGlyphSize);
    paintShape(t, {{-0.28f, 0.26f}, {0.0f, 0.36f}, {0.28f, 0.26f}, {0.26f, -0.02f}, {0.0f, -0.36f}, {-0.26f, -0.02f}},
               Color::white());
    const Color tick{0.36f, 0.4f, 0.62f, 1.0f};
    paintShape(t, bar({-0.13f, 0.0f}, {-0.03f, -0.1f}, 0.07f), tick);
    // Starts a little left of where the first stroke ends, so the two overlap and the tick has no
    // notch at its corner.
    paintShape(t, bar({-0.05f, -0.1f}, {0.14f, 0.12f}, 0.07f), tick);
    return t;
}

Texture quitGlyph() {
    Texture t(kGlyphSize, kGlyphSize);
    // Sweeps 290 degrees from 125 round to 415, which is 55, leaving a 70 degree opening centred
    // on the top for the upright bar.
    paintShape(t, arcBand({0.0f, -0.03f}, 0.22f, 0.3f, 125.0f, 415.0f), Color::white());
    paintShape(t, bar({0.0f, 0.36f}, {0.0f, 0.02f}, 0.08f), Color::white());
    return t;
}

Texture closeGlyph() {
    Texture t(kGlyphSize, kGlyphSize);
    paintShape(t, bar({-0.24f, -0.24f}, {0.24f, 0.24f}, 0.09f), Color::white());
    paintShape(t, bar({-0.24f, 0.24f}, {0.24f, -0.24f}, 0.09f), Color::white());
    return t;
}

// A ring whose segments fade from the bright head at the top round to nothing:
// spun, it reads as a soft loading spinner.
Texture spinnerArc() {
    Texture t(kGlyphSize * 2, kGlyphSize * 2);
    constexpr int kSegments = 36;
    for (int i = 0; i < kSegments; ++i) {
        // Segments follow each other clockwise in steps of 10 degrees, and 36 of them close the
        // circle.
        const float from = 90.0f - static_cast<float>(i) * 10.0f;
        const float fade = 1.0f - static_cast<float>(i) / kSegments;
        // Each segment is half a degree longer than its step, so neighbours overlap and no seam
        // shows. Squaring the fade makes the tail drop faster: halfway round, at segment 18, the
        // fade is 0.5 and the opacity 0.25.
        paintShape(t, arcBand({0.0f, 0.0f}, 0.36f, 0.46f, from - 10.5f, from), {1.0f, 1.0f, 1.0f, fade * fade});
    }
    return t;
}

Texture flower() {
    const int size = kGlyphSize * 2;
    Texture t(size, size);
    const float s = static_cast<float>(size);
    paintOutline(t, flowerOutline(8), Rect{s * 0.04f, s * 0.04f, s * 0.92f, s * 0.92f},
                 Fill::radial({1.0f, 0.93f, 0.7f, 1.0f}, {0.98f, 0.55f, 0.6f, 1.0f}));
    paintCircle(t, {s * 0.5f, s * 0.5f}, s * 0.16f, Fill::radial({1.0f, 0.85f, 0.35f, 1.0f}, {0.96f, 0.62f, 0.2f, 1.0f}));
    return t;
}

Texture circleFace() { return circlePicture(kGlyphSize, Color::white()); }

// The gradient runs vertically, so a narrow texture is enough; the hub stretches it over the
// screen with its aspect ratio released.
Texture background() {
    // A calm evening gradient, lilac at the top to a soft peach.
    return linearGradient(64, 256, {0.99f, 0.8f, 0.72f, 1.0f}, {0.47f, 0.45f, 0.86f, 1.0f}, 90.0f);
}

}  // namespace

// Hands over painters, not finished pictures. The flag makes repeated calls harmless when the hub
// scene is built again.
void defineHubArt() {
    static bool defined = false;
    if (defined) return;
    defined = true;
    assets().defineTexture(hub_art::kBackground, background);
    assets().defineTexture(hub_art::kCircle, circleFace);
    assets().defineTexture(hub_art::kBack, backGlyph);
    assets().defineTexture(hub_art::kRandom, randomGlyph);
    // The wrapper fixes the argument, as the registry takes a painter without parameters.
    assets().defineTexture(hub_art::kSoundOn, [] { return soundGlyph(true); });
    assets().defineTexture(hub_art::kSoundOff, [] { return soundGlyph(false); });
    assets().defineTexture(hub_art::kLock, lockGlyph);
    assets().defineTexture(hub_art::kVideo, videoGlyph);
    assets().defineTexture(hub_art::kStars, fiveStars);
    assets().defineTexture(hub_art::kStar, [] { return glyph(starOutline()); });
    assets().defineTexture(hub_art::kShare, shareGlyph);
    assets().defineTexture(hub_art::kMoreGames, moreGamesGlyph);
    assets().defineTexture(hub_art::kPrivacy, privacyGlyph);
    assets().defineTexture(hub_art::kActivities, [] { return glyph(flowerOutline(5)); });
    assets().defineTexture(hub_art::kQuit, quitGlyph);
    assets().defineTexture(hub_art::kClose, closeGlyph);
    assets().defineTexture(hub_art::kSpinner, spinnerArc);
    assets().defineTexture(hub_art::kFlower, flower);
}

}  // namespace tb
