/*
 * Registers what the shark toy draws and plays: lit plastic materials, the bite picture, one menu
 * picture per animal and two synthesised sounds. Each goes in under a string name starting with
 * "shark-", which the toy's template looks up later, so a name changed here must change there too.
 * Pictures and sounds are handed over as functions that make them.
 */
#include "games/creative/shark_toy/shark_toy_assets.h"

#include <array>
#include <string>

#include "common/kit/define_once.h"
#include "common/staging/lit_palette.h"
#include "engine/assets/assets.h"
#include "engine/assets/menu_icon.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"
#include "engine/audio/synth.h"
#include "engine/render/material.h"

namespace tb {
namespace {

// defineLitPalette gets these names with the prefix "shark-": the entry "table" is fetched as
// "shark-table".
constexpr std::array<LitColour, 11> kPlastics{{
    {"green", {0.30f, 0.72f, 0.30f, 1}, 0.5f},
    {"darkgreen", {0.18f, 0.50f, 0.22f, 1}, 0.4f},
    {"brown", {0.76f, 0.50f, 0.28f, 1}, 0.35f},
    {"darkbrown", {0.45f, 0.28f, 0.16f, 1}, 0.3f},
    {"blue", {0.40f, 0.58f, 0.86f, 1}, 0.55f},
    {"belly", {0.93f, 0.95f, 0.98f, 1}, 0.4f},
    {"gum", {0.93f, 0.36f, 0.44f, 1}, 0.5f},
    {"tongue", {1.0f, 0.58f, 0.66f, 1}, 0.4f},
    {"tooth", {1.0f, 1.0f, 0.97f, 1}, 0.9f},
    {"black", {0.06f, 0.06f, 0.08f, 1}, 0.8f},
    {"table", {0.98f, 0.86f, 0.62f, 1}, 0.1f},
}};

struct AnimalLook {
    const char* title;
    const char* glyph;
    Color tile;
};

// The position is the animal's number: it ends up in the texture name ("shark-animal-1" is the
// dog) and must match the order of the manager's templates and event names.
constexpr std::array<AnimalLook, 3> kAnimals{{
    {"Crocodile", "diamond", {0.30f, 0.72f, 0.30f, 1}},
    {"Dog", "bear-face", {0.76f, 0.50f, 0.28f, 1}},
    {"Fish", "fish", {0.40f, 0.58f, 0.86f, 1}},
}};

// A yellow star burst with a red rim: the word on it is a label above it.
Texture chompPicture() {
    constexpr int kSize = 512;
    Texture picture(kSize, kSize);
    const Outline burst = starOutline(14, 0.72f);
    // Painted back to front: a translucent shadow, the red burst, then the yellow one. The yellow
    // box is inset by 40 on every side of the red one (40 + 420 + 40 = 500), which leaves the red
    // showing as a rim.
    paintOutline(picture, burst, Rect{6, 0, 500, 500}, Color{0.1f, 0.1f, 0.2f, 0.3f});
    paintOutline(picture, burst, Rect{0, 8, 500, 500}, Color{0.92f, 0.20f, 0.24f, 1});
    paintOutline(picture, burst, Rect{40, 48, 420, 420}, Fill::radial(Color{1, 0.96f, 0.55f, 1}, Color{1, 0.78f, 0.1f, 1}));
    picture.apply();
    return picture;
}

}  // namespace

void defineSharkToyAssets() {
    defineOnce("shark", [](Assets& a) {
        defineLitPalette(a, "shark-", kPlastics);
        a.defineTexture("shark-chomp", [] { return chompPicture(); });
        for (std::size_t i = 0; i < kAnimals.size(); ++i) {
            // Captured by value below, so the maker can still run after this pass of the loop has
            // ended.
            const AnimalLook look = kAnimals[i];
            a.defineTexture("shark-animal-" + std::to_string(i),
                            [look] { return menuIcon(outlineByName(look.glyph), look.title, look.tile, 200); });
        }
        a.defineSound("shark-click", [] {
            ClickParams click;
            click.pitch = 1800.0f;
            click.release = 0.03f;
            click.seed = 33;
            return synthClick(click, "shark-click");
        });
        a.defineSound("shark-snap", [] {
            CrunchParams snap;
            snap.pitch = 900.0f;
            snap.length = 0.3f;
            snap.thud = 1.0f;
            snap.density = 90.0f;
            snap.decay = 0.05f;
            snap.seed = 33;
            return synthCrunch(snap, "shark-snap");
        });
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineSharkToyAssets);

}  // namespace tb
