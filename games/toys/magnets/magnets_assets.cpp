/*
 * Paints the tray and the pole letters and registers them with the materials and sounds the magnet
 * game asks for by name. defineMagnetsAssets() hands the pictures and lit materials over as
 * functions, and describes the sounds by parameters. It runs at program start and again whenever
 * the game's template is spawned, with defineOnce() keeping the second run from registering
 * anything twice.
 */
#include "games/toys/magnets/magnets_assets.h"

#include <string>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/font.h"
#include "engine/assets/pictures.h"

namespace tb {
namespace {

constexpr float kTrayPixelsPerUnit = 40.0f;

// A brushed steel tray with a raised rim and a dark felt floor marked with
// a faint grid.
Texture trayPicture() {
    // 9.5 by 18 units at 40 pixels each make 380 by 720 pixels. The sprite is registered with the
    // same pixels per unit, so it comes out at the tray's size in the world, which the walls in
    // the template are also built from.
    const int width = static_cast<int>(kTrayWidth * kTrayPixelsPerUnit);
    const int height = static_cast<int>(kTrayLength * kTrayPixelsPerUnit);
    Texture picture(width, height);
    const Rect all{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    paintRoundedRect(picture, all, 34.0f, Fill::linear({0.62f, 0.66f, 0.72f, 1}, {0.82f, 0.85f, 0.90f, 1}, 60.0f));
    const Rect floor{16.0f, 16.0f, static_cast<float>(width) - 32.0f, static_cast<float>(height) - 32.0f};
    paintRoundedRect(picture, floor, 22.0f, Fill::radial({0.22f, 0.30f, 0.42f, 1}, {0.12f, 0.16f, 0.26f, 1}));
    // The grid lines stand 40 pixels, one world unit, apart and stay clear of the floor's edges: x
    // runs from 56 to 336, eight lines, and y in the next loop from 56 to 656, sixteen lines.
    for (float x = floor.x + 40.0f; x < floor.x + floor.width - 10.0f; x += 40.0f)
        paintRect(picture, {x, floor.y + 8.0f, 1.5f, floor.height - 16.0f}, Color{1, 1, 1, 0.06f});
    for (float y = floor.y + 40.0f; y < floor.y + floor.height - 10.0f; y += 40.0f)
        paintRect(picture, {floor.x + 8.0f, y, floor.width - 16.0f, 1.5f}, Color{1, 1, 1, 0.06f});
    paintRoundedRectBorder(picture, all, 34.0f, 4.0f, Color{1, 1, 1, 0.5f});
    picture.apply();
    return picture;
}

// A pole's letter in white on the magnet's core.
Texture letterPicture(const std::string& letter) {
    Texture picture(256, 256);
    Font& font = Font::get(FontStyle::Bold);
    const float size = 150.0f;
    const Vec2 extent = font.measure(letter, size);
    // The measured width centres the letter across: one 100 pixels wide starts at 128 - 50 = 78.
    // The other coordinate takes a fixed share of the font size, 128 - 54 = 74, so N and S sit at
    // the same height.
    font.drawText(picture, letter, {128.0f - extent.x * 0.5f, 128.0f - size * 0.36f}, size, toColor32(Color::white()));
    picture.apply();
    return picture;
}

}  // namespace

void defineMagnetsAssets() {
    defineOnce("magnets", [](Assets& a) {
        a.defineTextureSprite(
            "magnets-tray", [] { return trayPicture(); }, kTrayPixelsPerUnit);
        a.defineTexture("magnets-north", [] { return letterPicture("N"); });
        a.defineTexture("magnets-south", [] { return letterPicture("S"); });
        // Texture and material go by the same name; the letter quads in the template ask for the
        // material.
        defineUnlitMaterial(a, "magnets-north", "magnets-north");
        defineUnlitMaterial(a, "magnets-south", "magnets-south");
        a.defineMaterial("magnets-core", [] { return litMaterial("magnets-core", {0.16f, 0.16f, 0.20f, 1}, 0.5f); });
        a.defineMaterial("magnets-steel", [] { return litMaterial("magnets-steel", {0.78f, 0.80f, 0.86f, 1}, 0.9f); });
        a.defineMaterial("magnets-head", [] { return litMaterial("magnets-head", {0.92f, 0.93f, 0.97f, 1}, 0.9f); });
        defineSound(a, "magnets-scatter",
                    CrunchParams{.pitch = 3200.0f,
                                 .length = 0.5f,
                                 .brightness = 0.8f,
                                 .density = 160.0f,
                                 .decay = 0.25f,
                                 .thud = 0.0f,
                                 .peak = 0.6f,
                                 .seed = 13});
        // This hum and the next are looped while the magnet is dragged, one for each pole. The
        // push has the higher pitch and the faster flutter, 260 and 16 against 150 and 10, which
        // tells the two modes apart by ear.
        defineSound(a, "magnets-pull",
                    HumParams{.pitch = 150.0f,
                              .length = 1.0f,
                              .brightness = 0.3f,
                              .noise = 0.15f,
                              .flutter = 10.0f,
                              .peak = 0.4f,
                              .seed = 5});
        defineSound(a, "magnets-push",
                    HumParams{.pitch = 260.0f,
                              .length = 1.0f,
                              .brightness = 0.5f,
                              .noise = 0.25f,
                              .flutter = 16.0f,
                              .peak = 0.4f,
                              .seed = 6});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineMagnetsAssets);

}  // namespace tb
