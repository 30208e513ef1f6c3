/*
 * Draws the spinner and its backdrop in code and registers them together with the spark material
 * and the whirr. The outline is a distance function: a core circle merged smoothly with three
 * lobes, evaluated once per pixel for both the edge and the shading. Bearings are painted on top
 * afterwards, at the same lobe centres. The registry receives functions that make the pictures,
 * and a static initialiser hooks the registration into program start.
 */
#include "games/toys/spinner/spinner_assets.h"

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

constexpr int kBodyPixels = 512;
// In units where half the picture is 1. A lobe reaches 0.56 + 0.38 = 0.94, which leaves about 15
// pixels of margin; a sum above 1 would cut the lobes off.
constexpr float kLobeDistance = 0.56f;
constexpr float kLobeRadius = 0.38f;

// A minimum with a rounded transition. When a and b differ by k or more it returns the smaller
// one; when they are equal it dips k / 4 below them, 0.055 for k = 0.22, which fills the notch
// between core and lobe. k must not be 0.
float smoothMin(float a, float b, float k) {
    const float h = clamp01(0.5f + 0.5f * (b - a) / k);
    return lerp(b, a, h) - k * h * (1.0f - h);
}

// Signed distance (normalised units) to the three-lobed outline.
float bodyDistance(float u, float v) {
    float d = std::sqrt(u * u + v * v) - 0.40f;
    for (int i = 0; i < 3; ++i) {
        // Lobes at 90, 210 and 330 degrees, so one points straight up. The bearings in bodyPicture
        // repeat this formula and must change with it.
        const float a = kPi * 0.5f + static_cast<float>(i) * 2.0f * kPi / 3.0f;
        const float du = u - std::cos(a) * kLobeDistance, dv = v - std::sin(a) * kLobeDistance;
        d = smoothMin(d, std::sqrt(du * du + dv * dv) - kLobeRadius, 0.22f);
    }
    return d;
}

// A bearing: a silver ring round a dark race with a bright cap, at `at`.
void paintBearing(Texture& picture, Vec2 at, float radius) {
    // Painted from back to front. The balls cover 0.44 to 0.70 of the radius, which fits between
    // the cap at 0.38 and the edge of the race at 0.74.
    paintCircle(picture, at, radius, Fill::radial(Color{0.95f, 0.96f, 1.0f, 1.0f}, Color{0.55f, 0.58f, 0.66f, 1.0f}));
    paintCircle(picture, at, radius * 0.74f, Color{0.20f, 0.21f, 0.26f, 1.0f});
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4.0f;
        paintCircle(picture, {at.x + std::cos(a) * radius * 0.57f, at.y + std::sin(a) * radius * 0.57f}, radius * 0.13f,
                    Fill::radial(Color::white(), Color{0.6f, 0.62f, 0.7f, 1.0f}));
    }
    paintCircle(picture, at, radius * 0.38f, Fill::radial(Color::white(), Color{0.62f, 0.64f, 0.72f, 1.0f}));
}

Texture bodyPicture() {
    Texture picture(kBodyPixels, kBodyPixels);
    const float half = kBodyPixels * 0.5f;
    for (int y = 0; y < kBodyPixels; ++y) {
        for (int x = 0; x < kBodyPixels; ++x) {
            // The 0.5 samples the pixel's centre, so columns 0 and 511 lie symmetrically at about
            // -0.998 and 0.998.
            const float u = (static_cast<float>(x) + 0.5f - half) / half;
            const float v = (static_cast<float>(y) + 0.5f - half) / half;
            const float d = bodyDistance(u, v);
            // Distance converted to pixels gives an edge one pixel wide: a pixel centred on the
            // outline is half covered, one half a pixel outside not at all.
            const float coverage = clamp01(-d * half + 0.5f);
            if (coverage <= 0.0f) continue;
            // Candy colours shifting round the spinner, lighter at the top left, a dark rim.
            const float around = 0.5f + 0.5f * std::sin(std::atan2(v, u));
            // The hue runs from 0.80 at the bottom to 1.02 at the top, which the remainder wraps
            // to 0.02.
            Color c = fromHSV(std::fmod(0.80f + 0.22f * around, 1.0f), 0.62f, 0.95f);
            c = lerp(c, Color::white(), clamp01(0.25f * (v - u)));
            // The rim starts where d is -1/28, about 9 pixels inside the outline, and reaches 70
            // percent at the edge.
            c = lerp(c, Color{0.15f, 0.08f, 0.25f, 1.0f}, clamp01(1.0f + d * 28.0f) * 0.7f);
            // Set after the blends, which would otherwise mix the coverage with their own alpha.
            c.a = coverage;
            picture.setPixel(x, y, toColor32(c));
        }
    }
    for (int i = 0; i < 3; ++i) {
        const float a = kPi * 0.5f + static_cast<float>(i) * 2.0f * kPi / 3.0f;
        paintBearing(picture, {half + std::cos(a) * kLobeDistance * half, half + std::sin(a) * kLobeDistance * half},
                     kLobeRadius * half * 0.66f);
    }
    // The centre bearing ends at 0.24 and the lobe bearings begin near 0.31, so they do not touch.
    paintBearing(picture, {half, half}, 0.24f * half);
    picture.apply();
    return picture;
}

// A soft pool of light the spinner floats over.
Texture backdropPicture() {
    // Fades to the same colour that the camera clears with, so the picture's border does not show.
    Texture picture = radialGradient(256, 256, Color{0.36f, 0.30f, 0.62f, 1.0f}, kSpinnerBackground);
    picture.apply();
    return picture;
}

}  // namespace

void defineSpinnerAssets() {
    defineOnce("spinner", [](Assets& a) {
        // The last argument is pixels per world unit: 512 / 4.6 makes the sprite 4.6 units wide,
        // and 256 / 12 makes the backdrop 12.
        a.defineTextureSprite(
            "spinner-body", [] { return bodyPicture(); }, kBodyPixels / kSpinnerWorldSize);
        a.defineTextureSprite(
            "spinner-backdrop", [] { return backdropPicture(); }, 256.0f / 12.0f);
        defineUnlitMaterial(a, "spinner-spark", "glow", BlendMode::Additive);
        defineSound(a, "spinner-whirr",
                    HumParams{.pitch = 180.0f,
                              .length = 1.0f,
                              .brightness = 0.55f,
                              .noise = 0.35f,
                              .flutter = 24.0f,
                              .peak = 0.5f,
                              .seed = 3});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineSpinnerAssets);

}  // namespace tb
