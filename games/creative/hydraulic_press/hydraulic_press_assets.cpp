/*
 * Paints, models and synthesises the press game's assets in code and registers them by name with
 * the asset store. Meshes, pictures and sounds are handed over as functions that build them, so
 * the scene code needs nothing but a "press-" name. One table of toys feeds both the button
 * pictures and the two lookups by index, which keeps a toy's title, colour and icon in step.
 * Registration is requested at program start and again by the game's templates, with one shared
 * key for the repeats.
 */
#include "games/creative/hydraulic_press/hydraulic_press_assets.h"

#include <array>
#include <cmath>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/staging/lit_palette.h"
#include "engine/assets/assets.h"
#include "engine/assets/menu_icon.h"
#include "engine/assets/meshes.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"
#include "engine/audio/synth.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace tb {
namespace {

// What a toy's button shows. The glyph is a name for outlineByName, not text to print, while the
// title goes into the icon and is also what pressToyTitle returns.
struct ToyLook {
    const char* title;
    const char* glyph;
    Color color;
};

// The row number is the toy's index, and pressToyTemplates() lists its figures in the same order,
// so a toy has to be moved or added in both places. The length is fixed by kPressToyCount: an
// extra row fails to compile, but a missing one would leave null title and glyph pointers at the
// end.
constexpr std::array<ToyLook, kPressToyCount> kToys{{
    {"Elephant", "cloud", {0.55f, 0.62f, 0.78f, 1}},
    {"Car", "hexagon", {0.92f, 0.22f, 0.24f, 1}},
    {"Duck", "duck", {0.98f, 0.80f, 0.16f, 1}},
    {"Chick", "drop", {1.0f, 0.88f, 0.45f, 1}},
    {"Tractor", "square", {0.25f, 0.68f, 0.30f, 1}},
    {"Dog", "bear-face", {0.72f, 0.48f, 0.28f, 1}},
    {"Penguin", "moon", {0.20f, 0.26f, 0.42f, 1}},
    {"Pony", "unicorn", {0.96f, 0.58f, 0.72f, 1}},
    {"Tortoise", "octagon", {0.42f, 0.62f, 0.26f, 1}},
}};

// Toy plastics: glossy, brightly coloured.
constexpr std::array<LitColour, 17> kPlastics{{
    {"grey", {0.55f, 0.62f, 0.78f, 1}, 0.35f},   {"red", {0.92f, 0.22f, 0.24f, 1}, 0.5f},
    {"yellow", {0.98f, 0.80f, 0.16f, 1}, 0.45f}, {"cream", {1.0f, 0.90f, 0.50f, 1}, 0.35f},
    {"green", {0.25f, 0.68f, 0.30f, 1}, 0.45f},  {"brown", {0.72f, 0.48f, 0.28f, 1}, 0.3f},
    {"navy", {0.20f, 0.26f, 0.42f, 1}, 0.4f},    {"pink", {0.96f, 0.58f, 0.72f, 1}, 0.4f},
    {"olive", {0.55f, 0.68f, 0.32f, 1}, 0.3f},   {"shell", {0.30f, 0.50f, 0.22f, 1}, 0.5f},
    {"orange", {1.0f, 0.55f, 0.12f, 1}, 0.4f},   {"white", {0.97f, 0.97f, 0.95f, 1}, 0.5f},
    {"black", {0.08f, 0.08f, 0.10f, 1}, 0.7f},   {"glass", {0.60f, 0.85f, 1.0f, 1}, 0.9f},
    {"tyre", {0.16f, 0.16f, 0.18f, 1}, 0.2f},    {"purple", {0.62f, 0.40f, 0.86f, 1}, 0.4f},
    {"tan", {0.90f, 0.74f, 0.54f, 1}, 0.3f},
}};

// A tiny disc that blend shape 0 spreads into a wide, frilly splat: at
// weight 100 its rim reaches about 2.4 times the unit radius, unevenly.
Mesh layerMesh() {
    Mesh mesh = cylinderMesh(0.004f, 1.0f, 28);  // next to nothing until it spreads
    mesh.name = "press-layer";
    BlendShape spread;
    spread.name = "Spread";
    spread.deltaVertices.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 v = mesh.vertices[i];
        const float r = std::sqrt(v.x * v.x + v.z * v.z);
        // The divisions by r below need this too, since r is 0 at the centre.
        if (r < 1e-5f) continue;  // the caps' centres stay put
        const float angle = std::atan2(v.z, v.x);
        // Whole multiples of the angle, 5 and 9, let the frill meet itself where atan2 jumps from
        // pi to -pi. The waves keep reach within 1.9 - 0.55 = 1.35 and 1.9 + 0.55 = 2.45; at angle
        // 0 it is 1.9 + 0.2 * sin(1.3), about 2.09.
        const float reach = 1.9f + 0.35f * std::sin(5.0f * angle) + 0.2f * std::sin(9.0f * angle + 1.3f);
        // The top rim sinks, so the splat's edge looks rounded and squeezed.
        spread.deltaVertices[i] = {v.x / r * reach, v.y > 0 ? -0.35f : 0.0f, v.z / r * reach};
    }
    mesh.blendShapes.push_back(std::move(spread));
    mesh.changed();
    return mesh;
}

// The big round press button: a red dome with a rim, pressed or not.
Texture pressButtonPicture(bool down) {
    constexpr int kSize = 320;
    Texture picture(kSize, kSize);
    const Vec2 centre{kSize * 0.5f, kSize * 0.5f};
    // The shadow falls 8 pixels below the rim and ends at 160 - 8 - 150 = 2, still inside the
    // picture.
    paintCircle(picture, centre + Vec2{0, -8}, 150, Color{0.10f, 0.10f, 0.14f, 0.35f});
    paintCircle(picture, centre, 150, Fill::linear(Color{0.55f, 0.58f, 0.64f, 1}, Color{0.88f, 0.9f, 0.94f, 1}));
    const Color top = down ? Color{0.80f, 0.10f, 0.12f, 1} : Color{1.0f, 0.34f, 0.30f, 1};
    const Color bottom = down ? Color{0.55f, 0.04f, 0.06f, 1} : Color{0.82f, 0.10f, 0.12f, 1};
    // Pressing moves the dome from 4 above the centre to 6 below, a drop of 10 pixels. At radius
    // 124 inside the 150 rim, the metal ring stays visible in both states.
    paintCircle(picture, centre + Vec2{0, down ? -6.0f : 4.0f}, 124, Fill::linear(bottom, top));
    paintGlow(picture, centre + Vec2{-38, 50}, 60, Color{1, 1, 1, down ? 0.15f : 0.35f});
    picture.apply();
    return picture;
}

}  // namespace

// The bounds are tested before the cast to size_t, which would turn -1 into a huge index.
const char* pressToyTitle(int index) {
    return index >= 0 && index < kPressToyCount ? kToys[static_cast<std::size_t>(index)].title : "";
}

// Falls back to white for an index outside 0..8.
Color pressToyColor(int index) {
    return index >= 0 && index < kPressToyCount ? kToys[static_cast<std::size_t>(index)].color : Color::white();
}

void defineHydraulicPressAssets() {
    defineOnce("press", [](Assets& a) {
        // Prefix and plastic name join into names such as "press-grey", which press_toys.cpp puts
        // together the same way. Renaming a colour in kPlastics therefore means changing the toys
        // that use it.
        defineLitPalette(a, "press-", kPlastics);
        a.defineMaterial("press-steel", [] { return litMaterial("press-steel", {0.46f, 0.50f, 0.56f, 1}, 0.6f); });
        a.defineMaterial("press-chrome", [] { return litMaterial("press-chrome", {0.82f, 0.85f, 0.90f, 1}, 1.0f); });
        a.defineMaterial("press-hazard", [] { return litMaterial("press-hazard", {1.0f, 0.78f, 0.10f, 1}, 0.3f); });
        a.defineMaterial("press-wall", [] { return litMaterial("press-wall", {0.78f, 0.86f, 0.95f, 1}, 0.0f); });
        a.defineMaterial("press-floor", [] { return litMaterial("press-floor", {0.62f, 0.66f, 0.72f, 1}, 0.1f); });
        a.defineMesh("press-layer", [] { return layerMesh(); });
        a.defineTexture("press-button", [] { return pressButtonPicture(false); });
        a.defineTexture("press-button-down", [] { return pressButtonPicture(true); });
        for (int i = 0; i < kPressToyCount; ++i) {
            // Copied and then captured by value, so the picture function keeps its own look even
            // if it runs after the loop has moved on.
            const ToyLook look = kToys[static_cast<std::size_t>(i)];
            a.defineTexture("press-toy-" + std::to_string(i),
                            [look] { return menuIcon(outlineByName(look.glyph), look.title, look.color, 160); });
        }
        a.defineSound("press-start", [] {
            WhooshParams hiss;
            hiss.pitch = 2400.0f;
            hiss.length = 0.6f;
            hiss.peakAt = 0.15f;
            hiss.seed = 32;
            return synthWhoosh(hiss, "press-start");
        });
        // The one sound of the three that template.cpp plays in a loop, so its end runs straight
        // into its start.
        a.defineSound("press-machine", [] {
            HumParams hum;
            hum.pitch = 72.0f;
            hum.length = 2.0f;
            hum.brightness = 0.55f;
            hum.noise = 0.25f;
            hum.flutter = 11.0f;
            hum.seed = 32;
            return synthHum(hum, "press-machine");
        });
        a.defineSound("press-end", [] {
            CrunchParams crunch;
            crunch.pitch = 1400.0f;
            crunch.length = 0.6f;
            crunch.thud = 0.9f;
            crunch.density = 320.0f;
            crunch.seed = 32;
            return synthCrunch(crunch, "press-end");
        });
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineHydraulicPressAssets);

}  // namespace tb
