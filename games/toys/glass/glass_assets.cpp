#include "games/toys/glass/glass_assets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/pictures.h"
#include "engine/audio/synth.h"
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

Material lit(const std::string& name, Color color, float specular, Color emission = Color::clear()) {
    Material m;
    m.name = name;
    m.color = color;
    m.specular = specular;
    m.emission = emission;
    return m;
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
    static bool defined = false;
    if (defined) return;
    defined = true;
    Assets& a = assets();
    for (int shape = 0; shape < kGlassShapes; ++shape) {
        a.defineMesh(glassMeshName(shape), [shape] { return glassMesh(shape); });
        a.defineMesh(glassHullName(shape), [shape] { return hullMesh(shape); });
    }
    a.defineMaterial("glass-clear", [] {
        Material m = lit("glass-clear", {1.0f, 1.0f, 1.0f, 0.5f}, 1.0f, {0.12f, 0.14f, 0.18f, 0.0f});
        m.blend = BlendMode::Transparent;
        m.cull = CullMode::None;
        return m;
    });
    a.defineMaterial("glass-table", [] { return lit("glass-table", {0.62f, 0.38f, 0.22f, 1}, 0.25f, {0.06f, 0.03f, 0.02f, 0}); });
    a.defineMaterial("glass-base", [] { return lit("glass-base", {0.92f, 0.92f, 0.95f, 1}, 0.6f, {0.05f, 0.05f, 0.06f, 0}); });
    a.defineTexture("glass-wall", [] { return wallPicture(); });
    a.defineMaterial("glass-wall", [] {
        Material m;
        m.name = "glass-wall";
        m.shading = Shading::Unlit;
        m.texture = assets().texture("glass-wall");
        return m;
    });
    a.defineMaterial("glass-glint", [] {
        Material m;
        m.name = "glass-glint";
        m.shading = Shading::Unlit;
        m.blend = BlendMode::Additive;
        m.texture = assets().texture("glow");
        return m;
    });
    const float clinkPitches[kClinks] = {2350.0f, 2800.0f, 3300.0f};
    for (int i = 0; i < kClinks; ++i) {
        const float pitch = clinkPitches[i];
        const std::string name = "glass-clink-" + std::to_string(i);
        a.defineSound(name, [pitch, name, i] {
            ChimeParams p;  // a glass knock: a short bright ring
            p.pitch = pitch;
            p.length = 0.45f;
            p.brightness = 0.85f;
            p.noise = 0.25f;
            p.decay = 0.09f;
            p.peak = 0.7f;
            p.seed = static_cast<std::uint64_t>(11 + i);
            return synthChime(p, name);
        });
    }
    a.defineSound("glass-take", [] {
        TickParams p;
        p.pitch = 1500.0f;
        p.length = 0.06f;
        p.peak = 0.5f;
        p.seed = 17;
        return synthTick(p, "glass-take");
    });
    a.defineSound("glass-cheer", [] {
        ChimeParams p;
        p.pitch = 1320.0f;
        p.length = 1.2f;
        p.brightness = 0.6f;
        p.decay = 0.35f;
        p.seed = 19;
        return synthChime(p, "glass-cheer");
    });
}

}  // namespace tb
