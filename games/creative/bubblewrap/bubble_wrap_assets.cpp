/*
 * Paints the bubble wrap's pictures in code and registers them, with the pop sounds, under names
 * that the scene template looks up. The designs table drives it: a design's index picks its
 * outline and colours, becomes the number in its asset names, and is the same index PopupManager
 * uses for the current design. Registration hands over small functions that call the painters, so
 * a picture depends on its table row and, for popped bubbles, a variant number. In the painters
 * later strokes cover earlier ones, and apply() comes after the last stroke.
 */
#include "games/creative/bubblewrap/bubble_wrap_assets.h"

#include <array>
#include <cmath>
#include <vector>

#include "common/kit/define_once.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite.h"

namespace tb {
namespace {

constexpr int kBubblePixels = 128;
constexpr float kBubblePixelsPerUnit = kBubblePixels / 0.74f;  // a bubble is 0.74 units across
constexpr int kSheetWidth = 512, kSheetHeight = 640;
// 512 pixels over 7.2 units is about 71 pixels per unit, so the 640-pixel height comes out at 9
// units. PopupManager::start() fits the camera to this size, so a change here also changes the
// zoom.
constexpr float kSheetPixelsPerUnit = kSheetWidth / 7.2f;

// The row's index is what asset names and buttons carry, so moving a row gives its number, and its
// place among the buttons, to another design.
struct Design {
    const char* name;
    const char* outline;  // the bubbles' shape
    Color tint;           // the film's colour
    Color backgroundTop, backgroundBottom;
};

// Built on the first call, so the table is ready even when something asks for it during static
// initialisation.
const std::array<Design, kBubbleWrapDesignCount>& designs() {
    static const std::array<Design, kBubbleWrapDesignCount> kDesigns{{
        {"Classic", "circle", {0.62f, 0.84f, 1.0f, 1}, {0.80f, 0.92f, 1.0f, 1}, {0.52f, 0.70f, 0.96f, 1}},
        {"Hearts", "heart", {1.0f, 0.62f, 0.78f, 1}, {1.0f, 0.88f, 0.93f, 1}, {0.93f, 0.62f, 0.80f, 1}},
        {"Honey", "hexagon", {1.0f, 0.82f, 0.40f, 1}, {1.0f, 0.95f, 0.80f, 1}, {0.98f, 0.74f, 0.45f, 1}},
        {"Stars", "star", {0.78f, 0.66f, 1.0f, 1}, {0.86f, 0.84f, 1.0f, 1}, {0.46f, 0.42f, 0.86f, 1}},
        {"Flowers", "flower", {0.55f, 0.92f, 0.72f, 1}, {0.86f, 1.0f, 0.92f, 1}, {0.42f, 0.80f, 0.70f, 1}},
    }};
    return kDesigns;
}

Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// A centred square inside a size by size picture: inset(128, 8) gives {8, 8, 112, 112}. The margin
// must stay below half the size, or the width drops to zero or less.
Rect inset(float size, float margin) { return {margin, margin, size - 2 * margin, size - 2 * margin}; }

// A whole bubble: a clear film tinted at its rim, a bright window highlight and a soft shadow below.
Texture wholePicture(const Design& d) {
    const Outline shape = outlineByName(d.outline);
    const float s = static_cast<float>(kBubblePixels);
    Texture picture(kBubblePixels, kBubblePixels);
    // Same 112-pixel size as the outer film but 2 pixels right and 4 down, so a thin dark edge
    // still shows once the film is painted over it. y grows upwards in these pictures.
    paintOutline(picture, shape, Rect{10, 4, s - 16, s - 16}, Color{0.05f, 0.10f, 0.25f, 0.16f});  // shadow
    // The outer film gives the strong rim; the second layer, 8 pixels further in, builds up the
    // tint again so that the bubble looks domed.
    paintOutline(picture, shape, inset(s, 8), Fill::radial(withAlpha(Color::white(), 0.38f), withAlpha(d.tint, 0.92f)));
    paintOutline(picture, shape, inset(s, 16), Fill::radial(withAlpha(Color::white(), 0.30f), withAlpha(d.tint, 0.45f)));
    paintGlow(picture, {s * 0.36f, s * 0.66f}, s * 0.16f, Color{1, 1, 1, 0.95f});
    paintCircle(picture, {s * 0.64f, s * 0.36f}, s * 0.05f, Color{1, 1, 1, 0.55f});
    picture.apply();
    return picture;
}

// A popped bubble: the film flattened into creases, paler, its highlight gone.
Texture poppedPicture(const Design& d, int variant) {
    const Outline shape = outlineByName(d.outline);
    const float s = static_cast<float>(kBubblePixels);
    Texture picture(kBubblePixels, kBubblePixels);
    paintOutline(picture, shape, inset(s, 12), withAlpha(lerp(d.tint, Color::white(), 0.45f), 0.55f));
    const Color crease = withAlpha(lerp(d.tint, Color::black(), 0.35f), 0.55f);
    // Two or three creases across the flattened film.
    const int creases = 2 + variant;
    for (int c = 0; c < creases; ++c) {
        // Variant 0 gives two creases at 0.5 and 2.4 radians, variant 1 three at 1.3, 3.2 and 5.1,
        // so the two pictures share no crease direction.
        const float angle = 0.5f + 1.9f * static_cast<float>(c) + 0.8f * static_cast<float>(variant);
        const Vec2 dir{std::cos(angle), std::sin(angle)};
        const Vec2 centre{s * (0.5f + 0.08f * std::sin(3.0f * angle)), s * (0.5f + 0.08f * std::cos(2.0f * angle))};
        // 29 dots make one crease: t runs from -1 to 1 and reaches 38.4 pixels either way, so the
        // dots lie about 3 pixels apart and, at radius 2.2, merge into a line. The bend pushes
        // them up to 6 pixels sideways, at right angles to dir.
        for (int i = -14; i <= 14; ++i) {
            const float t = static_cast<float>(i) / 14.0f;
            const Vec2 bend{-dir.y * 6.0f * std::sin(t * 3.0f + angle), dir.x * 6.0f * std::sin(t * 3.0f + angle)};
            const Vec2 at = centre + dir * (t * s * 0.30f) + bend;
            // Outline points are centred on zero with the picture one unit wide, so pixel 64 of
            // 128 maps to 0. Dots outside the outline are dropped.
            if (polygonContains(shape, {at.x / s - 0.5f, at.y / s - 0.5f}))
                paintCircle(picture, at, 2.2f, crease);
        }
    }
    paintCircle(picture, {s * 0.5f, s * 0.5f}, s * 0.06f, withAlpha(Color::white(), 0.35f));
    picture.apply();
    return picture;
}

// The sheet's backing: a soft white plastic card with a faint dotted weave.
Texture sheetPicture() {
    Texture picture = roundedRectPicture(kSheetWidth, kSheetHeight, 40.0f,
                                         Fill::linear(Color{1, 1, 1, 0.78f}, Color{0.93f, 0.96f, 1.0f, 0.70f}));
    // Rows alternate by half a step: y = 30 gives 30 / 18 = 1, so that row starts at x = 39, and y
    // = 48 gives 2, so the next starts at 30.
    for (int y = 30; y < kSheetHeight - 30; y += 18)
        for (int x = 30 + (y / 18 % 2) * 9; x < kSheetWidth - 30; x += 18)
            paintCircle(picture, {static_cast<float>(x), static_cast<float>(y)}, 1.4f, Color{0.6f, 0.7f, 0.85f, 0.18f});
    picture.apply();
    return picture;
}

Texture buttonPicture(const Design& d) {
    constexpr int kSize = 160;
    Texture picture = roundedRectPicture(kSize, kSize, 38.0f, Fill::linear(d.backgroundTop, d.backgroundBottom, 90.0f));
    const Outline shape = outlineByName(d.outline);
    // The shape is 80 pixels wide in the middle of the 160-pixel face, with the outline and tint
    // of the sheet the button selects.
    paintOutline(picture, shape, inset(kSize, 40), Fill::radial(Color::white(), d.tint));
    paintGlow(picture, {kSize * 0.42f, kSize * 0.60f}, 16.0f, Color{1, 1, 1, 0.9f});
    picture.apply();
    return picture;
}

Texture selectedPicture() {
    constexpr int kSize = 160;
    Texture picture(kSize, kSize);
    // Just a ring with the button's size and corner radius, so the design's face stays visible
    // when the template lays this over it. Change both pictures together.
    paintRoundedRectBorder(picture, inset(kSize, 2), 38.0f, 10.0f, Color{1.0f, 1.0f, 1.0f, 1});
    picture.apply();
    return picture;
}

// The reward: a golden rosette with a white heart.
Texture rewardPicture() {
    constexpr int kSize = 512;
    const float s = static_cast<float>(kSize);
    Texture picture(kSize, kSize);
    // Painted from back to front: glow, star, pink disc, heart. The disc's radius of 0.27 * 512,
    // about 138 pixels, leaves room for the heart, which is about 143 pixels wide.
    paintGlow(picture, {s / 2, s / 2}, s * 0.5f, Color{1.0f, 0.95f, 0.6f, 0.8f});
    paintOutline(picture, starOutline(12, 0.78f), inset(s, 40), Fill::radial(Color{1.0f, 0.86f, 0.35f, 1}, Color{1.0f, 0.62f, 0.20f, 1}));
    paintCircle(picture, {s / 2, s / 2}, s * 0.27f, Fill::linear(Color{1.0f, 0.45f, 0.55f, 1}, Color{0.95f, 0.30f, 0.50f, 1}));
    paintOutline(picture, heartOutline(), Rect{s * 0.36f, s * 0.35f, s * 0.28f, s * 0.28f}, Color::white());
    picture.apply();
    return picture;
}

}  // namespace

// An index outside the table gives an empty string instead of reading past the array. The pointer
// is to a string literal, so it stays valid.
const char* bubbleWrapDesignName(int design) {
    if (design < 0 || design >= kBubbleWrapDesignCount) return "";
    return designs()[static_cast<std::size_t>(design)].name;
}

// Runs both from the start-up hook below and from the scene template, which is why the work goes
// through defineOnce under one key.
void defineBubbleWrapAssets() {
    defineOnce("bubblewrap", [](Assets& registry) {
        for (int i = 0; i < kBubbleWrapDesignCount; ++i) {
            // The row is copied and the functions below capture that copy by value; a reference to
            // this loop's local would dangle once the loop moves on.
            const Design d = designs()[static_cast<std::size_t>(i)];
            const std::string n = std::to_string(i);
            registry.defineTextureSprite("bubblewrap-whole-" + n, [d] { return wholePicture(d); }, kBubblePixelsPerUnit);
            for (int v = 0; v < 2; ++v)
                registry.defineTextureSprite("bubblewrap-popped-" + n + "-" + std::to_string(v),
                                             [d, v] { return poppedPicture(d, v); }, kBubblePixelsPerUnit);
            // 64 pixels over 9 units makes the picture 9 units wide and 36 tall, wider than the
            // 7.2-unit sheet. PopupManager enlarges it when the view is wider still.
            registry.defineTextureSprite("bubblewrap-bg-" + n, [d] {
                return linearGradient(64, 256, d.backgroundBottom, d.backgroundTop);
            }, 64.0f / 9.0f);
            registry.defineTexture("bubblewrap-button-" + n, [d] { return buttonPicture(d); });
        }
        registry.defineTexture("bubblewrap-selected", [] { return selectedPicture(); });
        registry.defineTextureSprite("bubblewrap-sheet", [] { return sheetPicture(); }, kSheetPixelsPerUnit);
        registry.defineTexture("bubblewrap-reward", [] { return rewardPicture(); });
        // Pitches run 520, 590, 660 and 730 with seeds 31 to 34, so the four snaps differ from one
        // another.
        for (int v = 0; v < kBubbleWrapSoundCount; ++v) {
            // A crisp plastic snap: bright, airy and short.
            defineSound(registry, "bubblewrap-pop-" + std::to_string(v),
                        PopParams{.pitch = 520.0f + 70.0f * static_cast<float>(v), .length = 0.09f, .brightness = 0.85f,
                                  .noise = 0.7f, .decay = 0.016f, .seed = static_cast<std::uint64_t>(31 + v)});
        }
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineBubbleWrapAssets);

}  // namespace tb
