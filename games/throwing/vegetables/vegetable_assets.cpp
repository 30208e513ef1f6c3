/*
 * Builds the look and sound of the vegetable game in code and registers it with the asset store as
 * named generators. The helpers each return one finished mesh, picture or material, and
 * defineVegetableAssets ties them to names inside a single defineOnce block. The slice meshes
 * follow the table from vegetableKinds, so a changed shape or slice count there needs no edit
 * here. Materials find their textures by name, so the two names have to agree.
 */
#include "games/throwing/vegetables/vegetable_assets.h"

#include <cmath>

#include "common/cutting/cut_meshes.h"
#include "common/cutting/sectioned_shape.h"
#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/pictures.h"
#include "engine/audio/synth.h"
#include "games/throwing/vegetables/vegetable_kinds.h"

namespace tb {
namespace {

// Slice `index` of `kind`, lying along X (its left end towards -X).
Mesh sliceMesh(const VegetableKind& kind, int index) {
    Mesh mesh = sectionMesh(kind.shape, index);
    // The section is built along Y. A turn of -90 degrees about Z carries +Y to +X, so the
    // section's lower end becomes the left one; the opposite sign would mirror every slice against
    // its neighbours.
    transformMesh(mesh, {1, 1, 1}, fromEuler(0.0f, 0.0f, -90.0f));
    return mesh;
}

Texture boardPicture() {
    constexpr int kW = 256, kH = 128;
    Texture picture(kW, kH);
    const Color light{0.93f, 0.76f, 0.52f, 1}, dark{0.74f, 0.52f, 0.30f, 1};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Dividing x by 90 but y by 10 stretches the noise nine times along X, which makes the
            // grain run lengthwise.
            const float n = noise(NoiseKind::Perlin, {x / 90.0f, y / 10.0f}, 31);
            // The sine repeats about every 11.4 rows (2π / 0.55), and the noise shifts it by up to
            // 14 rows per unit, so the lines wander.
            const float grain = 0.5f + 0.5f * std::sin((y + 14.0f * n) * 0.55f);
            picture.setPixel(x, y, toColor32(lerp(dark, light, clamp01(0.45f + 0.35f * n + 0.2f * grain))));
        }
    picture.apply();
    return picture;
}

Texture tilesPicture() {
    Texture picture(128, 128);
    paintRect(picture, {0, 0, 128, 128}, Color{0.70f, 0.76f, 0.80f, 1});
    // Each 64-pixel cell holds a 58-pixel tile set in by 3, so tiles span 3 to 61 and 67 to 125.
    // The 6-pixel joint between them also appears across the picture's border when it repeats.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            paintRoundedRect(picture, {3.0f + 64.0f * i, 3.0f + 64.0f * j, 58, 58}, 6.0f,
                             Fill::linear(Color{0.95f, 0.97f, 1.0f, 1}, Color{0.86f, 0.91f, 0.95f, 1}));
    picture.apply();
    return picture;
}

Material textured(const std::string& name, const std::string& texture, Vec2 scale) {
    Material m = litMaterial(name, Color::white(), 0.1f);
    m.texture = assets().texture(texture);
    m.textureScale = scale;
    // The colour comes from the picture and the material's tint alone, not from colours stored in
    // the mesh.
    m.vertexColors = false;
    return m;
}

}  // namespace

// Slice 3 of "carrot" gives "veg-carrot-3". Code that looks a slice up should build the name here
// too, so that both sides stay in step.
std::string sliceMeshName(const std::string& tag, int slice) { return "veg-" + tag + "-" + std::to_string(slice); }

void defineVegetableAssets() {
    defineOnce("veg", [](Assets& a) {
        // The lambda captures the kind and the index by value, because it may run after the loop's
        // variables are gone. Nine cucumber sections give the indices 0 to 8.
        for (const VegetableKind& kind : vegetableKinds())
            for (int i = 0; i < kind.shape.sections; ++i) a.defineMesh(sliceMeshName(kind.tag, i), [kind, i] { return sliceMesh(kind, i); });
        a.defineMesh("veg-stem", [] {
            Mesh mesh = coneMesh(0.5f, 1.6f, 12);
            paintMesh(mesh, [](Vec3, Vec3) { return Color{0.28f, 0.55f, 0.16f, 1}; });
            transformMesh(mesh, {1, 1, 1}, fromEuler(0.0f, 0.0f, -90.0f));
            return mesh;
        });
        a.defineMesh("veg-board", [] { return cubeMesh({1, 1, 1}, 0.04f, 3); });
        a.defineMesh("veg-blade", [] {
            const Vec2 outline[] = {{-0.62f, -0.02f}, {0.66f, -0.02f}, {0.70f, 0.16f}, {0.60f, 0.42f}, {-0.62f, 0.42f}};
            Mesh mesh = extrudeMesh(outline, 0.03f, 20.0f);
            // The blade stands in the YZ plane, its edge along the board's depth.
            transformMesh(mesh, {1, 1, 1}, fromEuler(0.0f, -90.0f, 0.0f));
            // Outline points at y = -0.02 fall below 0.05 and become the white cutting edge, while
            // those at 0.16 and 0.42 become grey steel. The turn about Y leaves heights unchanged.
            paintMesh(mesh, [](Vec3 p, Vec3) { return p.y < 0.05f ? Color{1.0f, 1.0f, 1.0f, 1} : Color{0.72f, 0.75f, 0.80f, 1}; });
            return mesh;
        });
        a.defineMesh("veg-handle", [] { return cubeMesh({0.09f, 0.16f, 0.5f}, 0.04f, 3); });
        a.defineTexture("veg-board", boardPicture);
        a.defineTexture("veg-tiles", tilesPicture);
        a.defineMaterial("veg-skin", [] { return litMaterial("veg-skin", Color::white(), 0.45f); });
        a.defineMaterial("veg-board", [] { return textured("veg-board", "veg-board", {1, 1}); });
        a.defineMaterial("veg-tiles", [] {
            // Two tiles each way in the picture, repeated 8 by 4, make 16 by 8 tiles over a full 0
            // to 1 UV range.
            Material m = textured("veg-tiles", "veg-tiles", {8, 4});
            m.color = {0.78f, 0.86f, 0.90f, 1.0f};
            m.emission = Color::clear();
            return m;
        });
        a.defineMaterial("veg-steel", [] { return litMaterial("veg-steel", Color::white(), 0.95f); });
        a.defineMaterial("veg-handle", [] { return litMaterial("veg-handle", {0.16f, 0.14f, 0.20f, 1}, 0.5f); });
        a.defineMaterial("veg-juice", [] { return unlitMaterial("veg-juice", "glow", BlendMode::Transparent); });
        a.defineMaterial("veg-sparkle", [] { return unlitMaterial("veg-sparkle", "glow", BlendMode::Additive); });
        a.defineSound("veg-chop", [] {
            CrunchParams p;  // a crisp, wet snap and the knife meeting the board
            p.pitch = 2600.0f;
            p.length = 0.26f;
            p.brightness = 0.7f;
            p.density = 380.0f;
            p.decay = 0.05f;
            p.thud = 0.55f;
            p.peak = 0.8f;
            p.seed = 41;
            return synthCrunch(p, "veg-chop");
        });
        a.defineSound("veg-done", [] {
            ChimeParams p;
            p.pitch = 1046.0f;
            p.length = 0.9f;
            p.peak = 0.5f;
            p.seed = 42;
            return synthChime(p, "veg-done");
        });
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineVegetableAssets);

}  // namespace tb
