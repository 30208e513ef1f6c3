/*
 * Registers the cutting game's meshes, button pictures, materials and sounds by name, each with a
 * function that makes it. The mesh functions shape an outline or a box, paint its vertices by
 * position or normal and, where needed, turn it to its final direction. Ingot and bar use the same
 * function for the whole and for the cut piece, so the two differ in length alone. defineOnce
 * guards the registration, which also runs from a start-up hook.
 */
#include "games/throwing/cutters/cutter_assets.h"

#include <cmath>

#include "common/cutting/cut_meshes.h"
#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/pictures.h"
#include "engine/audio/synth.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

const Color kGold{0.92f, 0.64f, 0.14f, 1.0f};
const Color kGoldCut{1.0f, 0.88f, 0.52f, 1.0f};

// An ingot lying along X: a trapezoid section, its ends along X the cut faces.
Mesh ingotMesh(float length) {
    const Vec2 section[] = {{-0.26f, -0.16f}, {0.26f, -0.16f}, {0.19f, 0.16f}, {-0.19f, 0.16f}};
    Mesh mesh = extrudeMesh(section, length, 30.0f);
    // The section lies in XY pushed along Z: turn it to lie along X.
    transformMesh(mesh, {1, 1, 1}, fromEuler(0.0f, 90.0f, 0.0f));
    // Painting has to follow the turn, because the test reads the final normals: the two ends now
    // face along X and get the bright cut colour, while the sides have no X component and stay
    // plain gold.
    paintMesh(mesh, [](Vec3, Vec3 n) { return std::fabs(n.x) > 0.9f ? kGoldCut : kGold; });
    return mesh;
}

// A square steel bar along X, bright on its cut ends.
Mesh barMesh(float length) {
    Mesh mesh = cubeMesh({length, 0.26f, 0.26f}, 0.03f, 2);
    // A normal within about 26 degrees of the X axis (cosine 0.9) counts as a cut end.
    paintMesh(mesh, [](Vec3, Vec3 n) {
        return std::fabs(n.x) > 0.9f ? Color{0.95f, 0.96f, 1.0f, 1} : Color{0.55f, 0.60f, 0.68f, 1};
    });
    return mesh;
}

// A toothed saw disc in the YZ plane.
Mesh sawMesh() {
    std::vector<Vec2> outline;
    constexpr int kTeeth = 28;
    // Two points per tooth, tip then valley: 56 points, 180 / 28 = 6.4 degrees apart, starting
    // with a tip at (0.5, 0).
    for (int i = 0; i < kTeeth * 2; ++i) {
        const float a = static_cast<float>(i) * kPi / kTeeth;
        const float r = i % 2 == 0 ? 0.5f : 0.43f;
        outline.push_back({r * std::cos(a), r * std::sin(a)});
    }
    Mesh disc = extrudeMesh(outline, 0.03f, 20.0f);
    Mesh hub = cylinderMesh(0.09f, 0.07f, 16);
    // The cylinder's axis is Y and the disc's is still Z, so this lines the hub up with the disc
    // before they are merged.
    transformMesh(hub, {1, 1, 1}, fromEuler(90.0f, 0.0f, 0.0f));
    paintMesh(disc, [](Vec3 p, Vec3) {
        // The radius is measured in XY, so painting has to come before the final turn. Outline
        // points lie at 0.43 or more and come out white; grey is for vertices within 0.42.
        const float r = std::sqrt(p.x * p.x + p.y * p.y);
        return r > 0.42f ? Color{1, 1, 1, 1} : Color{0.62f, 0.66f, 0.72f, 1};
    });
    paintMesh(hub, [](Vec3, Vec3) { return Color{0.9f, 0.2f, 0.15f, 1}; });
    Mesh saw = mergeMeshes({&disc, &hub});
    transformMesh(saw, {1, 1, 1}, fromEuler(0.0f, 90.0f, 0.0f));
    return saw;
}

// The guillotine: a tall plate in the YZ plane, its bevelled edge at the bottom.
Mesh bladeMesh() {
    // The lower edge slants from y = 0 on one side to 0.12 on the other, so a blade moving
    // straight down meets the bar at one corner first and shears across it. Both points are below
    // the 0.15 limit for white paint.
    const Vec2 outline[] = {{-0.5f, 0.0f}, {0.5f, 0.12f}, {0.5f, 0.7f}, {-0.5f, 0.7f}};
    Mesh mesh = extrudeMesh(outline, 0.04f, 20.0f);
    paintMesh(mesh, [](Vec3 p, Vec3) { return p.y < 0.15f ? Color{1, 1, 1, 1} : Color{0.60f, 0.64f, 0.70f, 1}; });
    transformMesh(mesh, {1, 1, 1}, fromEuler(0.0f, 90.0f, 0.0f));
    return mesh;
}

Texture buttonPicture(Color top, Color bottom) {
    Texture picture(256, 256);
    // A translucent shadow, painted first because the disc goes over it. Its centre is 8 pixels
    // lower and its radius 4 larger, so it shows 12 pixels deep below the disc and not at all
    // above it.
    paintCircle(picture, {128, 124}, 120.0f, Color{0, 0, 0, 0.35f});
    paintCircle(picture, {128, 132}, 116.0f, Fill::linear(bottom, top));
    paintRing(picture, {128, 132}, 110.0f, 8.0f, Color{1, 1, 1, 0.45f});
    picture.apply();
    return picture;
}

}  // namespace

void defineCutterAssets() {
    defineOnce("cutters", [](Assets& a) {
        a.defineMesh("cutters-ingot", [] { return ingotMesh(kIngotLength); });
        a.defineMesh("cutters-ingot-piece", [] { return ingotMesh(kPieceLength); });
        a.defineMesh("cutters-bar", [] { return barMesh(kBarLength); });
        a.defineMesh("cutters-bar-piece", [] { return barMesh(kPieceLength); });
        a.defineMesh("cutters-saw", sawMesh);
        a.defineMesh("cutters-blade", bladeMesh);
        a.defineTextureSprite("cutters-button", [] { return buttonPicture({1.0f, 0.45f, 0.30f, 1}, {0.85f, 0.18f, 0.12f, 1}); },
                              256.0f);
        a.defineTextureSprite("cutters-button-pressed",
                              [] { return buttonPicture({1.0f, 0.85f, 0.30f, 1}, {0.95f, 0.55f, 0.10f, 1}); }, 256.0f);
        // White leaves the colours painted on the vertices unchanged; the frame, rail, dark and
        // floor materials carry their own colour instead.
        a.defineMaterial("cutters-gold", [] { return litMaterial("cutters-gold", Color::white(), 1.0f); });
        a.defineMaterial("cutters-steel", [] { return litMaterial("cutters-steel", Color::white(), 0.9f); });
        a.defineMaterial("cutters-frame", [] { return litMaterial("cutters-frame", {0.24f, 0.46f, 0.78f, 1}, 0.4f); });
        a.defineMaterial("cutters-rail", [] { return litMaterial("cutters-rail", {0.75f, 0.78f, 0.84f, 1}, 0.8f); });
        a.defineMaterial("cutters-dark", [] { return litMaterial("cutters-dark", {0.14f, 0.15f, 0.18f, 1}, 0.2f); });
        a.defineMaterial("cutters-floor", [] { return litMaterial("cutters-floor", {0.32f, 0.34f, 0.40f, 1}, 0.1f); });
        a.defineMaterial("cutters-spark", [] {
            Material m;
            m.name = "cutters-spark";
            m.shading = Shading::Unlit;
            // Additive, so overlapping sparks grow brighter instead of covering one another.
            m.blend = BlendMode::Additive;
            m.texture = assets().texture("glow");
            return m;
        });
        a.defineSound("cutters-saw", [] {
            HumParams p;  // a motor-driven blade; its pitch rises and falls with the load
            p.pitch = 190.0f;
            p.length = 1.5f;
            p.brightness = 0.85f;
            p.noise = 0.35f;
            p.flutter = 14.0f;
            p.peak = 0.45f;
            p.seed = 91;
            return synthHum(p, "cutters-saw");
        });
        a.defineSound("cutters-clink", [] {
            ChimeParams p;  // a heavy gold piece landing on steel
            p.pitch = 1860.0f;
            p.length = 0.6f;
            p.brightness = 0.8f;
            p.noise = 0.3f;
            p.decay = 0.12f;
            p.peak = 0.7f;
            p.seed = 92;
            return synthChime(p, "cutters-clink");
        });
        a.defineSound("cutters-chop", [] {
            CrunchParams p;  // the guillotine shearing through a bar
            p.pitch = 2200.0f;
            p.length = 0.3f;
            p.brightness = 0.8f;
            p.density = 300.0f;
            p.decay = 0.06f;
            p.thud = 0.8f;
            p.peak = 0.8f;
            p.seed = 93;
            return synthCrunch(p, "cutters-chop");
        });
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineCutterAssets);

}  // namespace tb
