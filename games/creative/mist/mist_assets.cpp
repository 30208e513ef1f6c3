/*
 * Paints the mist game's pictures pixel by pixel and registers them as sprites, along with a drop
 * material and two sounds. The mist and the scenes behind it share one pixel size and one scale,
 * so they cover each other exactly, and the window frame adds a border around that same size.
 * Scenes come from a table of colours and positions that a single painter works through from back
 * to front. Scattered details such as stars and beads follow from their loop index, so they land
 * in the same places on each run.
 */
#include "games/creative/mist/mist_assets.h"

#include <array>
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

constexpr int kW = kMistPixelsWide;
constexpr int kH = kMistPixelsHigh;

// One picture behind the mist: a sky, a sun or moon, rolling hills and one
// figure from the outline library in front.
struct Scenery {
    Color skyLow, skyHigh;
    Color sun;
    Vec2 sunAt;       // 0..1 of the picture
    float sunRadius;  // pixels
    Color hillBack, hillFront;
    // Shifts the hill waves, so scenes sharing the same formula get different skylines.
    float hillPhase;
    const char* figure;
    Color figureColor;
    Vec2 figureAt;    // 0..1
    float figureSize; // pixels
    bool stars;
};

// The row number becomes the picture's name, "mist-picture-0" for the first. Rows have to match
// kMistPictureCount: too many do not compile, and too few would leave scenes with a null figure
// name.
const std::array<Scenery, kMistPictureCount> kScenery{{
    {{1.00f, 0.78f, 0.52f, 1}, {0.42f, 0.70f, 0.98f, 1}, {1.0f, 0.95f, 0.55f, 1}, {0.72f, 0.78f}, 70, {0.40f, 0.72f, 0.40f, 1}, {0.22f, 0.56f, 0.30f, 1}, 0.0f, "flower", {1.0f, 0.45f, 0.62f, 1}, {0.32f, 0.24f}, 120, false},
    {{0.99f, 0.55f, 0.40f, 1}, {0.46f, 0.28f, 0.62f, 1}, {1.0f, 0.80f, 0.40f, 1}, {0.50f, 0.46f}, 90, {0.30f, 0.22f, 0.40f, 1}, {0.16f, 0.12f, 0.26f, 1}, 1.3f, "duck", {1.0f, 0.82f, 0.25f, 1}, {0.62f, 0.18f}, 130, false},
    {{0.10f, 0.16f, 0.38f, 1}, {0.02f, 0.04f, 0.16f, 1}, {0.96f, 0.96f, 0.86f, 1}, {0.28f, 0.80f}, 55, {0.10f, 0.22f, 0.32f, 1}, {0.05f, 0.12f, 0.20f, 1}, 2.1f, "moon", {1.0f, 0.92f, 0.55f, 1}, {0.70f, 0.55f}, 110, true},
    {{0.62f, 0.90f, 1.00f, 1}, {0.20f, 0.52f, 0.92f, 1}, {1.0f, 1.0f, 0.70f, 1}, {0.20f, 0.84f}, 60, {0.16f, 0.58f, 0.78f, 1}, {0.06f, 0.36f, 0.66f, 1}, 0.6f, "fish", {1.0f, 0.55f, 0.20f, 1}, {0.55f, 0.22f}, 150, false},
    {{0.98f, 0.88f, 0.62f, 1}, {0.98f, 0.64f, 0.38f, 1}, {1.0f, 0.98f, 0.80f, 1}, {0.76f, 0.70f}, 80, {0.92f, 0.70f, 0.40f, 1}, {0.84f, 0.54f, 0.28f, 1}, 3.2f, "star", {0.30f, 0.62f, 0.30f, 1}, {0.30f, 0.30f}, 120, false},
    {{0.84f, 0.96f, 0.86f, 1}, {0.52f, 0.80f, 0.96f, 1}, {1.0f, 0.90f, 0.50f, 1}, {0.80f, 0.86f}, 50, {0.55f, 0.80f, 0.45f, 1}, {0.34f, 0.66f, 0.32f, 1}, 4.0f, "butterfly", {0.70f, 0.40f, 0.95f, 1}, {0.45f, 0.46f}, 150, false},
    {{0.96f, 0.70f, 0.80f, 1}, {0.62f, 0.52f, 0.90f, 1}, {1.0f, 0.94f, 0.96f, 1}, {0.24f, 0.74f}, 65, {0.80f, 0.50f, 0.70f, 1}, {0.62f, 0.34f, 0.56f, 1}, 5.1f, "heart", {0.95f, 0.22f, 0.36f, 1}, {0.64f, 0.30f}, 130, false},
    {{0.70f, 0.84f, 0.92f, 1}, {0.36f, 0.56f, 0.74f, 1}, {1.0f, 1.0f, 1.0f, 1}, {0.66f, 0.82f}, 45, {0.86f, 0.92f, 0.98f, 1}, {0.96f, 0.98f, 1.00f, 1}, 0.9f, "kitty", {0.96f, 0.60f, 0.30f, 1}, {0.34f, 0.26f}, 140, false},
    {{0.22f, 0.14f, 0.40f, 1}, {0.06f, 0.04f, 0.18f, 1}, {1.0f, 0.70f, 0.85f, 1}, {0.74f, 0.78f}, 40, {0.24f, 0.16f, 0.40f, 1}, {0.12f, 0.08f, 0.24f, 1}, 2.7f, "unicorn", {0.98f, 0.94f, 1.0f, 1}, {0.44f, 0.30f}, 170, true},
    {{1.00f, 0.92f, 0.70f, 1}, {0.60f, 0.86f, 0.98f, 1}, {1.0f, 0.86f, 0.30f, 1}, {0.50f, 0.82f}, 85, {0.62f, 0.82f, 0.36f, 1}, {0.44f, 0.70f, 0.24f, 1}, 1.8f, "ice-cream", {0.98f, 0.62f, 0.72f, 1}, {0.66f, 0.28f}, 140, false},
}};

// Height of a skyline in pixels at column x. The two waves add up to at most 28 + 16 = 44 either
// side of base. The second takes twice the phase, so a new phase changes the shape of the hills
// and does not merely slide them along.
float hillHeight(float x, float base, float phase) {
    return base + 28.0f * std::sin(x * 0.012f + phase) + 16.0f * std::sin(x * 0.029f + 2.0f * phase);
}

// Layers are painted from far to near, each over the one before: sky, stars, sun, hills, figure. A
// low sun, such as the second scene's at 0.46 of the height, can therefore sink behind the hills.
Texture sceneryPicture(const Scenery& s) {
    Texture picture = linearGradient(kW, kH, s.skyLow, s.skyHigh);
    if (s.stars) {
        for (int i = 0; i < 60; ++i) {
            // Large odd steps wrapped at the width scatter the stars without a random source. Star
            // 1 lies 97.3 pixels across and 61.7 above the 45% line, before any wrapping, with a
            // radius of 2.5.
            const float x = std::fmod(static_cast<float>(i) * 97.3f, static_cast<float>(kW));
            const float y = kH * 0.45f + std::fmod(static_cast<float>(i) * 61.7f, kH * 0.55f);
            paintCircle(picture, {x, y}, 1.5f + static_cast<float>(i % 3), Color{1, 1, 0.9f, 0.85f});
        }
    }
    paintGlow(picture, {s.sunAt.x * kW, s.sunAt.y * kH}, s.sunRadius * 2.2f, Color{s.sun.r, s.sun.g, s.sun.b, 0.45f});
    paintCircle(picture, {s.sunAt.x * kW, s.sunAt.y * kH}, s.sunRadius, s.sun);
    for (int x = 0; x < kW; ++x) {
        const float fx = static_cast<float>(x);
        const int back = static_cast<int>(hillHeight(fx, kH * 0.36f, s.hillPhase));
        // Sampled 180 pixels further along and with another phase, so the front ridge is not a
        // lower copy of the back one.
        const int front = static_cast<int>(hillHeight(fx + 180.0f, kH * 0.22f, s.hillPhase + 1.7f));
        // Stops at the back ridge, so a front hill is cut off wherever it would rise above it. The
        // test against kH keeps the writes inside the picture.
        for (int y = 0; y < back && y < kH; ++y) {
            // Shades the front hill from 0.8 of its colour at the foot to nearly the full colour
            // at the crest. The division cannot be by zero, since y < front with y at 0 or more
            // means front is at least 1.
            const Color c = y < front ? lerp(s.hillFront, s.hillFront * 0.8f, 1.0f - static_cast<float>(y) / front)
                                      : s.hillBack;
            // Alpha is set to 1 outright, because multiplying the colour by 0.8 may have scaled it
            // as well.
            picture.setPixel(x, y, toColor32({c.r, c.g, c.b, 1.0f}));
        }
    }
    const Outline figure = outlineByName(s.figure);
    const Vec2 at{s.figureAt.x * kW, s.figureAt.y * kH};
    // The box is larger than the table's number: a figureSize of 120 gives 192 pixels. Subtracting
    // half of it centres the figure on figureAt.
    const float size = s.figureSize * 1.6f;
    // The shadow goes first, 8 pixels right and 8 down, so the figure covers all but its edge.
    paintOutline(picture, figure, {at.x - size * 0.5f + 8, at.y - size * 0.5f - 8, size, size}, Color{0, 0, 0, 0.25f});
    paintOutline(picture, figure, {at.x - size * 0.5f, at.y - size * 0.5f, size, size},
                 Fill::linear(lerp(s.figureColor, Color::white(), 0.35f), s.figureColor));
    picture.apply();
    return picture;
}

// Fogged glass: a pale, slightly blue haze, thicker towards the bottom, with
// beads of condensation. Every pixel is at least a little opaque, so every
// pixel has to be wiped.
Texture mistPicture() {
    Texture picture = noiseTexture(kW, kH, Color{0.80f, 0.86f, 0.92f, 0.94f}, Color{0.96f, 0.98f, 1.0f, 0.99f}, 90.0f,
                                   4, NoiseKind::Perlin, 16);
    for (int y = 0; y < kH; ++y) {
        // The extra haze is 0.05 at the bottom row and fades to almost nothing at the top.
        const float fog = 0.05f * (1.0f - static_cast<float>(y) / kH);
        for (int x = 0; x < kW; ++x) {
            Color32 c = picture.getPixel(x, y);
            // The clamp is needed before the narrowing cast: an alpha of 252 plus 0.05 * 255 =
            // 12.75 makes about 265, which does not fit in 8 bits.
            c.a = static_cast<std::uint8_t>(std::min(255.0f, c.a + fog * 255.0f));
            picture.setPixel(x, y, c);
        }
    }
    // Beads come after the haze pass, so their own alpha is not thickened by it. The radius cycles
    // through 2 to 6 pixels, and a small highlight up and to the left makes each look round.
    for (int i = 0; i < 240; ++i) {
        const float x = std::fmod(static_cast<float>(i) * 131.7f + 17.0f, static_cast<float>(kW));
        const float y = std::fmod(static_cast<float>(i) * 73.3f + 11.0f * static_cast<float>(i % 7), static_cast<float>(kH));
        const float r = 2.0f + static_cast<float>((i * 7) % 5);
        paintCircle(picture, {x, y}, r, Color{0.70f, 0.78f, 0.86f, 0.9f});
        paintCircle(picture, {x - r * 0.3f, y + r * 0.3f}, r * 0.35f, Color{1, 1, 1, 0.95f});
    }
    picture.apply();
    return picture;
}

// A painted wooden window frame with the pane's opening cut out.
Texture windowPicture() {
    constexpr int kBorder = 26;
    Texture picture(kW + 2 * kBorder, kH + 2 * kBorder, Color32{0, 0, 0, 0});
    paintRoundedRect(picture, {0, 0, static_cast<float>(picture.width()), static_cast<float>(picture.height())}, 24.0f,
                     Fill::linear(Color{0.96f, 0.96f, 0.98f, 1}, Color{0.82f, 0.84f, 0.90f, 1}, 60.0f));
    // Writes the clear pixels directly, since painting a transparent colour over the frame would
    // leave the wood in place. The loops start at the border, so the opening has exactly the size
    // of the mist and the scenes.
    for (int y = kBorder; y < kBorder + kH; ++y)
        for (int x = kBorder; x < kBorder + kW; ++x) picture.setPixel(x, y, Color32{0, 0, 0, 0});
    // Outlines the opening from 26 - 6 = 20 pixels in, and at 12 more than the pane's size it
    // leaves 6 on each side.
    paintRoundedRectBorder(picture, {kBorder - 6.0f, kBorder - 6.0f, kW + 12.0f, kH + 12.0f}, 6.0f, 6.0f,
                           Color{0.60f, 0.64f, 0.74f, 1});
    picture.apply();
    return picture;
}

// Only a border on a clear ground, so whatever lies underneath stays visible. At 100 pixels per
// unit it measures 1.6 by 2 units.
Texture selectedPicture() {
    Texture picture(160, 200, Color32{0, 0, 0, 0});
    paintRoundedRectBorder(picture, {2, 2, 156, 196}, 22.0f, 12.0f, Color{1.0f, 0.80f, 0.22f, 1});
    picture.apply();
    return picture;
}

// The glow's radius of 250 around 256 stops 6 pixels short of the edges, so it is not cut off. The
// star's box is centred at 86 + 170 = 256 across and 96 + 170 = 266 up, 10 above the glow's
// centre.
Texture rewardPicture() {
    Texture picture(512, 512, Color32{0, 0, 0, 0});
    paintGlow(picture, {256, 256}, 250, Color{1.0f, 0.95f, 0.6f, 0.7f});
    const Outline star = starOutline(5, 0.48f);
    paintOutline(picture, star, {86, 96, 340, 340}, Fill::linear(Color{1.0f, 0.92f, 0.35f, 1}, Color{1.0f, 0.62f, 0.10f, 1}));
    picture.apply();
    return picture;
}

Texture restartPicture() {
    Texture picture(128, 128, Color32{0, 0, 0, 0});
    paintCircle(picture, {64, 64}, 62, Color{1, 1, 1, 0.92f});
    paintRing(picture, {64, 64}, 34, 11, Color{0.25f, 0.42f, 0.70f, 1});
    // The arrow head at the ring's top, pointing on round the circle.
    const std::array<Vec2, 3> head{Vec2{0.15f, 0.5f}, Vec2{-0.5f, 0.15f}, Vec2{0.15f, -0.2f}};
    paintOutline(picture, head, {58, 72, 36, 36}, Color{0.25f, 0.42f, 0.70f, 1});
    // Has to follow the ring: it paints over the upper right of it in the disc's colour, which
    // opens the closed circle into a turning arrow.
    paintRect(picture, {70, 76, 30, 22}, Color{1, 1, 1, 0.92f});
    picture.apply();
    return picture;
}

}  // namespace

// The two full-size layers and the window use kMistPixelsPerUnit so that they line up in the
// world; the frame for the selection, the reward and the restart picture use 100. Each scene's
// function captures its index by value, as the loop may be over when it runs.
void defineMistAssets() {
    defineOnce("mist", [](Assets& a) {
        a.defineTextureSprite("mist-moist", [] { return mistPicture(); }, kMistPixelsPerUnit);
        for (int i = 0; i < kMistPictureCount; ++i)
            a.defineTextureSprite("mist-picture-" + std::to_string(i),
                                  [i] { return sceneryPicture(kScenery[static_cast<std::size_t>(i)]); }, kMistPixelsPerUnit);
        a.defineTextureSprite("mist-window", [] { return windowPicture(); }, kMistPixelsPerUnit);
        a.defineTextureSprite("mist-selected", [] { return selectedPicture(); }, 100.0f);
        a.defineTextureSprite("mist-reward", [] { return rewardPicture(); }, 100.0f);
        a.defineTextureSprite("mist-restart", [] { return restartPicture(); }, 100.0f);
        a.defineTexture("mist-drop", [] { return circlePicture(48, Fill::radial(Color{1, 1, 1, 0.95f}, Color{0.75f, 0.88f, 1.0f, 0.5f})); });
        // The first name is the material's and the second the texture's just defined; both are
        // "mist-drop", so renaming the texture means changing the second.
        defineUnlitMaterial(a, "mist-drop", "mist-drop");
        defineSound(a, "mist-wipe",
                    ScrapeParams{.pitch = 1500.0f, .length = 0.6f, .brightness = 0.35f, .roughness = 34.0f, .peak = 0.35f, .seed = 16});
        defineSound(a, "mist-clear", ChimeParams{.pitch = 1046.5f, .length = 1.6f, .peak = 0.55f, .seed = 16});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineMistAssets);

}  // namespace tb
