/*
 * Makes the shredder's meshes, materials, texture and sounds in code and registers them by name.
 * The things to shred carry their colours in their vertices, so they can share one white material.
 * Long shapes are modelled upright, painted while height still runs along Y, and only then laid on
 * their side. shredderThings() repeats each mesh's name and size, so a change to a mesh has to be
 * carried over there.
 */
#include "games/toys/shredder/shredder_assets.h"

#include <cmath>

#include "common/cutting/cut_meshes.h"
#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/pictures.h"
#include "engine/audio/synth.h"

namespace tb {
namespace {

// Gives the whole mesh one colour, so that parts merged afterwards keep their own.
Mesh painted(Mesh mesh, Color color) {
    paintMesh(mesh, [color](Vec3, Vec3) { return color; });
    return mesh;
}

Mesh plankMesh() {
    Mesh mesh = cubeMesh({0.32f, 0.06f, 0.16f}, 0.008f, 2);
    paintMesh(mesh, [](Vec3 p, Vec3) {
        // The sine is shifted into 0 to 1 for the blend. One light and dark band is about 2π / 160
        // = 0.039 wide across z, and the inner sine bends the bands along x.
        const float grain = 0.5f + 0.5f * std::sin(p.z * 160.0f + std::sin(p.x * 30.0f) * 2.0f);
        return lerp(Color{0.62f, 0.40f, 0.20f, 1}, Color{0.86f, 0.64f, 0.38f, 1}, grain);
    });
    return mesh;
}

// A soda can lying along X: red with a silver rim at each end.
Mesh canMesh() {
    Mesh mesh = cylinderMesh(0.065f, 0.24f, 24);
    paintMesh(mesh, [](Vec3 p, Vec3) {
        // The can is 0.24 tall, so its ends are at ±0.12 and the rims take the last 0.02. Within
        // 0.03 of the middle lies a pale band; the rest is red.
        if (std::fabs(p.y) > 0.1f) return Color{0.82f, 0.84f, 0.88f, 1};
        return std::fabs(p.y) < 0.03f ? Color{1.0f, 0.95f, 0.85f, 1} : Color{0.86f, 0.10f, 0.12f, 1};
    });
    // Must follow the painting, because the colours are chosen by height along Y.
    transformMesh(mesh, {1, 1, 1}, fromEuler(0.0f, 0.0f, 90.0f));
    return mesh;
}

Mesh bookMesh() {
    Mesh cover = painted(cubeMesh({0.26f, 0.055f, 0.2f}, 0.006f, 2), {0.16f, 0.32f, 0.80f, 1});
    // The cover is a solid block, so the pages show only where they stick out: 0.001 on both z
    // sides.
    Mesh pages = painted(cubeMesh({0.245f, 0.04f, 0.202f}), {0.97f, 0.95f, 0.88f, 1});
    // Shifts the pages to run from -0.1145 to 0.1305, so they just pass the cover's edge at 0.13,
    // while the -X side stays covered as the spine.
    transformMesh(pages, {1, 1, 1}, {}, {0.008f, 0.0f, 0.0f});
    return mergeMeshes({&cover, &pages});
}

Mesh appleMesh() {
    Mesh body = painted(sphereMesh(0.1f, 24, 14), {0.45f, 0.78f, 0.20f, 1});
    Mesh stalk = painted(cylinderMesh(0.008f, 0.05f, 6), {0.40f, 0.25f, 0.10f, 1});
    // The stalk spans 0.085 to 0.135, so its foot is sunk into the body, whose top is at 0.1, and
    // no gap shows.
    transformMesh(stalk, {1, 1, 1}, {}, {0.0f, 0.11f, 0.0f});
    return mergeMeshes({&body, &stalk});
}

// A glass bottle lying along X, its neck towards +X.
Mesh bottleMesh() {
    // Pairs of radius and height, from the bottom to the mouth; the zero radii at both ends close
    // the bottle.
    const Vec2 profile[] = {{0.0f, -0.15f}, {0.055f, -0.15f}, {0.058f, 0.02f}, {0.03f, 0.08f},
                            {0.022f, 0.13f}, {0.024f, 0.15f}, {0.0f, 0.15f}};
    Mesh mesh = latheMesh(profile, 24, 35.0f);
    paintMesh(mesh, [](Vec3 p, Vec3) {
        // Only the two outline rings at 0.13 and 0.15 and the closing point lie above 0.125, which
        // colours the mouth as a yellow cap.
        return p.y > 0.125f ? Color{0.95f, 0.80f, 0.20f, 1} : Color{0.18f, 0.62f, 0.52f, 1};
    });
    // Turned the opposite way from the can, so that +Y, the neck, ends up at +X.
    transformMesh(mesh, {1, 1, 1}, fromEuler(0.0f, 0.0f, -90.0f));
    return mesh;
}

}  // namespace

const std::vector<ShredderThing>& shredderThings() {
    static const std::vector<ShredderThing> things{
        {"plank", {0.32f, 0.06f, 0.16f}, {0.80f, 0.55f, 0.28f, 1}},
        {"can", {0.24f, 0.13f, 0.13f}, {0.95f, 0.20f, 0.18f, 1}},
        {"book", {0.26f, 0.055f, 0.2f}, {0.30f, 0.50f, 1.0f, 1}},
        {"apple", {0.2f, 0.2f, 0.2f}, {0.50f, 0.90f, 0.25f, 1}},
        {"bottle", {0.3f, 0.116f, 0.116f}, {0.25f, 0.85f, 0.75f, 1}},
    };
    return things;
}

void defineShredderAssets() {
    defineOnce("shredder", [](Assets& a) {
        a.defineMesh("shredder-plank", plankMesh);
        a.defineMesh("shredder-can", canMesh);
        a.defineMesh("shredder-book", bookMesh);
        a.defineMesh("shredder-apple", appleMesh);
        a.defineMesh("shredder-bottle", bottleMesh);
        a.defineMesh("shredder-roller", [] {
            Mesh mesh = cylinderMesh(0.03f, 0.42f, 16);
            paintMesh(mesh, [](Vec3 p, Vec3) {
                const float a = std::atan2(p.z, p.x);
                // Eight waves around the roller give 8 light and 8 dark stripes of 22.5 degrees
                // each, which make its turning visible.
                return std::sin(a * 8.0f) > 0.0f ? Color{0.85f, 0.86f, 0.90f, 1} : Color{0.45f, 0.47f, 0.52f, 1};
            });
            // Lays the roller along Z, across the X direction in which the things travel.
            transformMesh(mesh, {1, 1, 1}, fromEuler(90.0f, 0.0f, 0.0f));
            return mesh;
        });
        a.defineMesh("shredder-stripes", [] {
            Mesh out;
            for (int i = 0; i < 12; ++i) {
                Mesh bar = painted(cubeMesh({0.02f, 0.004f, 0.36f}), {0.30f, 0.30f, 0.34f, 1});
                // The bars start at x = 0 and are not centred: the last one is at 11 * 0.09 =
                // 0.99.
                transformMesh(bar, {1, 1, 1}, {}, {0.09f * static_cast<float>(i), 0.0f, 0.0f});
                // The merged result is complete before it replaces `out`, so reading `out` here is
                // fine, and the first round merges with an empty mesh.
                out = mergeMeshes({&out, &bar});
            }
            return out;
        });
        // White leaves the painted vertex colours as they are; a tinted base would shift all the
        // things at once.
        a.defineMaterial("shredder-paint", [] { return litMaterial("shredder-paint", Color::white(), 0.5f); });
        a.defineMaterial("shredder-body", [] { return litMaterial("shredder-body", {0.96f, 0.74f, 0.16f, 1}, 0.5f); });
        a.defineMaterial("shredder-dark", [] { return litMaterial("shredder-dark", {0.12f, 0.12f, 0.15f, 1}, 0.3f); });
        a.defineMaterial("shredder-belt", [] { return litMaterial("shredder-belt", {0.18f, 0.18f, 0.21f, 1}, 0.2f); });
        a.defineMaterial("shredder-steel", [] { return litMaterial("shredder-steel", Color::white(), 0.9f); });
        a.defineMaterial("shredder-floor", [] {
            Material m = litMaterial("shredder-floor", Color::white(), 0.05f);
            m.texture = assets().texture("shredder-floor");
            m.textureScale = {6, 6};
            // The floor takes its colours from the texture alone, not from the mesh's vertices.
            m.vertexColors = false;
            return m;
        });
        a.defineTexture("shredder-floor", [] {
            return checker(64, 64, Color{0.55f, 0.60f, 0.68f, 1}, Color{0.50f, 0.55f, 0.63f, 1}, 32);
        });
        a.defineMaterial("shredder-shade", [] {
            Material m = unlitMaterial("shredder-shade", "glow", BlendMode::Additive);
            // A clear additive colour adds no light, so this glow stays invisible until its colour
            // is set.
            m.color = Color::clear();
            return m;
        });
        a.defineMaterial("shredder-spark", [] { return unlitMaterial("shredder-spark", "glow", BlendMode::Additive); });
        // Blended, not added like the sparks, so that dark scraps can cover what is behind them;
        // additive drawing can only brighten.
        a.defineMaterial("shredder-bit", [] { return unlitMaterial("shredder-bit", "rounded-rect", BlendMode::Transparent); });
        a.defineSound("shredder-motor", [] {
            HumParams p;
            p.pitch = 70.0f;
            p.length = 2.0f;
            p.peak = 0.3f;
            p.flutter = 9.0f;
            p.seed = 61;
            return synthHum(p, "shredder-motor");
        });
        a.defineSound("shredder-grind", [] {
            CrunchParams p;  // teeth tearing through: a dense, steady crackle
            p.pitch = 1300.0f;
            p.length = 1.0f;
            p.brightness = 0.6f;
            p.density = 700.0f;
            p.decay = 2.0f;
            p.thud = 0.3f;
            p.peak = 0.6f;
            p.seed = 62;
            return synthCrunch(p, "shredder-grind");
        });
        a.defineSound("shredder-done", [] {
            ChimeParams p;
            p.pitch = 880.0f;
            p.length = 0.9f;
            p.peak = 0.5f;
            p.seed = 63;
            return synthChime(p, "shredder-done");
        });
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineShredderAssets);

}  // namespace tb
