#include "games/toys/stapler/stapler_assets.h"

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/pictures.h"

namespace tb {
namespace {

// White paper with pale ruled lines and a red margin, to be tinted.
Texture paperPicture() {
    // The desk shows the picture's columns across the sheet.
    constexpr int kAcross = 270, kDown = 200;
    Texture picture(kAcross, kDown, Color32{255, 255, 255, 255});
    for (int x = 30; x < kAcross - 10; x += 16)
        for (int y = 8; y < kDown - 8; ++y) picture.setPixel(x, y, Color32{200, 206, 222, 255});
    for (int x = 0; x < kAcross; ++x) picture.setPixel(x, 30, Color32{236, 170, 170, 255});
    picture.apply();
    return picture;
}

}  // namespace

void defineStaplerAssets() {
    defineOnce("stapler", [](Assets& a) {
        a.defineMesh("stapler-sheet", [] { return cubeMesh(kSheetSize); });
        a.defineMesh("stapler-staple", [] { return cubeMesh({0.42f, 0.014f, 0.05f}, 0.006f, 2); });
        a.defineTexture("stapler-paper", [] { return paperPicture(); });
        defineLitMaterial(a, "stapler-paper", Color::white(), 0.05f, "stapler-paper");
        defineLitMaterial(a, "stapler-body", {0.86f, 0.18f, 0.22f, 1}, 0.7f);
        defineLitMaterial(a, "stapler-metal", {0.78f, 0.80f, 0.86f, 1}, 0.9f);
        defineLitMaterial(a, "stapler-dark", {0.18f, 0.18f, 0.22f, 1}, 0.4f);
        defineLitMaterial(a, "stapler-desk", {0.72f, 0.56f, 0.40f, 1}, 0.1f);
        defineUnlitMaterial(a, "stapler-glint", "glow", BlendMode::Additive);
        defineSound(a, "stapler-clack", ClickParams{.pitch = 1500.0f, .length = 0.16f, .brightness = 0.5f,
                                                    .noise = 0.6f, .decay = 0.012f, .release = 0.06f, .peak = 0.8f});
        defineSound(a, "stapler-chime", ChimeParams{.pitch = 1046.0f, .length = 1.0f});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineStaplerAssets);

}  // namespace tb
