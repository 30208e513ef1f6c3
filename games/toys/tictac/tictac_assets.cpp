#include "games/toys/tictac/tictac_assets.h"

#include <string>

#include "common/throw/toss_stage.h"
#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "engine/audio/synth.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {


Material glossy(const std::string& name, Color color) {
    Material m = litMaterial(name, color, 0.7f);
    m.emission = Color{color.r * 0.12f, color.g * 0.12f, color.b * 0.12f, 0};
    return m;
}


}  // namespace

void defineTicTacAssets() {
    static bool defined = false;
    if (defined) return;
    defined = true;
    Assets& a = assets();
    a.defineTexture("tictac-wood", [] {
        Boards top;
        top.height = 128;
        top.light = {0.82f, 0.58f, 0.36f, 1};
        top.dark = {0.58f, 0.36f, 0.20f, 1};
        top.gapPixels = 2;
        top.seed = 51;
        return tiled(boardsPicture(top));
    });
    a.defineTexture("tictac-floor", [] {
        return tiled(checker(128, 128, {0.30f, 0.24f, 0.34f, 1}, {0.36f, 0.29f, 0.40f, 1}, 32));
    });
    a.defineMaterial("tictac-ball-blue", [] { return glossy("tictac-ball-blue", {0.16f, 0.42f, 0.95f, 1}); });
    a.defineMaterial("tictac-ball-red", [] { return glossy("tictac-ball-red", {0.93f, 0.18f, 0.20f, 1}); });
    a.defineMaterial("tictac-table", [] { return texturedMaterial("tictac-table", "tictac-wood", {3, 4}); });
    a.defineMaterial("tictac-floor", [] { return texturedMaterial("tictac-floor", "tictac-floor", {12, 12}); });
    a.defineMaterial("tictac-cell-a", [] { return litMaterial("tictac-cell-a", {0.99f, 0.93f, 0.78f, 1}, 0.1f); });
    a.defineMaterial("tictac-cell-b", [] { return litMaterial("tictac-cell-b", {0.55f, 0.82f, 0.72f, 1}, 0.1f); });
    a.defineMaterial("tictac-wall", [] { return litMaterial("tictac-wall", {0.98f, 0.98f, 0.96f, 1}, 0.4f); });
    a.defineMaterial("tictac-stand", [] { return litMaterial("tictac-stand", {0.62f, 0.64f, 0.70f, 1}, 0.7f); });
    a.defineMaterial("tictac-spark", [] { return effectMaterial("tictac-spark", "glow", BlendMode::Additive); });
    a.defineMaterial("tictac-confetti", [] { return effectMaterial("tictac-confetti", "star", BlendMode::Transparent, 11); });

    a.defineSound("tictac-throw", [] {
        WhooshParams p;
        p.pitch = 1200.0f;
        p.length = 0.25f;
        p.peakAt = 0.2f;
        p.peak = 0.5f;
        p.seed = 61;
        return synthWhoosh(p, "tictac-throw");
    });
    a.defineSound("tictac-knock", [] {
        TickParams p;  // a plastic ball on wood
        p.pitch = 900.0f;
        p.length = 0.08f;
        p.decay = 0.02f;
        p.peak = 0.7f;
        p.seed = 62;
        return synthTick(p, "tictac-knock");
    });
    a.defineSound("tictac-cell", [] {
        PopParams p;
        p.pitch = 620.0f;
        p.length = 0.18f;
        p.brightness = 0.6f;
        p.peak = 0.75f;
        p.seed = 63;
        return synthPop(p, "tictac-cell");
    });
    a.defineSound("tictac-board", [] {
        ChimeParams p;
        p.pitch = 1318.5f;
        p.length = 1.3f;
        p.brightness = 0.7f;
        p.seed = 64;
        return synthChime(p, "tictac-board");
    });
}

}  // namespace tb
