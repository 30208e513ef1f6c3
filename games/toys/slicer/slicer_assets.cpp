/*
 * Registers the slicer's meshes, materials, texture and sounds by name, each with a callback that
 * builds it. The table of vegetable kinds drives the segment and slice meshes here and the
 * segments, colliders and piece counts in template.cpp, so a change to a shape reaches both. The
 * definitions run from the start-up hook at the bottom and again from each template, which is why
 * they go through defineOnce.
 */
#include "games/toys/slicer/slicer_assets.h"

#include "common/cutting/cut_meshes.h"
#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/pictures.h"
#include "engine/audio/synth.h"

namespace tb {
namespace {

}  // namespace

const std::vector<SlicerVegetable>& slicerVegetables() {
    // A function-local static is built on first use, so the start-up hook can read it whatever
    // order globals are initialised in, and the returned reference stays valid. The tags are
    // compared as literal strings in template.cpp, so their spelling must match there.
    static const std::vector<SlicerVegetable> kinds{
        {"carrot", {7, 7.4f, 0.35f, 1.15f, 0.0f, {0.98f, 0.48f, 0.08f, 1}, {1.0f, 0.66f, 0.28f, 1}}},
        {"cucumber", {8, 7.6f, 0.95f, 1.0f, 0.2f, {0.16f, 0.42f, 0.14f, 1}, {0.80f, 0.92f, 0.62f, 1}}},
        {"squash", {6, 7.2f, 1.3f, 0.8f, 0.35f, {1.0f, 0.80f, 0.16f, 1}, {1.0f, 0.93f, 0.62f, 1}}},
        {"raddish", {4, 3.6f, 0.6f, 0.5f, 1.2f, {0.86f, 0.12f, 0.28f, 1}, {0.98f, 0.95f, 0.96f, 1}}},
    };
    return kinds;
}

// Segments count from 0 here, so the object called "Segment 1" wears "slicer-carrot-0".
std::string segmentMeshName(const std::string& tag, int segment) {
    return "slicer-" + tag + "-" + std::to_string(segment);
}

void defineSlicerAssets() {
    defineOnce("slicer", [](Assets& a) {
        for (const SlicerVegetable& kind : slicerVegetables()) {
            for (int i = 0; i < kind.shape.sections; ++i)
                a.defineMesh(segmentMeshName(kind.tag, i), [kind, i] { return sectionMesh(kind.shape, i); });
            a.defineMesh("slicer-" + kind.tag + "-slice", [kind] {
                // The slice is as wide as the middle section, by integer division: 7 sections give
                // index 3. slicerPieceTemplate sizes its collider with the same index.
                const float r = kind.shape.sectionRadius(kind.shape.sections / 2);
                return roundSectionMesh(r, 0.32f, kind.shape.rind, kind.shape.flesh);
            });
        }
        a.defineMesh("slicer-plate", [] {
            // Pairs of radius and height, starting and ending on the axis so that the turned plate
            // is closed: flat underneath, up to the rim, then back down to a floor 0.12 high.
            const Vec2 profile[] = {{0.0f, 0.0f}, {1.6f, 0.0f}, {2.3f, 0.45f}, {2.15f, 0.5f}, {1.5f, 0.12f}, {0.0f, 0.12f}};
            return latheMesh(profile, 40, 35.0f);
        });
        a.defineMesh("slicer-blade", [] {
            Mesh mesh = cubeMesh({1, 1, 1});
            // Painted before the blade is scaled, so the -0.2 limit is in unit-cube coordinates:
            // the bottom corners turn white, the top ones grey.
            paintMesh(mesh, [](Vec3 p, Vec3) { return p.y < -0.2f ? Color{1, 1, 1, 1} : Color{0.70f, 0.73f, 0.78f, 1}; });
            return mesh;
        });
        a.defineMaterial("slicer-skin", [] { return litMaterial("slicer-skin", Color::white(), 0.45f); });
        a.defineMaterial("slicer-body", [] { return litMaterial("slicer-body", {0.20f, 0.58f, 0.86f, 1}, 0.5f); });
        a.defineMaterial("slicer-trim", [] { return litMaterial("slicer-trim", {0.95f, 0.95f, 0.98f, 1}, 0.5f); });
        a.defineMaterial("slicer-steel", [] { return litMaterial("slicer-steel", Color::white(), 0.95f); });
        a.defineMaterial("slicer-plate", [] { return litMaterial("slicer-plate", {0.98f, 0.98f, 1.0f, 1}, 0.7f); });
        a.defineMaterial("slicer-table", [] {
            Material m = litMaterial("slicer-table", Color::white(), 0.1f);
            // The lookup sits inside the callback, so the texture registered just below is needed
            // only once this material is built.
            m.texture = assets().texture("slicer-table");
            m.textureScale = {4, 4};
            m.vertexColors = false;
            return m;
        });
        a.defineTexture("slicer-table", [] {
            return checker(64, 64, Color{0.96f, 0.90f, 0.80f, 1}, Color{0.90f, 0.42f, 0.36f, 1}, 16);
        });
        a.defineMaterial("slicer-juice", [] { return unlitMaterial("slicer-juice", "glow", BlendMode::Transparent); });
        a.defineMaterial("slicer-sparkle", [] { return unlitMaterial("slicer-sparkle", "glow", BlendMode::Additive); });
        a.defineSound("slicer-chop", [] {
            CrunchParams p;  // a blade snapping through something crisp
            p.pitch = 3000.0f;
            p.length = 0.2f;
            p.brightness = 0.75f;
            p.density = 420.0f;
            p.decay = 0.04f;
            p.thud = 0.4f;
            p.peak = 0.8f;
            p.seed = 51;
            return synthCrunch(p, "slicer-chop");
        });
        a.defineSound("slicer-done", [] {
            ChimeParams p;
            p.pitch = 988.0f;
            p.length = 0.9f;
            p.peak = 0.5f;
            p.seed = 52;
            return synthChime(p, "slicer-done");
        });
        a.defineSound("slicer-hum", [] {
            HumParams p;
            p.pitch = 92.0f;
            p.length = 2.0f;
            p.peak = 0.25f;
            p.seed = 53;
            return synthHum(p, "slicer-hum");
        });
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineSlicerAssets);

}  // namespace tb
