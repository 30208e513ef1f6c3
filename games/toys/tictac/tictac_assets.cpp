/*
 * Registers the game's textures, materials and sounds as named generators with the asset store.
 * Materials refer to textures by name, and the scene code finds materials and sounds by name too,
 * so a name changed here must change there. defineTicTacAssets() is the one entry: it is handed to
 * the engine at start and called again by both templates, with defineOnce letting the block run a
 * single time.
 */
#include "games/toys/tictac/tictac_assets.h"

#include <string>

#include "common/throw/toss_stage.h"
#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

// A faint emission of 12 percent of the colour keeps the ball's hue visible in shade: a blue of
// 0.95 adds 0.114.
Material glossy(const std::string& name, Color color) {
    Material m = litMaterial(name, color, 0.7f);
    m.emission = Color{color.r * 0.12f, color.g * 0.12f, color.b * 0.12f, 0};
    return m;
}

}  // namespace

void defineTicTacAssets() {
    defineOnce("tictac", [](Assets& a) {
        a.defineTexture("tictac-wood", [] {
            Boards top;
            top.height = 128;
            top.light = {0.82f, 0.58f, 0.36f, 1};
            top.dark = {0.58f, 0.36f, 0.20f, 1};
            top.gapPixels = 2;
            // A fixed seed keeps the boards looking the same from run to run.
            top.seed = 51;
            return tiled(boardsPicture(top));
        });
        a.defineTexture("tictac-floor", [] {
            return tiled(checker(128, 128, {0.30f, 0.24f, 0.34f, 1}, {0.36f, 0.29f, 0.40f, 1}, 32));
        });
        // The name is passed into the material as well, since the manager's reflection reports a
        // ball colour through it.
        a.defineMaterial("tictac-ball-blue", [] { return glossy("tictac-ball-blue", {0.16f, 0.42f, 0.95f, 1}); });
        a.defineMaterial("tictac-ball-red", [] { return glossy("tictac-ball-red", {0.93f, 0.18f, 0.20f, 1}); });
        a.defineMaterial("tictac-table", [] { return texturedMaterial("tictac-table", "tictac-wood", {3, 4}); });
        // The first name is the material's, the second the texture's; the two share one name here.
        a.defineMaterial("tictac-floor", [] { return texturedMaterial("tictac-floor", "tictac-floor", {12, 12}); });
        a.defineMaterial("tictac-cell-a", [] { return litMaterial("tictac-cell-a", {0.99f, 0.93f, 0.78f, 1}, 0.1f); });
        a.defineMaterial("tictac-cell-b", [] { return litMaterial("tictac-cell-b", {0.55f, 0.82f, 0.72f, 1}, 0.1f); });
        a.defineMaterial("tictac-wall", [] { return litMaterial("tictac-wall", {0.98f, 0.98f, 0.96f, 1}, 0.4f); });
        a.defineMaterial("tictac-stand", [] { return litMaterial("tictac-stand", {0.62f, 0.64f, 0.70f, 1}, 0.7f); });
        a.defineMaterial("tictac-spark", [] { return effectMaterial("tictac-spark", "glow", BlendMode::Additive); });

        defineSound(a, "tictac-throw",
                    WhooshParams{.pitch = 1200.0f, .length = 0.25f, .peakAt = 0.2f, .peak = 0.5f, .seed = 61});
        // a plastic ball on wood
        defineSound(a, "tictac-knock",
                    TickParams{.pitch = 900.0f, .length = 0.08f, .decay = 0.02f, .peak = 0.7f, .seed = 62});
        defineSound(a, "tictac-cell",
                    PopParams{.pitch = 620.0f, .length = 0.18f, .brightness = 0.6f, .peak = 0.75f, .seed = 63});
        defineSound(a, "tictac-board", ChimeParams{.pitch = 1318.5f, .length = 1.3f, .brightness = 0.7f, .seed = 64});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineTicTacAssets);

}  // namespace tb
