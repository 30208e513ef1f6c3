#include "games/throwing/bubbles/bubble_assets.h"

#include <algorithm>
#include <cmath>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

constexpr int kBubblePixels = 256;
constexpr float kRinkPixelsPerUnit = 72.0f;
constexpr int kRinkWidth = 432;    // 6 units
constexpr int kRinkHeight = 1008;  // 14 units: tall enough for the tallest phones

float sq(float x) { return x * x; }
// Rises from 0 at edge0 to 1 at edge1 with flat ends; between 0.45 and 1.0, an x of 0.725 gives
// 0.5. The edges must differ, since their difference is the divisor.
float smoothstep(float edge0, float edge1, float x) {
    const float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}
// floor rounds down, so negative input wraps upwards too: -0.25 gives 0.75.
float fract(float x) { return x - std::floor(x); }

// `above` laid over `below`, both with straight alpha.
Color over(Color below, Color above) {
    const float a = above.a + below.a * (1.0f - above.a);
    // Two fully clear colours would otherwise divide by zero below.
    if (a <= 0.0f) return Color::clear();
    // The lower colour counts only as far as the upper one lets it through. Half-opaque white over
    // half-opaque black gives a = 0.75 and wb = 0.25, so each channel is 0.5 / 0.75, about 0.67.
    const float wb = below.a * (1.0f - above.a);
    return {(above.r * above.a + below.r * wb) / a, (above.g * above.a + below.g * wb) / a,
            (above.b * above.a + below.b * wb) / a, a};
}
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, clamp01(a)}; }

// A soap bubble: a nearly clear film that thickens towards its rim in
// shifting thin-film colours, a bright rim, a window highlight at the top
// left and a faint reflection at the bottom right.
Texture bubblePicture(int size) {
    Texture picture(size, size);
    const float centre = (static_cast<float>(size) - 1.0f) * 0.5f;
    // For 256 pixels the centre is 127.5 and the radius 126, which leaves a narrow clear margin
    // around the bubble.
    const float radius = static_cast<float>(size) * 0.5f - 2.0f;
    const Vec2 along{std::cos(kPi / 4), std::sin(kPi / 4)};  // the highlight's long axis
    const Vec2 across{-along.y, along.x};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) - centre) / radius;
            const float v = (static_cast<float>(y) - centre) / radius;
            const float r = std::sqrt(u * u + v * v);
            // (1 - r) * radius is the distance inside the edge in pixels. A pixel centred on the
            // edge gets 0.5 and one half a pixel outside gets 0, so the outline is smoothed over
            // one pixel.
            const float coverage = clamp01((1.0f - r) * radius + 0.5f);
            if (coverage <= 0.0f) continue;
            // Pixels on the smoothed outline can have r slightly above 1; the cap keeps the film's
            // formulas within their range.
            const float rr = std::min(r, 1.0f);
            const float angle = std::atan2(v, u);

            // The angle is multiplied by whole numbers only, so the colours join without a seam
            // where atan2 jumps from pi to -pi. The sum can reach 1.01, hence fract.
            const float hue = fract(0.55f + 0.30f * rr * rr + 0.10f * std::sin(2.0f * angle + 5.0f * rr) +
                                    0.06f * std::sin(5.0f * angle - 3.0f * rr));
            const Color film = fromHSV(hue, 0.30f + 0.40f * rr * rr, 1.0f);
            // The film's opacity grows with the cube of the radius, from 0.05 in the middle to
            // 0.47 at the rim.
            Color c = withAlpha(film, 0.05f + 0.42f * rr * rr * rr);
            // A faint darker line just inside the rim gives the edge definition on light backgrounds.
            c = over(c, Color{0.16f, 0.22f, 0.50f, 0.22f * std::exp(-sq((rr - 0.92f) / 0.025f))});
            // The bright rim is a bell curve peaking at 0.975 of the radius; 0.035 away from there
            // its opacity has dropped from 0.78 to about 0.29.
            c = over(c, withAlpha(lerp(film, Color::white(), 0.6f), 0.78f * std::exp(-sq((rr - 0.975f) / 0.035f))));

            const Vec2 fromWindow{u + 0.40f, v - 0.42f};
            // Measures the point in the highlight's turned axes: the value is 1 on an ellipse with
            // half-lengths 0.27 and 0.12. The highlight is at full strength below 0.45 and gone at
            // 1.
            const float window = sq(dot(fromWindow, along) / 0.27f) + sq(dot(fromWindow, across) / 0.12f);
            c = over(c, Color{1, 1, 1, 0.85f * (1.0f - smoothstep(0.45f, 1.0f, window))});
            // A small round spot just past the upper end of the highlight, roughly on its long
            // axis.
            const float dotDistance = std::sqrt(sq(u + 0.16f) + sq(v - 0.63f));
            c = over(c, Color{1, 1, 1, 0.95f * (1.0f - smoothstep(0.035f, 0.06f, dotDistance))});
            const float towardsLowerRight = std::cos(angle + kPi / 4);  // 1 at the lower right
            // Two factors limit the reflection: the first to an arc around the lower right, the
            // second to a thin band near 0.80 of the radius.
            const float reflection = smoothstep(0.55f, 0.95f, towardsLowerRight) * std::exp(-sq((rr - 0.80f) / 0.05f));
            c = over(c, Color{1, 1, 1, 0.38f * reflection});

            // Applied after the last layer, so the film, rim and highlights all fade together at
            // the outline.
            c.a *= coverage;
            picture.setPixel(x, y, toColor32(c));
        }
    }
    picture.apply();
    return picture;
}

// A calm vertical gradient from aqua at the bottom through periwinkle to
// indigo at the top, with a few soft lights floating in it.
Texture rinkPicture() {
    const Color middle{0.35f, 0.56f, 0.84f, 1.0f};
    Texture picture(kRinkWidth, kRinkHeight);
    for (int y = 0; y < kRinkHeight; ++y) {
        // Dividing by the height less one makes the top row reach exactly 1, and with it the full
        // top colour.
        const float t = static_cast<float>(y) / static_cast<float>(kRinkHeight - 1);
        // Each half is stretched to its own 0 to 1 and both meet in the middle colour. At t = 0.75
        // the second blend is at 0.5, halfway from middle to top.
        const Color c = t < 0.5f ? lerp(kRinkBottomColor, middle, t * 2.0f) : lerp(middle, kRinkTopColor, t * 2.0f - 1.0f);
        for (int x = 0; x < kRinkWidth; ++x) {
            // Slightly deeper towards the sides, so the middle feels lit.
            const float side = sq((static_cast<float>(x) / static_cast<float>(kRinkWidth - 1)) * 2.0f - 1.0f);
            // Both side edges come out 10 percent darker and the centre column practically
            // unchanged.
            const float shade = 1.0f - 0.10f * side;
            picture.setPixel(x, y, toColor32({c.r * shade, c.g * shade, c.b * shade, 1.0f}));
        }
    }
    struct Light {
        Vec2 at;  // 0..1 across and up the picture
        // In pixels, unlike the position: 150 is a little over 2 units in the scene.
        float radius;
        Color color;
    };
    const Light lights[] = {
        {{0.22f, 0.78f}, 150.0f, {0.80f, 0.70f, 1.00f, 0.16f}}, {{0.80f, 0.60f}, 120.0f, {0.70f, 0.95f, 1.00f, 0.14f}},
        {{0.30f, 0.36f}, 170.0f, {0.75f, 1.00f, 0.95f, 0.12f}}, {{0.75f, 0.16f}, 140.0f, {1.00f, 0.90f, 0.95f, 0.12f}},
        {{0.55f, 0.92f}, 110.0f, {1.00f, 0.85f, 1.00f, 0.10f}},
    };
    for (const Light& light : lights)
        paintGlow(picture, {light.at.x * kRinkWidth, light.at.y * kRinkHeight}, light.radius, light.color);
    const Vec2 specks[] = {{0.12f, 0.55f}, {0.86f, 0.83f}, {0.40f, 0.12f}, {0.64f, 0.46f}, {0.18f, 0.95f},
                           {0.90f, 0.30f}, {0.48f, 0.70f}, {0.08f, 0.22f}, {0.70f, 0.05f}, {0.36f, 0.88f}};
    for (std::size_t i = 0; i < std::size(specks); ++i) {
        // The radii cycle through 6, 11 and 16 pixels.
        const float radius = 6.0f + 5.0f * static_cast<float>(i % 3);
        paintCircle(picture, {specks[i].x * kRinkWidth, specks[i].y * kRinkHeight}, radius, Color{1, 1, 1, 0.07f});
    }
    picture.apply();
    return picture;
}

// A drop of soapy water: a clear round body with a bright point.
Texture dropletPicture() {
    Texture picture = circlePicture(64, Fill::radial(Color{1, 1, 1, 0.35f}, Color{0.85f, 0.97f, 1.0f, 0.9f}));
    // Up and to the left of the centre, the same side as the bubble's highlight.
    paintCircle(picture, {23, 41}, 8.0f, Color{1, 1, 1, 0.95f});
    picture.apply();
    return picture;
}

// A four-pointed glint with a soft core, for additive drawing.
Texture sparklePicture() {
    constexpr int kSize = 64;
    Texture picture(kSize, kSize);
    const float centre = (kSize - 1) * 0.5f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = std::fabs(static_cast<float>(x) - centre) / centre;
            const float dy = std::fabs(static_cast<float>(y) - centre) / centre;
            // Each ray is thin across its length and fades linearly along it to 0 at the border.
            // Straight above the centre at dy = 0.5 it is still 0.5, while on the diagonal at
            // (0.5, 0.5) almost nothing is left, which makes four points.
            const float rays = std::max(std::exp(-dx * 16.0f) * (1.0f - dy), std::exp(-dy * 16.0f) * (1.0f - dx));
            const float core = std::exp(-(dx * dx + dy * dy) * 14.0f);
            // Near the centre the ray and the core add up to more than 1, so the sum is clamped.
            // The shape lies in alpha alone.
            picture.setPixel(x, y, toColor32({1, 1, 1, clamp01(rays + 0.7f * core)}));
        }
    }
    picture.apply();
    return picture;
}

}  // namespace

void defineBubbleAssets() {
    defineOnce("bubbles", [](Assets& a) {
        a.defineTextureSprite("bubbles-bubble", [] { return bubblePicture(kBubblePixels); },
                              static_cast<float>(kBubblePixels));
        a.defineTextureSprite("bubbles-rink", [] { return rinkPicture(); }, kRinkPixelsPerUnit);
        a.defineTexture("bubbles-droplet", [] { return dropletPicture(); });
        a.defineTexture("bubbles-sparkle", [] { return sparklePicture(); });
        a.defineTexture("bubbles-ring", [] { return ringPicture(128, 5.0f, Color::white()); });
        defineUnlitMaterial(a, "bubbles-droplet", "bubbles-droplet");
        defineUnlitMaterial(a, "bubbles-sparkle", "bubbles-sparkle", BlendMode::Additive);
        defineUnlitMaterial(a, "bubbles-ring", "bubbles-ring");
        defineSound(a, "bubbles-pop",
                    PopParams{.pitch = 560.0f, .length = 0.14f, .brightness = 0.6f, .noise = 0.45f, .decay = 0.028f,
                              .peak = 0.8f, .seed = 7});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineBubbleAssets);

}  // namespace tb
