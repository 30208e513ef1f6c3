/*
 * Paints the coin game's pictures in code and registers them, with a glint material and three
 * sounds, under names that begin with "coins-". The painting functions run from the makers handed
 * to the asset store, and each sprite's pixels-per-unit value ties its picture to a size in the
 * world. Registration goes through defineOnce, so defineCoinAssets() can be called again after the
 * call at program start.
 */
#include "games/toys/coins/coins_assets.h"

#include <cmath>
#include <string>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

constexpr int kCoinPixels = 128;
// Both sizes the board picture and scales its sprite, so a change alters the sharpness of the felt
// and not its extent in the world.
constexpr float kBoardPixelsPerUnit = 40.0f;

// light and dark are the two ends of the shading on disc and rim; ink colours the emblem.
struct Metal {
    Color light, dark, ink;
};
const Metal kGold{{1.00f, 0.90f, 0.45f, 1}, {0.80f, 0.55f, 0.12f, 1}, {0.55f, 0.34f, 0.05f, 1}};
const Metal kSilver{{0.96f, 0.97f, 1.00f, 1}, {0.62f, 0.66f, 0.72f, 1}, {0.36f, 0.40f, 0.48f, 1}};
const Metal kCopper{{0.98f, 0.70f, 0.50f, 1}, {0.70f, 0.36f, 0.18f, 1}, {0.45f, 0.20f, 0.08f, 1}};

// A coin seen from above: a shaded disc, a raised rim, the emblem struck in
// its middle and a glint at the upper left.
Texture coinPicture(const Metal& metal, const Outline& emblem, float emblemSize) {
    Texture picture(kCoinPixels, kCoinPixels);
    // The centre falls between the two middle pixels, at 63.5 for 128 pixels. With the radius of
    // 62.5 below, the disc keeps a margin of one pixel.
    const Vec2 c{(kCoinPixels - 1) * 0.5f, (kCoinPixels - 1) * 0.5f};
    const float r = kCoinPixels * 0.5f - 1.5f;
    // Painted first, so the disc covers all but a thin sliver at the lower right.
    paintCircle(picture, c + Vec2{1.5f, -2.5f}, r - 1.0f, Color{0, 0, 0, 0.35f});  // its shadow on the felt
    paintCircle(picture, c, r, Fill::linear(metal.light, metal.dark, -60.0f));
    // Runs from dark to light, against the disc's light to dark, which makes the rim look raised.
    paintRing(picture, c, r - 3.0f, 5.0f, Fill::linear(metal.dark, metal.light, -60.0f));
    paintCircle(picture, c, r - 12.0f, Fill::radial(lerp(metal.light, Color::white(), 0.2f), metal.dark));
    // emblemSize is a share of the inner disc's diameter, which is (62.5 - 12) * 2 = 101 pixels;
    // 0.7 gives an emblem about 71 pixels wide.
    const float side = emblemSize * (r - 12.0f) * 2.0f;
    // A pale copy, shifted right and down by 1.5 pixels, goes under the inked emblem. The edge
    // that stays visible makes the emblem look pressed into the metal.
    paintOutline(picture, emblem, {c.x - side * 0.5f + 1.5f, c.y - side * 0.5f - 1.5f, side, side},
                 Color{1, 1, 1, 0.45f});
    paintOutline(picture, emblem, {c.x - side * 0.5f, c.y - side * 0.5f, side, side}, metal.ink);
    paintGlow(picture, c + Vec2{-r * 0.38f, r * 0.38f}, r * 0.35f, Color{1, 1, 1, 0.45f});
    picture.apply();
    return picture;
}

// Deep green felt with a soft vignette and a faint weave.
Texture boardPicture() {
    const int w = static_cast<int>(kBoardWidth * kBoardPixelsPerUnit);
    const int h = static_cast<int>(kBoardHeight * kBoardPixelsPerUnit);
    Texture picture(w, h);
    const Color centre{0.16f, 0.46f, 0.34f, 1}, edge{0.07f, 0.24f, 0.19f, 1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = static_cast<float>(x) / (w - 1) * 2.0f - 1.0f;
            const float v = static_cast<float>(y) / (h - 1) * 2.0f - 1.0f;
            // Grows with the square of the distance from the middle: 0.5 at the left and right
            // edges, 0.35 at top and bottom, 0.85 in the corners, so the full edge colour is never
            // reached.
            const float vignette = clamp01(0.5f * u * u + 0.35f * v * v);
            Color col = lerp(centre, edge, vignette);
            // The same amount is added to red, green and blue, so the weave varies the brightness
            // with little change of colour.
            const float weave = 0.03f * noise(NoiseKind::Perlin, {x / 3.0f, y / 3.0f}, 5);
            col = Color{col.r + weave, col.g + weave, col.b + weave, 1.0f};
            picture.setPixel(x, y, toColor32(col));
        }
    picture.apply();
    return picture;
}

// The frame the coin to search for sits in: a cream plate with a gold edge.
Texture trayPicture() {
    Texture picture(256, 256);
    // Three layers, back to front. The shadow starts at y = 0 and the gold plate at 6, so the
    // shadow shows below it. The cream field is inset by 14 pixels on all four sides, which leaves
    // the gold edge.
    paintRoundedRect(picture, {4, 0, 248, 250}, 46.0f, Color{0, 0, 0, 0.3f});
    paintRoundedRect(picture, {0, 6, 256, 250}, 48.0f, Fill::linear({1.0f, 0.86f, 0.42f, 1}, {0.78f, 0.52f, 0.14f, 1}));
    paintRoundedRect(picture, {14, 20, 228, 222}, 38.0f, Fill::radial({1.0f, 0.98f, 0.92f, 1}, {0.93f, 0.86f, 0.72f, 1}));
    picture.apply();
    return picture;
}

}  // namespace

void defineCoinAssets() {
    defineOnce("coins", [](Assets& a) {
        const float coinScale = kCoinPixels / kCoinDiameter;
        // The three arrays are read with one index per coin. Silver appears twice, told apart by
        // the triangle and the circle.
        const Metal plainMetals[kPlainCoins] = {kGold, kSilver, kCopper, kSilver};
        const Outline plainEmblems[kPlainCoins] = {hexagonOutline(), triangleOutline(), octagonOutline(), circleOutline()};
        const float plainSizes[kPlainCoins] = {0.55f, 0.5f, 0.5f, 0.4f};
        // Each maker takes its metal, emblem and size by value, since it may run after these local
        // arrays are gone.
        for (int i = 0; i < kPlainCoins; ++i)
            a.defineTextureSprite("coins-plain-" + std::to_string(i),
                                  [metal = plainMetals[i], emblem = plainEmblems[i], size = plainSizes[i]] {
                                      return coinPicture(metal, emblem, size);
                                  },
                                  coinScale);
        // The metals are shared with the plain coins, so the emblem is what marks a hidden one;
        // none of these shapes appears among the plain coins.
        const Metal hiddenMetals[kHiddenCoins] = {kGold, kCopper, kSilver, kGold, kCopper};
        const Outline hiddenEmblems[kHiddenCoins] = {starOutline(), heartOutline(), moonOutline(), flowerOutline(),
                                                     diamondOutline()};
        const float hiddenSizes[kHiddenCoins] = {0.7f, 0.62f, 0.62f, 0.7f, 0.62f};
        for (int i = 0; i < kHiddenCoins; ++i)
            a.defineTextureSprite("coins-hidden-" + std::to_string(i),
                                  [metal = hiddenMetals[i], emblem = hiddenEmblems[i], size = hiddenSizes[i]] {
                                      return coinPicture(metal, emblem, size);
                                  },
                                  coinScale);
        a.defineTextureSprite("coins-board", [] { return boardPicture(); }, kBoardPixelsPerUnit);
        defineUnlitMaterial(a, "coins-glint", "glow", BlendMode::Additive);
        // 256 pixels at this scale make the tray 1.7 units wide.
        a.defineTextureSprite("coins-tray", [] { return trayPicture(); }, 256.0f / 1.7f);
        defineSound(a, "coins-found",
                    ChimeParams{.pitch = 1046.0f, .length = 1.3f, .brightness = 0.7f, .decay = 0.4f, .seed = 31});
        defineSound(a, "coins-shake",  // a handful of coins rattling
                    CrunchParams{.pitch = 4200.0f, .length = 0.6f, .brightness = 0.8f, .density = 90.0f, .decay = 0.35f,
                                 .thud = 0.1f, .peak = 0.6f, .seed = 32});
        defineSound(a, "coins-drag",  // a light metallic tick
                    ChimeParams{.pitch = 3400.0f, .length = 0.18f, .brightness = 0.9f, .noise = 0.4f, .decay = 0.03f,
                                .peak = 0.45f, .seed = 33});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineCoinAssets);

}  // namespace tb
