#include "games/toys/glass/glass_assets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

constexpr float kWall = 0.06f;  // glass thickness

// The outside of each glass from its foot up to its rim (x = radius, y =
// height), in the order a lathe turns it.
std::vector<Vec2> outerProfile(int shape) {
    switch (shape) {
        case 0:  // a tumbler flaring slightly towards the rim
            return {{0.0f, 0.0f}, {0.50f, 0.0f}, {0.52f, 0.10f}, {0.62f, 1.95f}};
        case 1:  // a tall highball
            return {{0.0f, 0.0f}, {0.42f, 0.0f}, {0.44f, 0.12f}, {0.46f, 2.15f}};
        case 2:  // a goblet on a short thick stem
            return {{0.0f, 0.0f}, {0.55f, 0.0f}, {0.55f, 0.08f}, {0.16f, 0.20f}, {0.14f, 0.70f},
                    {0.40f, 0.90f}, {0.62f, 1.30f}, {0.60f, 1.875f}};
        case 3:  // a straight mug
            return {{0.0f, 0.0f}, {0.56f, 0.0f}, {0.60f, 0.08f}, {0.60f, 1.90f}};
        default:  // a short wide rocks glass
            return {{0.0f, 0.0f}, {0.66f, 0.0f}, {0.70f, 0.10f}, {0.72f, 1.225f}};
    }
}

// The solid floor a glass has before its inside begins.
float floorHeight(int shape) { return shape == 2 ? 0.95f : 0.16f; }

// Up the outside, over the rim, and down the inside to the floor.
Mesh glassMesh(int shape) {
    std::vector<Vec2> profile = outerProfile(shape);
    const Vec2 rim = profile.back();
    profile.push_back({rim.x - kWall * 0.5f, rim.y + 0.02f});
    profile.push_back({rim.x - kWall, rim.y});
    // The inside follows the outside, a wall's thickness in, down to the floor.
    const std::vector<Vec2> outer = outerProfile(shape);
    const float floor = floorHeight(shape);
    for (auto it = outer.rbegin() + 1; it != outer.rend(); ++it) {
        if (it->y <= floor) break;
        profile.push_back({std::max(it->x - kWall, 0.02f), it->y});
    }
    profile.push_back({std::max(outer.back().x * 0.6f - kWall, 0.05f), floor});
    profile.push_back({0.0f, floor});
    Mesh mesh = latheMesh(profile, 40);
    // Each shape has its own faint tint, so that the stack reads glass by glass.
    constexpr Color kTints[kGlassShapes] = {{0.70f, 0.88f, 1.00f, 1}, {0.72f, 1.00f, 0.80f, 1}, {1.00f, 0.78f, 0.90f, 1},
                                            {1.00f, 0.88f, 0.62f, 1}, {0.85f, 0.78f, 1.00f, 1}};
    mesh.colors.assign(mesh.vertices.size(), kTints[shape]);
    mesh.name = glassMeshName(shape);
    return mesh;
}

Mesh hullMesh(int shape) {
    Mesh mesh = latheMesh(outerProfile(shape), 14);
    mesh.name = glassHullName(shape);
    return mesh;
}

// A soft warm wall behind the table, lighter in the middle.
Texture wallPicture() {
    constexpr int kW = 64, kH = 128;
    Texture picture(kW, kH);
    const Color low{0.95f, 0.80f, 0.66f, 1}, high{0.58f, 0.70f, 0.86f, 1};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float t = static_cast<float>(y) / (kH - 1);
            const float side = std::fabs(static_cast<float>(x) / (kW - 1) * 2.0f - 1.0f);
            Color c = lerp(low, high, t);
            c = c * (1.0f - 0.12f * side * side);
            c.a = 1.0f;
            picture.setPixel(x, y, toColor32(c));
        }
    picture.apply();
    return picture;
}

}  // namespace

std::string glassMeshName(int shape) { return "glass-shape-" + std::to_string(shape); }
std::string glassHullName(int shape) { return "glass-hull-" + std::to_string(shape); }

float glassShapeHeight(int shape) { return outerProfile(shape).back().y; }

float glassShapeRadius(int shape) {
    float r = 0.0f;
    for (const Vec2& p : outerProfile(shape)) r = std::max(r, p.x);
    return r;
}

void defineGlassAssets() {
    defineOnce("glass", [](Assets& a) {
        for (int shape = 0; shape < kGlassShapes; ++shape) {
            a.defineMesh(glassMeshName(shape), [shape] { return glassMesh(shape); });
            a.defineMesh(glassHullName(shape), [shape] { return hullMesh(shape); });
        }
        a.defineMaterial("glass-clear", [] {
            Material m = litMaterial("glass-clear", {1.0f, 1.0f, 1.0f, 0.5f}, 1.0f);
            m.emission = {0.12f, 0.14f, 0.18f, 0.0f};
            m.blend = BlendMode::Transparent;
            m.cull = CullMode::None;
            return m;
        });
        a.defineMaterial("glass-table", [] { return litMaterial("glass-table", {0.62f, 0.38f, 0.22f, 1}, 0.25f); });
        a.defineMaterial("glass-base", [] { return litMaterial("glass-base", {0.92f, 0.92f, 0.95f, 1}, 0.6f); });
        a.defineTexture("glass-wall", [] { return wallPicture(); });
        defineUnlitMaterial(a, "glass-wall", "glass-wall", BlendMode::Opaque);
        defineUnlitMaterial(a, "glass-glint", "glow", BlendMode::Additive);
        const float clinkPitches[kClinks] = {2350.0f, 2800.0f, 3300.0f};
        for (int i = 0; i < kClinks; ++i)  // glass knocks: short bright rings
            defineSound(a, "glass-clink-" + std::to_string(i),
                        ChimeParams{.pitch = clinkPitches[i], .length = 0.45f, .brightness = 0.85f, .noise = 0.25f,
                                    .decay = 0.09f, .peak = 0.7f, .seed = static_cast<std::uint64_t>(11 + i)});
        defineSound(a, "glass-take", TickParams{.pitch = 1500.0f, .length = 0.06f, .peak = 0.5f, .seed = 17});
        defineSound(a, "glass-cheer",
                    ChimeParams{.pitch = 1320.0f, .length = 1.2f, .brightness = 0.6f, .decay = 0.35f, .seed = 19});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineGlassAssets);

}  // namespace tb
