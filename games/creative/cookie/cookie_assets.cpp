/*
 * Paints the cookie game's pictures, from the candy disc and its pressed shapes to the needle and
 * table, and registers them with three sounds. The painters use no random source: even the
 * scattered air bubbles come from a hash of their index, so painting the cookie again gives the
 * same picture. The broken halves rely on that, since both paint a full cookie and erase one side.
 * Pixel sizes and the pixels-per-unit values given at registration go together; changing one alone
 * resizes the sprite in the world.
 */
#include "games/creative/cookie/cookie_assets.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/kit/define_once.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"
#include "games/creative/cookie/cookie_shapes.h"

namespace tb {
namespace {

constexpr int kCookiePixels = 560;
constexpr int kStampPixels = 420;
constexpr Color kCaramel{0.86f, 0.58f, 0.22f, 1.0f};
constexpr Color kCaramelDark{0.62f, 0.36f, 0.10f, 1.0f};

// Mixes the bits of n and returns a value from 0 to 1, both ends included. The multiplications may
// wrap, which unsigned arithmetic defines, and the 24 bits kept at the end are what a float holds
// exactly.
float hash01(std::uint32_t n) {
    n = (n ^ 61u) ^ (n >> 16);
    n *= 9u;
    n ^= n >> 4;
    n *= 0x27d4eb2du;
    n ^= n >> 15;
    return static_cast<float>(n & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

// The honeycomb candy: a golden disc, darker and glossy at the rim, with
// tiny air bubbles all over.
Texture cookiePicture() {
    Texture picture(kCookiePixels, kCookiePixels, Color32{0, 0, 0, 0});
    const Vec2 centre{kCookiePixels * 0.5f, kCookiePixels * 0.5f};
    const float radius = kCookiePixels * 0.5f - 3.0f;
    paintCircle(picture, centre + Vec2{6, -8}, radius - 4.0f, Color{0.1f, 0.05f, 0.0f, 0.35f});
    paintCircle(picture, centre, radius, Fill::radial(Color{0.95f, 0.72f, 0.34f, 1}, kCaramelDark));
    // Ends at 0.9 of the radius, so a ring of the darker disc about 28 pixels wide stays visible
    // as the rim.
    paintCircle(picture, centre, radius * 0.9f, Fill::radial(Color{0.97f, 0.78f, 0.42f, 1}, kCaramel));
    for (int i = 0; i < 420; ++i) {
        // Scattered by a hash of the index, so the bubbles form no pattern.
        const float a = 2.0f * kPi * hash01(static_cast<std::uint32_t>(i) * 2u + 1u);
        // The square root spreads the bubbles evenly over the area; without it they would crowd
        // the middle. A hash of 0.25 lands at half the reach. Angle and distance use 2i + 1 and 2i
        // + 2, so no two draws share an input, and 0.88 keeps the centres inside the paler disc.
        const float r = radius * 0.88f * std::sqrt(hash01(static_cast<std::uint32_t>(i) * 2u + 2u));
        const Vec2 at = centre + Vec2{std::cos(a), std::sin(a)} * r;
        // Sizes run from 2 to 6 pixels: bubble 0 gets 2, bubble 1 gets 2 + 13 % 5 = 5, bubble 2
        // gets 3.
        const float size = 2.0f + static_cast<float>((i * 13) % 5);
        paintCircle(picture, at, size, Color{0.70f, 0.42f, 0.12f, 0.35f});
        paintCircle(picture, at + Vec2{-size * 0.3f, size * 0.3f}, size * 0.4f, Color{1.0f, 0.92f, 0.7f, 0.4f});
    }
    paintGlow(picture, centre + Vec2{-radius * 0.35f, radius * 0.4f}, radius * 0.45f, Color{1, 0.95f, 0.8f, 0.25f});
    picture.apply();
    return picture;
}

// The shape pressed into the candy: a darker line with a light edge below it.
Texture stampPicture(int shape) {
    Texture picture(kStampPixels, kStampPixels, Color32{0, 0, 0, 0});
    // Pixels per world unit, the same figure the stamp is registered with, so the drawn line lies
    // on the world-space points of cookieOutline().
    const float scale = kStampPixels / kCookieStampWorld;
    const std::vector<Vec2> outline = cookieOutline(shape, kCookieShapeSize);
    const Vec2 centre{kStampPixels * 0.5f, kStampPixels * 0.5f};
    const std::size_t n = outline.size();
    for (int pass = 0; pass < 2; ++pass) {
        // The light pass goes first, 1.5 pixels right and 2 down; the dark line then covers it
        // except for a thin edge.
        const Vec2 shift = pass == 0 ? Vec2{1.5f, -2.0f} : Vec2{0, 0};
        const Color ink = pass == 0 ? Color{1.0f, 0.9f, 0.65f, 0.55f} : Color{0.45f, 0.24f, 0.05f, 0.75f};
        for (std::size_t i = 0; i < n; ++i) {
            // The modulo joins the last point back to the first, which closes the outline.
            const Vec2 a = centre + outline[i] * scale + shift, b = centre + outline[(i + 1) % n] * scale + shift;
            // Dots about 1.5 pixels apart with radius 3.2 merge into a line: 30 pixels take 20
            // dots. The minimum of one means even a very short segment leaves a dot. The end point
            // is left to the next segment, which starts there.
            const int steps = std::max(1, static_cast<int>(length(b - a) / 1.5f));
            for (int k = 0; k < steps; ++k)
                paintCircle(picture, a + (b - a) * (static_cast<float>(k) / steps), 3.2f, ink);
        }
    }
    picture.apply();
    return picture;
}

// One half of the broken cookie: the cookie's picture cut along a jagged
// line down its middle, the `left` or the right part.
Texture halfPicture(bool left) {
    // Both halves keep the full picture size, so placed at the same spot they join up into the
    // whole cookie.
    Texture picture = cookiePicture();
    const int w = picture.width(), h = picture.height();
    for (int y = 0; y < h; ++y) {
        // The crack wanders at most 22 pixels from the middle; at y = 0 it is at 280 + 6 = 286. It
        // depends on the row alone, so both halves are cut along the same line.
        const int crack = w / 2 + static_cast<int>(14.0f * std::sin(static_cast<float>(y) * 0.09f) +
                                                   8.0f * std::sin(static_cast<float>(y) * 0.23f + 1.0f));
        // With the crack at 286, pixel 285 stays in the left half and pixel 286 in the right, so
        // no pixel is kept by both halves or lost from both.
        for (int x = 0; x < w; ++x)
            if ((x < crack) != left) picture.setPixel(x, y, Color32{0, 0, 0, 0});
    }
    picture.apply();
    return picture;
}

// A dark slot 64 by 48 pixels with a darker strip along it; at 64 pixels per unit it is one unit
// long.
Texture groovePicture() {
    Texture picture(64, 64, Color32{0, 0, 0, 0});
    paintRoundedRect(picture, {0, 8, 64, 48}, 20.0f, Fill::linear(Color{0.22f, 0.10f, 0.02f, 0.95f}, Color{0.40f, 0.20f, 0.05f, 0.95f}));
    paintRect(picture, {4, 26, 56, 8}, Color{0.10f, 0.05f, 0.0f, 0.9f});
    picture.apply();
    return picture;
}

// A steel needle with a wooden bead, pointing down to its tip at the bottom.
Texture needlePicture() {
    Texture picture(64, 512, Color32{0, 0, 0, 0});
    for (int y = 0; y < 440; ++y) {
        const float t = static_cast<float>(y) / 440.0f;
        // The steel is 2 pixels wide at the tip and widens to 16 by y = 110, a quarter of its
        // length, where min() holds it.
        const float half = 1.0f + 7.0f * std::min(1.0f, t * 4.0f);
        paintRect(picture, {32.0f - half, static_cast<float>(y), 2.0f * half, 1.0f},
                  lerp(Color{0.60f, 0.64f, 0.70f, 1}, Color{0.85f, 0.88f, 0.92f, 1}, t));
    }
    paintRect(picture, {29, 40, 3, 380}, Color{1, 1, 1, 0.7f});
    // The bead spans y = 438 to 494, so it hides the blunt end of the steel at 440.
    paintCircle(picture, {32, 466}, 28, Fill::radial(Color{0.95f, 0.35f, 0.35f, 1}, Color{0.65f, 0.12f, 0.15f, 1}));
    paintCircle(picture, {24, 474}, 8, Color{1, 1, 1, 0.6f});
    picture.apply();
    return picture;
}

// A round tin tray on a soft tablecloth, the cloth wide enough for any screen.
Texture tablePicture() {
    constexpr int kW = 1000, kH = 1400;
    Texture picture = linearGradient(kW, kH, Color{0.28f, 0.46f, 0.44f, 1}, Color{0.42f, 0.64f, 0.60f, 1});
    // 34 stripes, the last starting at x = 990, so the pattern reaches the right edge.
    for (int i = 0; i < kW / 30 + 1; ++i)
        paintRect(picture, {static_cast<float>(i) * 30.0f, 0, 12, static_cast<float>(kH)}, Color{1, 1, 1, 0.05f});
    // The tray sits 60 pixels above the picture's centre, about 0.76 units at the registered
    // scale, so anything meant to lie on it has to allow for that offset.
    const Vec2 tray{kW * 0.5f, kH * 0.5f + 60.0f};
    paintCircle(picture, tray, 262, Fill::radial(Color{0.86f, 0.88f, 0.90f, 1}, Color{0.58f, 0.62f, 0.66f, 1}));
    paintRing(picture, tray, 250, 8, Color{0.96f, 0.97f, 0.98f, 0.8f});
    picture.apply();
    return picture;
}

Texture buttonPicture(int shape) {
    Texture picture(128, 128, Color32{0, 0, 0, 0});
    paintCircle(picture, {64, 64}, 62, Color{1.0f, 0.97f, 0.9f, 1});
    paintRing(picture, {64, 64}, 58, 4, Color{0.75f, 0.55f, 0.30f, 1});
    // The button looks its outline up by name while the stamp uses cookieOutline(); both start
    // from the same shape index.
    const Outline outline = outlineByName(cookieShapeOutline(shape));
    paintOutline(picture, outline, {26, 26, 76, 76}, Color{0.55f, 0.30f, 0.08f, 1});
    picture.apply();
    return picture;
}

Texture rewardPicture() {
    Texture picture(512, 512, Color32{0, 0, 0, 0});
    paintGlow(picture, {256, 256}, 250, Color{1.0f, 0.9f, 0.5f, 0.7f});
    // The 320-pixel star is centred on the glow: 96 + 160 = 256.
    paintOutline(picture, starOutline(5, 0.5f), {96, 96, 320, 320},
                 Fill::linear(Color{1.0f, 0.92f, 0.4f, 1}, Color{0.98f, 0.55f, 0.10f, 1}));
    picture.apply();
    return picture;
}

}  // namespace

void defineCookieAssets() {
    defineOnce("cookie", [](Assets& a) {
        a.defineTextureSprite("cookie-cookie", [] { return cookiePicture(); }, kCookiePixels / kCookieDiameter);
        for (int i = 0; i < kCookieShapeCount; ++i) {
            // The index is captured by value, since the loop variable doesn't outlive the loop.
            a.defineTextureSprite("cookie-shape-" + std::to_string(i), [i] { return stampPicture(i); },
                                  kStampPixels / kCookieStampWorld);
            a.defineTextureSprite("cookie-button-" + std::to_string(i), [i] { return buttonPicture(i); }, 100.0f);
        }
        a.defineTextureSprite("cookie-groove", [] { return groovePicture(); }, 64.0f);
        // Registered at the whole cookie's scale, so swapping the cookie for its halves changes no
        // size.
        a.defineTextureSprite("cookie-half-left", [] { return halfPicture(true); }, kCookiePixels / kCookieDiameter);
        a.defineTextureSprite("cookie-half-right", [] { return halfPicture(false); }, kCookiePixels / kCookieDiameter);
        // Built by hand to set the pivot: {0.5, 0} puts the sprite's origin at the tip, so placing
        // the object places the point. 512 pixels at 200 per unit make it 2.56 units long.
        a.defineSprite("cookie-needle", [] {
            Sprite sprite = *Sprite::fromTexture(std::make_shared<Texture>(needlePicture()), 200.0f, {0.5f, 0.0f});
            sprite.name = "cookie-needle";
            return sprite;
        });
        // 540 pixels cover 6.8 units, about 79 per unit, which makes the cloth roughly 12.6 by
        // 17.6 units.
        a.defineTextureSprite("cookie-table", [] { return tablePicture(); }, 540.0f / 6.8f);
        a.defineTextureSprite("cookie-reward", [] { return rewardPicture(); }, 100.0f);
        defineSound(a, "cookie-scratch", ScrapeParams{.pitch = 2600.0f, .length = 0.12f, .roughness = 110.0f, .peak = 0.5f, .seed = 43});
        defineSound(a, "cookie-crack", CrunchParams{.pitch = 1500.0f, .length = 0.45f, .thud = 0.6f, .seed = 43});
        defineSound(a, "cookie-done", ChimeParams{.pitch = 784.0f, .length = 1.5f, .seed = 43});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineCookieAssets);

}  // namespace tb
