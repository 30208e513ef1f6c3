/*
 * Makes the shredder's meshes, materials, textures and sounds from shapes and synthesis
 * parameters, and registers a builder for each under a name. Utensil parts carry their colours in
 * their vertices, so handles and steel can be merged into one mesh and share a single white paint
 * material. The list of kinds drives both these meshes and the templates, which look a mesh up as
 * "utensils-" plus the kind's name. Definition is requested at program start and again by each
 * template builder, and defineOnce keeps the repeated calls harmless.
 */
#include "games/toys/utensils/utensil_assets.h"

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

const Color kSteel{0.82f, 0.85f, 0.90f, 1.0f};

// Takes the mesh by value, so the caller's temporary is coloured and handed back in one
// expression. Parts are painted before merging, because afterwards they could no longer be told
// apart.
Mesh painted(Mesh mesh, Color color) {
    paintMesh(mesh, [color](Vec3, Vec3) { return color; });
    return mesh;
}

// The handle: the near half of every utensil, along -Z.
Mesh handleMesh(Color color) {
    Mesh handle = painted(cubeMesh({0.1f, 0.05f, 0.5f}, 0.022f, 3), color);
    // Moves the 0.5 long handle from the origin's middle to -0.5 up to 0, so every head can be
    // built from z = 0 onwards.
    transformMesh(handle, {1, 1, 1}, {}, {0.0f, 0.0f, -0.25f});
    return handle;
}

Mesh spoonMesh(Color color) {
    Mesh handle = handleMesh(color);
    Mesh neck = painted(cubeMesh({0.05f, 0.02f, 0.2f}), kSteel);
    // The neck spans -0.02 to 0.18: it overlaps the handle a little, which hides the joint, and
    // ends where the bowl begins.
    transformMesh(neck, {1, 1, 1}, {}, {0.0f, 0.0f, 0.08f});
    Mesh bowl = painted(sphereMesh(0.5f, 20, 10), kSteel);
    // The sphere has a diameter of 1, so these factors are the bowl's full width, thickness and
    // length.
    transformMesh(bowl, {0.22f, 0.06f, 0.3f}, {}, {0.0f, 0.0f, 0.33f});
    return mergeMeshes({&handle, &neck, &bowl});
}

Mesh forkMesh(Color color) {
    Mesh handle = handleMesh(color);
    Mesh base = painted(cubeMesh({0.2f, 0.025f, 0.12f}, 0.01f, 2), kSteel);
    transformMesh(base, {1, 1, 1}, {}, {0.0f, 0.0f, 0.08f});
    Mesh out = mergeMeshes({&handle, &base});
    for (int i = 0; i < 4; ++i) {
        Mesh tine = painted(cubeMesh({0.028f, 0.02f, 0.3f}), kSteel);
        // The tines are centred at -0.075, -0.025, 0.025 and 0.075. Their near ends lie at 0.14,
        // exactly the far edge of the base.
        transformMesh(tine, {1, 1, 1}, {}, {-0.075f + 0.05f * static_cast<float>(i), 0.0f, 0.29f});
        out = mergeMeshes({&out, &tine});
    }
    return out;
}

Mesh knifeMesh(Color color) {
    Mesh handle = handleMesh(color);
    // In the outline, Y is the distance from the handle and X the width: the blade starts at 0 and
    // comes to its point at 0.5.
    const Vec2 outline[] = {{-0.045f, 0.0f}, {0.05f, 0.0f}, {0.06f, 0.32f}, {0.0f, 0.5f}, {-0.045f, 0.42f}};
    Mesh blade = extrudeMesh(outline, 0.018f, 20.0f);
    // The outline runs along its Y; lay it flat along +Z.
    transformMesh(blade, {1, 1, 1}, fromEuler(90.0f, 0.0f, 0.0f));
    // The edge is picked by position: only the corners at x = 0.05 and 0.06 pass 0.035 and turn
    // white, while the back and the point stay steel. Turning about X has not changed these
    // values.
    paintMesh(blade, [](Vec3 p, Vec3) { return p.x > 0.035f ? Color{1, 1, 1, 1} : kSteel; });
    return mergeMeshes({&handle, &blade});
}

Mesh spatulaMesh(Color color) {
    Mesh handle = handleMesh(color);
    Mesh neck = painted(cubeMesh({0.05f, 0.02f, 0.16f}), kSteel);
    transformMesh(neck, {1, 1, 1}, {}, {0.0f, 0.0f, 0.06f});
    Mesh blade = painted(cubeMesh({0.26f, 0.018f, 0.3f}, 0.03f, 2), kSteel);
    transformMesh(blade, {1, 1, 1}, {}, {0.0f, 0.0f, 0.33f});
    return mergeMeshes({&handle, &neck, &blade});
}

}  // namespace

// The list is built on the first call and lives until the program ends, so references to it stay
// valid.
const std::vector<UtensilKind>& utensilKinds() {
    static const std::vector<UtensilKind> kinds{
        {"spoon", {0.90f, 0.22f, 0.26f, 1}},
        {"fork", {0.20f, 0.48f, 0.92f, 1}},
        {"knife", {0.16f, 0.16f, 0.20f, 1}},
        {"spatula", {0.98f, 0.72f, 0.12f, 1}},
    };
    return kinds;
}

void defineUtensilAssets() {
    defineOnce("utensils", [](Assets& a) {
        // Each kind needs a branch here. A name added to the list without one would leave its
        // template asking for a mesh that was not defined.
        for (const UtensilKind& kind : utensilKinds()) {
            // The builders capture a copy of the colour, so they do not depend on the loop
            // variable when they run.
            const Color c = kind.handle;
            if (kind.name == "spoon") a.defineMesh("utensils-spoon", [c] { return spoonMesh(c); });
            if (kind.name == "fork") a.defineMesh("utensils-fork", [c] { return forkMesh(c); });
            if (kind.name == "knife") a.defineMesh("utensils-knife", [c] { return knifeMesh(c); });
            if (kind.name == "spatula") a.defineMesh("utensils-spatula", [c] { return spatulaMesh(c); });
        }
        a.defineMesh("utensils-strip", [] { return cubeMesh({0.035f, 0.02f, 0.5f}); });
        a.defineMesh("utensils-teeth", [] {
            Mesh out;
            // Nine discs stand in a row from x = -0.64 to 0.64, each turned so that its axis lies
            // along X like wheels on a shaft. Scaled by 1.1 in the machine, the row still fits
            // between the side walls.
            for (int i = 0; i < 9; ++i) {
                Mesh disc = painted(cylinderMesh(0.12f, 0.05f, 10), kSteel);
                transformMesh(disc, {1, 1, 1}, fromEuler(0.0f, 0.0f, 90.0f), {-0.64f + 0.16f * static_cast<float>(i), 0.0f, 0.0f});
                out = mergeMeshes({&out, &disc});
            }
            return out;
        });
        // White leaves the vertex colours unchanged, so one material serves for every utensil and
        // for the teeth.
        a.defineMaterial("utensils-paint", [] { return litMaterial("utensils-paint", Color::white(), 0.9f); });
        a.defineMaterial("utensils-body", [] { return litMaterial("utensils-body", {0.36f, 0.76f, 0.46f, 1}, 0.4f); });
        a.defineMaterial("utensils-mat", [] { return litMaterial("utensils-mat", {0.42f, 0.26f, 0.16f, 1}, 0.1f); });
        a.defineMaterial("utensils-dark", [] { return litMaterial("utensils-dark", {0.10f, 0.11f, 0.13f, 1}, 0.2f); });
        a.defineMaterial("utensils-glass", [] {
            Material m = litMaterial("utensils-glass", {0.70f, 0.90f, 1.0f, 0.35f}, 0.9f);
            m.blend = BlendMode::Transparent;
            // Both faces are drawn, so a pane is visible from inside the machine as well as from
            // outside.
            m.cull = CullMode::None;
            return m;
        });
        a.defineMaterial("utensils-table", [] {
            Material m = litMaterial("utensils-table", Color::white(), 0.1f);
            m.texture = assets().texture("utensils-table");
            m.textureScale = {3, 4};
            // The table takes its colour from the texture alone.
            m.vertexColors = false;
            return m;
        });
        a.defineTexture("utensils-table", [] {
            return noiseTexture(128, 128, Color{0.62f, 0.42f, 0.26f, 1}, Color{0.80f, 0.58f, 0.36f, 1}, 32.0f, 3,
                                NoiseKind::Perlin, 71);
        });
        a.defineMaterial("utensils-bit", [] {
            Material m;
            m.name = "utensils-bit";
            m.shading = Shading::Unlit;
            // Additive blending only brightens what lies behind, so the bits look like glowing
            // sparks.
            m.blend = BlendMode::Additive;
            m.texture = assets().texture("glow");
            return m;
        });
        a.defineSound("utensils-pick", [] {
            ClickParams p;
            p.pitch = 3200.0f;
            p.seed = 81;
            return synthClick(p, "utensils-pick");
        });
        a.defineSound("utensils-drop", [] {
            WhooshParams p;
            p.pitch = 600.0f;
            p.length = 0.35f;
            p.seed = 82;
            return synthWhoosh(p, "utensils-drop");
        });
        a.defineSound("utensils-grind", [] {
            ScrapeParams p;  // steel torn between steel teeth
            p.pitch = 2400.0f;
            // The clip is much shorter than the 8 s of shredding; the template loops it to fill
            // that time.
            p.length = 1.2f;
            p.brightness = 0.8f;
            p.roughness = 140.0f;
            p.peak = 0.6f;
            p.seed = 83;
            return synthScrape(p, "utensils-grind");
        });
        a.defineSound("utensils-count", [] {
            ChimeParams p;
            p.pitch = 1175.0f;
            p.length = 0.8f;
            p.peak = 0.5f;
            p.seed = 84;
            return synthChime(p, "utensils-count");
        });
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineUtensilAssets);

}  // namespace tb
