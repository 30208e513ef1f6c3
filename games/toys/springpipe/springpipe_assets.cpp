/*
 * Turns a side profile into the ridged pipe mesh, colours it in bands and adds a blend shape for
 * the stretched form, then registers it with the toy's materials and creak. Registration goes
 * through defineOnce because both start-up and the toy's template ask for it.
 */
#include "games/toys/springpipe/springpipe_assets.h"

#include <cmath>
#include <vector>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

constexpr int kRidges = 18;
constexpr int kStepsPerRidge = 6;
constexpr float kRidgeDepth = 0.05f;
constexpr float kStretchedThinning = 0.8f;  // the radius, fully stretched

Mesh pipeMesh() {
    // The profile leaves the axis at the bottom, climbs the wall and returns to the axis at the
    // top, which closes both ends.
    std::vector<Vec2> profile{{0.0f, -kPipeLength}};
    const int steps = kRidges * kStepsPerRidge;
    for (int i = 0; i <= steps; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(steps);
        // The cosine starts and ends each ridge in a groove: i = 0 gives radius 0.25, and i = 3,
        // half a ridge on, gives 0.30.
        const float ridge = 0.5f - 0.5f * std::cos(along * kRidges * 2.0f * kPi);
        profile.push_back({kPipeRadius - kRidgeDepth + kRidgeDepth * ridge, -kPipeLength + along * kPipeLength});
    }
    profile.push_back({0.0f, 0.0f});
    Mesh pipe = latheMesh(profile, 40, 60.0f);

    // Rainbow bands down the pipe, one hue per ridge.
    pipe.colors.resize(pipe.vertices.size());
    for (std::size_t i = 0; i < pipe.vertices.size(); ++i) {
        const float down = -pipe.vertices[i].y / kPipeLength;
        // floor holds the hue over a stretch of pipe: halfway down, floor(4.5) / 9 = 0.444 and the
        // hue is 0.4. The factor 0.9 keeps the bottom from wrapping round to the first hue.
        const float band = std::floor(down * kRidges * 0.5f) / (kRidges * 0.5f);
        pipe.colors[i] = fromHSV(std::fmod(band * 0.9f, 1.0f), 0.55f, 1.0f);
    }

    // Stretched: the length scaled from the fixed top, the radius thinned;
    // normals follow the same scaling (inverse transpose).
    const float scaleY = kStretchedLength / kPipeLength;
    BlendShape stretch{"stretch", {}, {}};
    for (std::size_t i = 0; i < pipe.vertices.size(); ++i) {
        const Vec3 v = pipe.vertices[i];
        // An offset from the resting vertex, not a position: at the bottom y goes from -1.6 to
        // -3.6, so the offset is -2, while at y = 0 it is 0.
        stretch.deltaVertices.push_back(Vec3{v.x * kStretchedThinning, v.y * scaleY, v.z * kStretchedThinning} - v);
        if (i < pipe.normals.size()) {
            const Vec3 n = pipe.normals[i];
            stretch.deltaNormals.push_back(
                normalized(Vec3{n.x / kStretchedThinning, n.y / scaleY, n.z / kStretchedThinning}) - n);
        }
    }
    pipe.blendShapes.push_back(std::move(stretch));
    pipe.changed();
    return pipe;
}

}  // namespace

void defineSpringPipeAssets() {
    defineOnce("springpipe", [](Assets& a) {
        a.defineMesh("springpipe-pipe", [] { return pipeMesh(); });
        defineLitMaterial(a, "springpipe-pipe", Color::white(), 0.6f);
        defineLitMaterial(a, "springpipe-cap", {1.0f, 0.42f, 0.55f, 1}, 0.7f);
        defineLitMaterial(a, "springpipe-mount", {0.42f, 0.36f, 0.62f, 1}, 0.4f);
        defineUnlitMaterial(a, "springpipe-puff", "glow", BlendMode::Additive);
        defineSound(a, "springpipe-creak",
                    SquelchParams{.pitch = 780.0f, .length = 0.22f, .brightness = 0.55f, .noise = 0.35f,
                                  .wobble = 24.0f, .bubbles = 4.0f, .peak = 0.65f});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineSpringPipeAssets);

}  // namespace tb
