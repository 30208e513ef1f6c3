#include "games/puzzle/blocks/blocks_assets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/kit/define_once.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

constexpr int kTilePixels = 128;

// Colour numbers start at 1, so colour k sits at index k - 1; blockColour() does the shift.
const std::array<Color, kBlockColourCount> kColours = {{
    {1.00f, 0.30f, 0.37f, 1.0f},  // red
    {1.00f, 0.60f, 0.22f, 1.0f},  // orange
    {1.00f, 0.83f, 0.24f, 1.0f},  // yellow
    {0.30f, 0.85f, 0.42f, 1.0f},  // green
    {0.18f, 0.78f, 0.95f, 1.0f},  // cyan
    {0.30f, 0.45f, 0.98f, 1.0f},  // blue
    {0.72f, 0.38f, 1.00f, 1.0f},  // purple
}};

// Rises from 0 at edge0 to 1 at edge1 with a flat start and end. The edges must differ, as their
// difference is the divisor.
float smoothstep(float edge0, float edge1, float x) {
    const float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

// Signed distance (pixels, negative inside) from a pixel centre to a
// rounded square of `size` pixels inset by `inset`.
float roundedSquareDistance(int x, int y, int size, float inset, float radius) {
    // Folds the square into one quadrant with fabs and measures from the centre of the corner's
    // arc. For a 128 pixel tile with inset 2 and radius 20, half is 62 and the arc centre lies 42
    // from the middle. The pixel at x = 125 on the middle row gives 61.5 - 42 - 20 = -0.5, just
    // inside, and x = 126 gives 0.5, just outside.
    const float half = static_cast<float>(size) * 0.5f - inset;
    const float px = std::fabs(static_cast<float>(x) + 0.5f - static_cast<float>(size) * 0.5f) - (half - radius);
    const float py = std::fabs(static_cast<float>(y) + 0.5f - static_cast<float>(size) * 0.5f) - (half - radius);
    const float outside = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f));
    // The first term is non-zero only beyond the arc centre's lines and the second only within
    // both of them, so together they give a distance that also holds deep inside.
    return outside + std::min(std::max(px, py), 0.0f) - radius;
}

// Each channel stops at 1, so a strong factor also shifts the hue: red at 1.35 keeps r = 1 while g
// goes from 0.30 to 0.405. Alpha is left alone.
Color shade(Color c, float k) { return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a}; }

// A glossy bevelled block: a bright face lit from above, a lighter rim at
// the top and left, a deeper one at the bottom and right, a dark outline
// and a soft shine near the top-left corner.
Texture tilePicture(Color base) {
    const int n = kTilePixels;
    Texture picture(n, n);
    const float bevel = 12.0f;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float d = roundedSquareDistance(x, y, n, 2.0f, 20.0f);
            // Turns distance into a one-pixel soft edge: -0.5 or less is fully covered, 0 is half
            // covered, and 0.5 or more is skipped.
            const float coverage = clamp01(0.5f - d);
            if (coverage <= 0.0f) continue;
            const float u = (static_cast<float>(x) + 0.5f) / n;
            const float v = (static_cast<float>(y) + 0.5f) / n;  // 1 at the top
            Color c = shade(base, 0.86f + 0.26f * v);
            // -d is the depth below the edge. The rim is full down to 10.5 pixels, half at 12 and
            // gone at 13.5.
            const float rim = 1.0f - smoothstep(bevel - 1.5f, bevel + 1.5f, -d);  // 1 on the bevel
            if (rim > 0.0f) {
                // The bevel faces up-left (light) or down-right (shadow).
                const float facing = (v - 0.5f) - (u - 0.5f);
                // On the diagonal between the lit and shaded sides facing is 0 and the blend is at
                // its weakest, 0.35 of the rim. It reaches full strength once facing passes about
                // 0.22, which softens the change at the two corners where light meets shadow.
                c = lerp(c, facing > 0.0f ? shade(base, 1.35f) : shade(base, 0.62f), rim * std::min(1.0f, std::fabs(facing) * 3.0f + 0.35f));
            }
            const float shineX = (u - 0.30f) / 0.20f, shineY = (v - 0.76f) / 0.09f;
            // A bell-shaped spot centred 30% across and 76% up, about twice as wide as it is high,
            // adding at most 45% white.
            const float shine = std::exp(-(shineX * shineX + shineY * shineY));
            c = lerp(c, Color::white(), 0.45f * shine);
            // Blended after the rim and the shine so that neither can lighten the outline. It is
            // fully dark from half a pixel inside the edge and gone at 2.5 pixels.
            const float outline = smoothstep(-2.5f, -0.5f, d);
            c = lerp(c, shade(base, 0.45f), outline);
            c.a = coverage;
            picture.setPixel(x, y, toColor32(c));
        }
    }
    picture.apply();
    return picture;
}

// An empty cell: a dark recessed square, a little darker at its top edge
// where the board's rim would shade it.
Texture cellPicture() {
    const int n = kTilePixels;
    Texture picture(n, n);
    const Color face{0.13f, 0.17f, 0.34f, 1.0f};
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float d = roundedSquareDistance(x, y, n, 2.0f, 18.0f);
            const float coverage = clamp01(0.5f - d);
            if (coverage <= 0.0f) continue;
            const float v = (static_cast<float>(y) + 0.5f) / n;
            // The face runs from about 1.04 at the bottom to 0.92 at the top, the opposite way to
            // the raised tiles, which makes it look sunken.
            Color c = shade(face, 0.92f + 0.12f * (1.0f - v));
            // The rim: shaded along the top edge, catching light along the bottom.
            const float inner = 1.0f - smoothstep(0.0f, 9.0f, -d);
            // inner is 1 at the edge and 0 nine pixels in. The top shade is full above v = 0.75
            // and the bottom light is full below 0.25; they cross in the middle, so the sides
            // change smoothly from one to the other.
            c = lerp(c, shade(face, 0.7f), inner * 0.8f * smoothstep(0.35f, 0.75f, v));
            c = lerp(c, Color{0.22f, 0.28f, 0.50f, 1.0f}, inner * 0.5f * (1.0f - smoothstep(0.25f, 0.65f, v)));
            c.a = coverage;
            picture.setPixel(x, y, toColor32(c));
        }
    }
    picture.apply();
    return picture;
}

// The board: a deep rounded tray with a lighter rim, nine-sliced.
Texture boardPicture() {
    const int n = 128;
    Texture picture(n, n);
    // The rim is what remains visible of this larger shape once the tray is painted over it. The
    // tray is inset by 5 and its radius is 5 smaller, which keeps the rim equally wide round the
    // corners.
    paintRoundedRect(picture, {0, 0, n, n}, 40.0f, Fill::linear({0.36f, 0.44f, 0.80f, 1}, {0.24f, 0.30f, 0.62f, 1}, -90.0f));
    paintRoundedRect(picture, {5, 5, n - 10.0f, n - 10.0f}, 35.0f,
                     Fill::linear({0.10f, 0.13f, 0.30f, 1}, {0.16f, 0.20f, 0.42f, 1}, 90.0f));
    picture.apply();
    return picture;
}

// Borders are set on a copy, leaving the sprite that fromTexture returned untouched. The border
// should exceed the corner radius so the curves lie in the parts that do not stretch: the board
// uses 44 for a radius of 40, the tray 48 for 44.
Sprite nineSliced(const std::string& texture, float border) {
    Sprite s = *Sprite::fromTexture(assets().texture(texture));
    s.borderLeft = s.borderBottom = s.borderRight = s.borderTop = border;
    return s;
}

// The night-sky gradient behind the game, with a few soft coloured lights.
Texture backgroundPicture() {
    const int w = 270, h = 480;
    Texture picture = linearGradient(w, h, kBlocksSkyBottom, kBlocksSkyTop, 90.0f);
    paintGlow(picture, {40, 420}, 150, {0.55f, 0.30f, 0.85f, 0.30f});
    paintGlow(picture, {240, 300}, 120, {0.20f, 0.55f, 0.95f, 0.22f});
    paintGlow(picture, {60, 90}, 140, {0.95f, 0.35f, 0.65f, 0.16f});
    paintGlow(picture, {220, 40}, 110, {0.25f, 0.85f, 0.90f, 0.14f});
    // Fixed places keep the picture the same each time it is made. The radii cycle through 1.2,
    // 1.8 and 2.4 pixels.
    const Vec2 stars[] = {{30, 300}, {90, 450}, {150, 380}, {200, 460}, {250, 200}, {20, 160}, {120, 30}, {180, 120}};
    for (std::size_t i = 0; i < std::size(stars); ++i)
        paintCircle(picture, stars[i], 1.2f + 0.6f * static_cast<float>(i % 3), Color{1, 1, 1, 0.35f});
    picture.apply();
    return picture;
}

Texture trayPicture() {
    // White with alpha from 0.10 to 0.04, so the tray only lightens what lies behind it.
    return roundedRectPicture(128, 128, 44.0f, Fill::linear({1, 1, 1, 0.10f}, {1, 1, 1, 0.04f}, -90.0f));
}

Texture crownPicture() {
    const int n = 128;
    Texture picture(n, n);
    const Outline crown = crownOutline();
    // The dark crown goes first and the gold one, inset by 8 pixels on each side of its box,
    // covers its middle, leaving a dark border.
    paintOutline(picture, crown, {6, 4, 116, 116}, Color{0.55f, 0.32f, 0.05f, 1.0f});
    paintOutline(picture, crown, {14, 12, 100, 100}, Fill::linear({1.0f, 0.93f, 0.45f, 1}, {1.0f, 0.70f, 0.15f, 1}, -90.0f));
    picture.apply();
    return picture;
}

// A round arrow: three quarters of a ring with an arrowhead at its end.
Texture restartPicture() {
    const int n = 128;
    Texture picture(n, n);
    const Vec2 centre{64, 64};
    const float radius = 38.0f, thickness = 14.0f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const Vec2 d = p - centre;
            float angle = std::atan2(d.y, d.x) * kRad2Deg;  // -180..180
            if (angle < 0) angle += 360.0f;
            if (angle > 20.0f && angle < 80.0f) continue;  // the gap at the top right
            // Distance from the ring's middle line less half the thickness, so the band covers
            // radii 31 to 45, with the same one-pixel soft edge as the tiles.
            const float band = std::fabs(length(d) - radius) - thickness * 0.5f;
            const float coverage = clamp01(0.5f - band);
            if (coverage > 0) picture.setPixel(x, y, blendOver(picture.getPixel(x, y), Color{1, 1, 1, coverage}));
        }
    // The arrowhead at the gap's upper end, pointing clockwise (rightwards, then down).
    const float a = 80.0f * kDeg2Rad;
    const Vec2 tip = centre + Vec2{std::cos(a), std::sin(a)} * radius;
    const Outline head = {{-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, 0.0f}};
    // The arrowhead's box spans 20 pixels left and 16 right of the ring's end, so its base
    // overlaps the ring and its point reaches into the gap.
    paintOutline(picture, head, {tip.x - 20.0f, tip.y - 22.0f, 36.0f, 44.0f}, Color::white());
    picture.apply();
    return picture;
}

// A fingertip with a ring around it, for the help's moving hint.
Texture fingerPicture() {
    const int n = 128;
    Texture picture(n, n);
    paintGlow(picture, {64, 64}, 62, {1, 1, 1, 0.35f});
    paintRing(picture, {64, 64}, 44, 6, Color{1, 1, 1, 0.9f});
    // Painted last, so the glow underneath does not tint the fingertip.
    paintCircle(picture, {64, 64}, 28, Fill::radial(Color::white(), Color{0.85f, 0.90f, 1.0f, 1.0f}));
    picture.apply();
    return picture;
}

// A line cleared: a chime that rises, rings longer and brighter with each line at once.
ChimeParams lineChime(int lines) {
    const float pitches[] = {659.3f, 784.0f, 987.8f, 1318.5f};
    const float n = static_cast<float>(lines);
    return {.pitch = pitches[lines - 1], .length = 0.9f + 0.15f * n, .brightness = 0.45f + 0.1f * n,
            .decay = 0.30f + 0.05f * n, .peak = 0.6f, .seed = static_cast<std::uint64_t>(20 + lines)};
}

}  // namespace

// Numbers out of range take the nearest colour: 0 gives red and 9 gives purple.
Color blockColour(int colour) { return kColours[static_cast<std::size_t>(std::clamp(colour, 1, kBlockColourCount) - 1)]; }

std::shared_ptr<Sprite> blockPicture(int colour) {
    defineBlockPuzzleAssets();
    const int k = std::clamp(colour, 1, kBlockColourCount);
    // A copy is renamed, not the registry's sprite, which other users may hold. Each call
    // therefore returns a new sprite object.
    auto named = std::make_shared<Sprite>(*assets().sprite("blocks-tile-" + std::to_string(k)));
    named->name = std::to_string(k);
    return named;
}

void defineBlockPuzzleAssets() {
    defineOnce("blocks", [](Assets& a) {
        for (int k = 1; k <= kBlockColourCount; ++k)
            a.defineTexture("blocks-tile-" + std::to_string(k), [k] { return tilePicture(blockColour(k)); });
        a.defineTexture("blocks-cell", [] { return cellPicture(); });
        a.defineTexture("blocks-board", [] { return boardPicture(); });
        a.defineSprite("blocks-board", [] { return nineSliced("blocks-board", 44.0f); });
        a.defineTexture("blocks-background", [] { return backgroundPicture(); });
        a.defineTexture("blocks-tray", [] { return trayPicture(); });
        a.defineSprite("blocks-tray", [] { return nineSliced("blocks-tray", 48.0f); });
        a.defineTexture("blocks-crown", [] { return crownPicture(); });
        a.defineTexture("blocks-restart", [] { return restartPicture(); });
        a.defineTexture("blocks-finger", [] { return fingerPicture(); });
        a.defineTexture("blocks-shard", [] { return roundedRectPicture(32, 32, 7.0f, Color::white()); });

        defineSound(a, "blocks-select", TickParams{.pitch = 1500.0f, .brightness = 0.4f, .peak = 0.45f});
        defineSound(a, "blocks-place",
                    PopParams{.pitch = 240.0f, .length = 0.14f, .brightness = 0.35f, .noise = 0.25f, .decay = 0.03f,
                              .peak = 0.8f, .seed = 5});
        defineSound(a, "blocks-miss", WhooshParams{.pitch = 520.0f, .length = 0.32f, .peakAt = 0.3f, .peak = 0.45f});
        for (int lines = 1; lines <= 4; ++lines) defineSound(a, "blocks-line-" + std::to_string(lines), lineChime(lines));
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineBlockPuzzleAssets);

}  // namespace tb
