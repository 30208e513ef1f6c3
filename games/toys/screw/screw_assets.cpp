#include "games/toys/screw/screw_assets.h"

#include <vector>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"

namespace tb {
namespace {

constexpr int kThreadTurns = 40;

// A rod from y = 0 to 1 whose outline zig-zags out to the thread's crest
// and back, with a rounded tip.
Mesh boltMesh() {
    std::vector<Vec2> profile{{0.0f, 0.0f}, {kBoltRadius, 0.0f}};
    const float pitch = 0.94f / kThreadTurns;
    for (int i = 0; i < kThreadTurns; ++i) {
        const float y = 0.02f + pitch * static_cast<float>(i);
        profile.push_back({kBoltRadius + kThreadDepth, y + pitch * 0.5f});
        profile.push_back({kBoltRadius, y + pitch});
    }
    profile.push_back({kBoltRadius * 0.85f, 0.985f});
    profile.push_back({kBoltRadius * 0.5f, 1.0f});
    profile.push_back({0.0f, 1.0f});
    return latheMesh(profile, 36, 50.0f);
}

// A hexagonal nut 0.22 tall, centred on its middle, with chamfered rims
// and a round hole.
Mesh nutMesh() {
    constexpr float outer = 0.34f, inner = kBoltRadius + kThreadDepth + 0.005f, half = 0.11f, chamfer = 0.03f;
    const Vec2 profile[] = {{inner, -half},        {outer - chamfer, -half}, {outer, -half + chamfer},
                            {outer, half - chamfer}, {outer - chamfer, half},  {inner, half},
                            {inner, -half}};
    return latheMesh(profile, 6, 20.0f);
}

}  // namespace

void defineScrewAssets() {
    defineOnce("screw", [](Assets& a) {
        a.defineMesh("screw-bolt", [] { return boltMesh(); });
        a.defineMesh("screw-nut", [] { return nutMesh(); });
        defineLitMaterial(a, "screw-steel", {0.70f, 0.74f, 0.80f, 1}, 0.9f);
        defineLitMaterial(a, "screw-nut", {0.95f, 0.72f, 0.30f, 1}, 0.85f);
        defineLitMaterial(a, "screw-bench", {0.55f, 0.36f, 0.22f, 1}, 0.15f);
        defineLitMaterial(a, "screw-plate", {0.36f, 0.40f, 0.48f, 1}, 0.6f);
        defineUnlitMaterial(a, "screw-glint", "glow", BlendMode::Additive);
        defineUnlitMaterial(a, "screw-ring", "ring", BlendMode::Additive);
        defineSound(a, "screw-ratchet",
                    ScrapeParams{.pitch = 2300.0f, .length = 0.8f, .brightness = 0.55f, .roughness = 26.0f,
                                 .peak = 0.6f});
        defineSound(a, "screw-clunk", ClickParams{.pitch = 900.0f, .length = 0.12f, .brightness = 0.4f,
                                                  .noise = 0.3f, .decay = 0.02f, .release = 0.0f});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineScrewAssets);

}  // namespace tb
