#include "games/toys/stoneskipping/stone_skipping_assets.h"

#include <cmath>
#include <string>

#include "common/throw/toss_stage.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/pictures.h"
#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

// A pebble worn flat: a sphere squashed to the stone's size, its rim
// roughened a little.
Mesh pebble() {
    Mesh mesh = sphereMesh(0.5f, 20, 10);
    for (Vec3& v : mesh.vertices) {
        const float bump = 1.0f + 0.08f * (noise(NoiseKind::Perlin, {v.x * 6.0f + 3.0f, v.z * 6.0f}, 71) - 0.5f);
        v = {v.x * kStoneLength * bump, v.y * kStoneThickness, v.z * kStoneWidth * bump};
    }
    mesh.recalculateNormals();
    mesh.name = "stones-stone";
    return mesh;
}

// A lily pad: a thin disc with a notch cut to its centre.
Mesh lilyPad() {
    std::vector<Vec2> outline;
    constexpr int kSteps = 24;
    outline.push_back({0.0f, 0.0f});
    for (int i = 0; i <= kSteps; ++i) {
        const float a = 0.35f + (2.0f * kPi - 0.7f) * static_cast<float>(i) / kSteps;
        outline.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    Mesh mesh = extrudeMesh(outline, 0.03f);
    // Lying flat on the water.
    for (Vec3& v : mesh.vertices) v = {v.x, v.z, v.y};
    for (Vec3& n : mesh.normals) n = {n.x, n.z, n.y};
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    mesh.name = "stones-lily";
    return mesh;
}

// Rows of small waves with bright crests, bent side to side; every term
// repeats across the picture, so the tiles meet without a seam.
Texture water() {
    constexpr int kS = 128;
    constexpr float kTurn = 2.0f * kPi / kS;
    Texture picture(kS, kS);
    for (int y = 0; y < kS; ++y)
        for (int x = 0; x < kS; ++x) {
            const float bend = 5.0f * std::sin(2.0f * kTurn * x) + 3.0f * std::sin(5.0f * kTurn * x + 1.0f);
            const float wave = 0.5f + 0.5f * std::sin(8.0f * kTurn * (y + bend));
            const float crest = std::pow(wave, 8.0f);
            const float depth = 0.5f + 0.25f * std::sin(kTurn * x) * std::sin(2.0f * kTurn * y) + 0.25f * wave;
            Color c = lerp(Color{0.12f, 0.40f, 0.58f, 1}, Color{0.24f, 0.56f, 0.72f, 1}, depth);
            c = lerp(c, Color{0.80f, 0.92f, 0.98f, 1}, 0.45f * crest);
            picture.setPixel(x, y, toColor32(c));
        }
    picture.apply();
    return picture;
}

// The far side: a sky fading to the horizon, two lines of hills and a row
// of round trees at the water's edge.
Texture hills() {
    constexpr int kW = 512, kH = 256;
    Texture picture = linearGradient(kW, kH, {0.98f, 0.92f, 0.80f, 1}, {0.55f, 0.78f, 0.96f, 1}, 90.0f);
    for (int x = 0; x < kW; ++x) {
        const float far = 110.0f + 30.0f * std::sin(x / 70.0f) + 14.0f * std::sin(x / 23.0f + 1.0f);
        const float near = 70.0f + 18.0f * std::sin(x / 45.0f + 2.0f) + 8.0f * std::sin(x / 13.0f);
        for (int y = 0; y < kH; ++y) {
            if (y < far) picture.setPixel(x, y, toColor32({0.52f, 0.68f, 0.62f, 1}));
            if (y < near) picture.setPixel(x, y, toColor32({0.34f, 0.58f, 0.36f, 1}));
        }
    }
    for (int i = 0; i < 18; ++i) {
        const float x = 14.0f + 28.0f * static_cast<float>(i) + 9.0f * std::sin(i * 2.3f);
        const float r = 16.0f + 6.0f * std::sin(i * 1.7f);
        paintRect(picture, {x - 2.0f, 30.0f, 4.0f, 20.0f}, Color{0.36f, 0.24f, 0.14f, 1});
        paintCircle(picture, {x, 48.0f + r * 0.6f}, r,
                    Fill::radial({0.36f, 0.66f, 0.30f, 1}, {0.18f, 0.44f, 0.18f, 1}));
    }
    paintRect(picture, {0, 0, kW, 32}, Color{0.40f, 0.62f, 0.30f, 1});
    picture.apply();
    return picture;
}

}  // namespace

void defineStoneSkippingAssets() {
    defineOnce("stones", [](Assets& a) {
        a.defineMesh("stones-stone", [] { return pebble(); });
        a.defineMesh("stones-lily", [] { return lilyPad(); });
        a.defineTexture("stones-water", [] { return tiled(water()); });
        a.defineTexture("stones-planks", [] {
            Boards deck;
            deck.width = 128;
            deck.height = 128;
            deck.light = {0.70f, 0.52f, 0.34f, 1};
            deck.dark = {0.45f, 0.30f, 0.18f, 1};
            deck.gap = {0.22f, 0.14f, 0.08f, 1};
            deck.seed = 73;
            return tiled(boardsPicture(deck));
        });
        a.defineTexture("stones-hills", [] { return hills(); });
        a.defineTexture("stones-grass", [] {
            return tiled(noiseTexture(64, 64, {0.30f, 0.55f, 0.26f, 1}, {0.45f, 0.70f, 0.32f, 1}, 5.0f, 3,
                                      NoiseKind::Perlin, 74));
        });
        a.defineMaterial("stones-stone", [] { return litMaterial("stones-stone", {0.55f, 0.56f, 0.60f, 1}, 0.35f); });
        a.defineMaterial("stones-water", [] {
            Material m = texturedMaterial("stones-water", "stones-water", {10, 18}, 0.05f);
            m.emission = Color{0.03f, 0.06f, 0.08f, 0};
            return m;
        });
        a.defineMaterial("stones-planks", [] { return texturedMaterial("stones-planks", "stones-planks", {2, 3}); });
        a.defineMaterial("stones-post", [] { return litMaterial("stones-post", {0.36f, 0.24f, 0.15f, 1}, 0.1f); });
        a.defineMaterial("stones-grass", [] { return texturedMaterial("stones-grass", "stones-grass", {8, 8}); });
        a.defineMaterial("stones-hills",
                         [] { return unlitMaterial("stones-hills", "stones-hills", BlendMode::Opaque); });
        a.defineMaterial("stones-ripple",
                         [] { return effectMaterial("stones-ripple", "ring", BlendMode::Transparent, 5); });
        a.defineMaterial("stones-duck", [] { return litMaterial("stones-duck", {1.0f, 0.86f, 0.22f, 1}, 0.3f); });
        a.defineMaterial("stones-beak", [] { return litMaterial("stones-beak", {0.98f, 0.50f, 0.12f, 1}, 0.3f); });
        a.defineMaterial("stones-eye", [] { return litMaterial("stones-eye", {0.05f, 0.05f, 0.08f, 1}, 0.8f); });
        a.defineMaterial("stones-lily", [] { return litMaterial("stones-lily", {0.30f, 0.62f, 0.28f, 1}, 0.2f); });
        a.defineMaterial("stones-splash",
                         [] { return effectMaterial("stones-splash", "glow", BlendMode::Transparent); });
        a.defineMaterial("stones-spot", [] {
            Material m = unlitMaterial("stones-spot", "ring", BlendMode::Transparent);
            m.color = {1.0f, 0.95f, 0.7f, 0.8f};
            return m;
        });
        a.defineMaterial("stones-feather",
                         [] { return effectMaterial("stones-feather", "star", BlendMode::Transparent, 11); });

        defineSound(a, "stones-throw",
                    WhooshParams{.pitch = 1600.0f, .length = 0.22f, .peakAt = 0.25f, .peak = 0.5f, .seed = 81});
        // a small plunk into water
        defineSound(
            a, "stones-splash-a",
            SquelchParams{.pitch = 900.0f, .length = 0.3f, .noise = 0.5f, .bubbles = 30.0f, .peak = 0.7f, .seed = 82});
        defineSound(a, "stones-splash-b",
                    SquelchParams{
                        .pitch = 1150.0f, .length = 0.28f, .noise = 0.45f, .bubbles = 36.0f, .peak = 0.7f, .seed = 83});
        // a nasal honk that wobbles
        defineSound(a, "stones-quack",
                    SquelchParams{.pitch = 760.0f,
                                  .length = 0.32f,
                                  .brightness = 0.9f,
                                  .noise = 0.15f,
                                  .wobble = 28.0f,
                                  .bubbles = 0.0f,
                                  .peak = 0.8f,
                                  .seed = 84});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineStoneSkippingAssets);

}  // namespace tb
