/*
 * Generates the chopping game's meshes, ground and scorch pictures, materials and sounds, and
 * registers them by name behind a guard that makes repeated calls harmless. Meshes are coloured
 * per vertex by small functions of position and normal, and the wood and steel materials are plain
 * white so that those colours show. The whole and the half log share size, colours and ring
 * function, so the halves match the log they replace. The static at the end hands the definition
 * over during program start.
 */
#include "games/throwing/axe/axe_assets.h"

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

// Growth rings on the cut faces: darker bands every few centimetres.
Color ringed(Vec3 p, Color flesh) {
    // Distance from the Y axis, the log's length, so the rings are concentric and the same on both
    // ends.
    const float r = std::sqrt(p.x * p.x + p.z * p.z);
    // Runs from 0 to 1 and repeats every 0.09 units, about three and a half rings across the log's
    // radius of 0.32.
    const float band = 0.5f + 0.5f * std::cos(r * 70.0f);
    // Squaring narrows the dark rings: a band of 0.5 blends in only 0.15 of the dark colour, and
    // the full band 0.6.
    return lerp(flesh, Color{0.72f, 0.52f, 0.30f, 1.0f}, band * band * 0.6f);
}

Mesh logMesh() {
    Mesh mesh = roundSectionMesh(kLogRadius, kLogHeight, kBark, kHeartwood);
    // A normal within about 45 degrees of the Y axis marks a cut end; everything else is bark.
    paintMesh(mesh, [](Vec3 p, Vec3 n) { return std::fabs(n.y) > 0.7f ? ringed(p, kHeartwood) : kBark; });
    return mesh;
}

Mesh halfLogMesh() {
    Mesh mesh = halfSectionMesh(kLogRadius, kLogHeight, kBark, kHeartwood);
    paintMesh(mesh, [](Vec3 p, Vec3 n) {
        if (std::fabs(n.y) > 0.7f) return ringed(p, kHeartwood);
        // The half log's split face looks along -X. It is a little paler than the ends and has no
        // rings, which sets the fresh cut apart.
        return n.x < -0.7f ? lerp(kHeartwood, Color::white(), 0.12f) : kBark;
    });
    return mesh;
}

// The chopping block a log stands on: a wide, low stump.
Mesh blockMesh() {
    // Wider than the log's radius of 0.32, so the log stands on it with room to spare.
    Mesh mesh = roundSectionMesh(0.58f, 0.4f, Color{0.36f, 0.22f, 0.12f, 1}, Color{0.80f, 0.62f, 0.40f, 1});
    paintMesh(mesh, [](Vec3 p, Vec3 n) {
        return std::fabs(n.y) > 0.7f ? ringed(p, Color{0.80f, 0.62f, 0.40f, 1}) : Color{0.36f, 0.22f, 0.12f, 1};
    });
    return mesh;
}

// The axe head: a wedge whose edge points along +X, with a bright bevel.
Mesh bladeMesh() {
    // The outline is 0.18 high at the back and widens to 0.48 near the edge, with its foremost
    // point at x 0.30.
    const Vec2 outline[] = {{-0.10f, -0.09f}, {0.26f, -0.24f}, {0.30f, 0.0f}, {0.26f, 0.24f}, {-0.10f, 0.09f}};
    Mesh mesh = extrudeMesh(outline, 0.07f, 20.0f);
    // The blade's face looks at the player; its edge leads the swing along +X.
    paintMesh(mesh, [](Vec3 p, Vec3) {
        // The three leading outline points lie past 0.2 and turn bright; the two at the back stay
        // dark.
        return p.x > 0.2f ? Color{0.95f, 0.96f, 1.0f, 1} : Color{0.38f, 0.40f, 0.45f, 1};
    });
    return mesh;
}

Mesh handleMesh() {
    Mesh mesh = capsuleMesh(0.045f, 1.7f, 12, 4);
    paintMesh(mesh, [](Vec3 p, Vec3) {
        // Darkens the lower end as a grip.
        return p.y < -0.55f ? Color{0.20f, 0.20f, 0.24f, 1} : Color{0.78f, 0.55f, 0.30f, 1};
    });
    return mesh;
}

Texture scorchPicture() {
    Texture picture(128, 128);
    paintGlow(picture, {64, 64}, 60.0f, Color{0.22f, 0.15f, 0.08f, 0.75f});
    // Seven specks 0.9 radians apart end at 5.4, short of a full turn, so none lands on the first.
    // At 40 pixels from the centre they stay inside the glow's radius of 60.
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * 0.9f;
        paintCircle(picture, {64 + 40 * std::cos(a), 64 + 40 * std::sin(a)}, 5.0f, Color{0.30f, 0.20f, 0.10f, 0.6f});
    }
    picture.apply();
    return picture;
}

// The chops differ only in pitch and seed, so they sound like the same wood struck in different
// places.
AudioClipPtr chop(float pitch, std::uint64_t seed, const std::string& name) {
    CrunchParams p;  // a thick wooden crack: a hard thud and splintering crackles
    p.pitch = pitch;
    p.length = 0.42f;
    p.brightness = 0.55f;
    p.density = 420.0f;
    p.decay = 0.09f;
    p.thud = 0.95f;
    p.peak = 0.85f;
    p.seed = seed;
    return synthCrunch(p, name);
}

}  // namespace

void defineAxeAssets() {
    defineOnce("axe", [](Assets& a) {
        a.defineMesh("axe-log", logMesh);
        a.defineMesh("axe-half-log", halfLogMesh);
        a.defineMesh("axe-block", blockMesh);
        a.defineMesh("axe-blade", bladeMesh);
        a.defineMesh("axe-handle", handleMesh);
        a.defineTexture("axe-grass", [] {
            return noiseTexture(128, 128, Color{0.22f, 0.48f, 0.18f, 1}, Color{0.45f, 0.70f, 0.28f, 1}, 24.0f, 4,
                                NoiseKind::Perlin, 13);
        });
        a.defineTexture("axe-scorch", scorchPicture);
        a.defineMaterial("axe-wood", [] { return litMaterial("axe-wood", Color::white(), 0.1f); });
        a.defineMaterial("axe-steel", [] { return litMaterial("axe-steel", Color::white(), 0.9f); });
        a.defineMaterial("axe-grass", [] {
            Material m = litMaterial("axe-grass", Color::white(), 0.0f);
            m.texture = assets().texture("axe-grass");
            // Repeats the small picture six times one way and eight the other, so it is not
            // stretched over the whole ground.
            m.textureScale = {6, 8};
            // The picture brings its own colours, so vertex colours are left out of the result.
            m.vertexColors = false;
            return m;
        });
        a.defineMaterial("axe-chip", [] { return unlitMaterial("axe-chip", "circle", BlendMode::Transparent); });
        a.defineMaterial("axe-dust", [] { return unlitMaterial("axe-dust", "glow", BlendMode::Transparent); });
        a.defineMaterial("axe-scorch", [] {
            Material m = unlitMaterial("axe-scorch", "axe-scorch", BlendMode::Transparent);
            // As with the grass, the colour comes from the picture alone.
            m.vertexColors = false;
            return m;
        });
        a.defineSound("axe-chop-1", [] { return chop(1500.0f, 21, "axe-chop-1"); });
        a.defineSound("axe-chop-2", [] { return chop(1150.0f, 22, "axe-chop-2"); });
        a.defineSound("axe-chop-3", [] { return chop(1800.0f, 23, "axe-chop-3"); });
        a.defineSound("axe-miss", [] {
            CrunchParams p;  // the blade biting into earth: a dull thump and a little grit
            p.pitch = 500.0f;
            p.length = 0.35f;
            p.brightness = 0.2f;
            // Sparse crackle, 90 against the chop's 420, and a much lower pitch keep a miss easy
            // to tell from a hit.
            p.density = 90.0f;
            p.thud = 1.0f;
            p.peak = 0.75f;
            p.seed = 24;
            return synthCrunch(p, "axe-miss");
        });
        a.defineSound("axe-swing", [] {
            WhooshParams p;
            p.pitch = 700.0f;
            // As long as the delay before the touch script checks for a miss, so the whoosh ends
            // as the blade lands.
            p.length = 0.3f;
            p.peakAt = 0.55f;
            p.peak = 0.5f;
            p.seed = 25;
            return synthWhoosh(p, "axe-swing");
        });
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineAxeAssets);

}  // namespace tb
