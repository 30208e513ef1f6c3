/*
 * Registers what the pencil game looks and sounds like, built in code and filed under names that
 * template.cpp later looks up. Each entry pairs a name with a small recipe: palette colours become
 * materials, a hexagon becomes the pencil's body, painted textures become sprites, and synthesised
 * scrapes and a chime become sounds. The whole set goes through defineOnce under the key "pencil",
 * so definePencilSharpenerAssets may be called from several places.
 */
#include "games/creative/pencil_sharpener/pencil_sharpener_assets.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/kit/define_once.h"
#include "common/staging/lit_palette.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"
#include "engine/audio/synth.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"

namespace tb {
namespace {

constexpr std::array<LitColour, 8> kParts{{
    {"paint", {0.95f, 0.3f, 0.3f, 1}, 0.6f},
    {"wood", {0.96f, 0.80f, 0.58f, 1}, 0.1f},
    {"graphite", {0.18f, 0.18f, 0.20f, 1}, 0.8f},
    {"ferrule", {0.82f, 0.84f, 0.88f, 1}, 1.0f},
    {"eraser", {1.0f, 0.62f, 0.70f, 1}, 0.2f},
    {"case", {0.25f, 0.55f, 0.95f, 1}, 0.7f},
    {"blade", {0.75f, 0.78f, 0.84f, 1}, 1.0f},
    {"desk", {0.78f, 0.58f, 0.40f, 1}, 0.15f},
}};

// A curl of shaving: a frilly ring, nearly closed, white to take the pencil's colour.
Texture shavingPicture() {
    constexpr int kSize = 128;
    Texture t(kSize, kSize);
    // One closed outline: out along the wavy edge, then back along the inner one. The sweep of 5.2
    // radians is about 298 degrees, which leaves the gap that makes the ring a curl.
    std::vector<Vec2> curl;
    constexpr int kSteps = 48;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = 5.2f * static_cast<float>(i) / kSteps;
        // The ripple peaks at 0.42 + 0.04 = 0.46, inside the 0.5 that reaches the picture's edge.
        const float r = 0.42f + 0.04f * std::sin(a * 9.0f);
        curl.push_back(Vec2{std::cos(a), std::sin(a)} * r);
    }
    // Runs backwards so that the inner edge starts where the outer one stopped; running forwards
    // would make the outline cross itself.
    for (int i = kSteps; i >= 0; --i) {
        const float a = 5.2f * static_cast<float>(i) / kSteps;
        curl.push_back(Vec2{std::cos(a), std::sin(a)} * 0.22f);
    }
    paintOutline(t, curl, Rect{0, 0, kSize, kSize}, Color::white());
    // The wood side of the curl, left untinted by a darker band inside.
    paintRing(t, {kSize * 0.5f, kSize * 0.5f}, kSize * 0.24f, 5.0f, Color{0.55f, 0.42f, 0.3f, 0.6f});
    t.apply();
    return t;
}

Texture deskPicture() {
    Texture t = linearGradient(256, 480, Color{0.70f, 0.86f, 0.80f, 1}, kPencilBackground);
    for (int i = 0; i < 6; ++i)
        paintCircle(t, {40.0f + 37.0f * static_cast<float>(i), 400.0f - 50.0f * static_cast<float>(i % 3)}, 20.0f,
                    Color{1, 1, 1, 0.15f});
    t.apply();
    return t;
}

AudioClipPtr scrape(int i) {
    ScrapeParams p;
    p.pitch = 2600.0f + 500.0f * static_cast<float>(i);
    p.length = 0.24f + 0.05f * static_cast<float>(i);
    p.roughness = 60.0f + 20.0f * static_cast<float>(i);
    p.seed = 360 + static_cast<std::uint64_t>(i);
    return synthScrape(p, "pencil-scrape-" + std::to_string(i));
}

}  // namespace

void definePencilSharpenerAssets() {
    defineOnce("pencil", [](Assets& a) {
        defineLitPalette(a, "pencil-", kParts);
        a.defineMesh("pencil-body", [] {
            // A six-sided prism with sharp edges, stood up along y (2 long, 0.72 across).
            Outline hexagon = hexagonOutline();
            for (Vec2& p : hexagon) p = p * 0.72f;
            Mesh body = extrudeMesh(hexagon, 2.0f, 35.0f);
            // (x, y, z) to (x, z, -y) is a quarter turn about x and not a mirroring, so the
            // triangles keep facing outward. The normals need the same turn or the light would
            // fall wrongly.
            for (Vec3& v : body.vertices) v = {v.x, v.z, -v.y};
            for (Vec3& n : body.normals) n = {n.x, n.z, -n.y};
            body.name = "pencil-body";
            body.changed();
            return body;
        });
        // The last argument is pixels per world unit: 128 pixels over 0.45 makes the curl 0.45
        // units wide.
        a.defineTextureSprite("pencil-shaving", [] { return shavingPicture(); }, 128.0f / 0.45f);
        a.defineTextureSprite("pencil-desk", [] { return deskPicture(); }, 480.0f / 40.0f);
        for (int i = 0; i < kPencilScrapeSounds; ++i)
            a.defineSound("pencil-scrape-" + std::to_string(i), [i] { return scrape(i); });
        a.defineSound("pencil-done", [] {
            ChimeParams chime;
            chime.pitch = 1046.0f;
            chime.length = 1.0f;
            chime.seed = 36;
            return synthChime(chime, "pencil-done");
        });
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(definePencilSharpenerAssets);

}  // namespace tb
