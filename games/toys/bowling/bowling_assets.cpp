/*
 * Generates the bowling game's pin, lane, arrow, materials and sounds and registers them by name.
 * The drawn pin and its collider hull are turned from the same profile, so a change to pinProfile
 * alters both what is seen and what is hit. The pin's red bands are chosen by vertex height and
 * therefore depend on that profile's rings. Materials pass through a shared helper that adds a
 * faint glow, and the lane material fetches its picture by name.
 */
#include "games/toys/bowling/bowling_assets.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

// The pin's outside from its foot to the crown (x = radius, y = height).
std::vector<Vec2> pinProfile() {
    // The first and last points have radius 0, which closes the pin at foot and crown. The belly
    // is widest at 0.064 and the neck narrowest at 0.029. The closely spaced neck points also
    // supply the rings that carry the red bands.
    return {{0.0f, 0.0f},    {0.034f, 0.0f},  {0.052f, 0.05f}, {0.064f, 0.12f}, {0.058f, 0.19f},
            {0.036f, 0.27f}, {0.033f, 0.284f}, {0.031f, 0.298f}, {0.029f, 0.31f}, {0.029f, 0.316f},
            {0.031f, 0.33f}, {0.036f, 0.36f}, {0.040f, 0.40f}, {0.030f, 0.435f},
            {0.0f, kPinHeight}};
}

// White with two red bands round the neck.
Mesh pinMesh() {
    Mesh mesh = latheMesh(pinProfile(), 28);
    // Starts from an empty list so that the loop leaves exactly one colour per vertex, in vertex
    // order.
    mesh.colors.clear();
    for (const Vec3& v : mesh.vertices) {
        // Rings at 0.284 and 0.298 fall in the first band, and those at 0.316 and 0.33 in the
        // second, while 0.27, 0.31 and 0.36 stay white. Moving a profile ring past these limits
        // would lose or widen a band.
        const bool band = (v.y > 0.283f && v.y < 0.299f) || (v.y > 0.315f && v.y < 0.331f);
        mesh.colors.push_back(band ? Color{0.85f, 0.10f, 0.12f, 1} : Color{0.97f, 0.97f, 0.95f, 1});
    }
    mesh.name = "bowling-pin";
    return mesh;
}

Mesh pinHull() {
    // Ten steps round instead of 28 keep the collider's mesh small at the same height and radii.
    Mesh mesh = latheMesh(pinProfile(), 10);
    mesh.name = "bowling-pin-hull";
    return mesh;
}

// Maple boards along the lane with darker joints and a glossy sheen.
Texture lanePicture() {
    constexpr int kW = 128, kH = 512;
    Texture picture(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Boards are 8 pixels wide, so the 128 columns hold 16 of them.
            const int board = x / 8;
            // The seed changes with the board, from 40 to 55, so the grain breaks at each joint
            // instead of running across it.
            const float grain = noise(NoiseKind::Perlin, {x / 4.0f, y / 60.0f}, 40 + board);
            Color c = lerp(Color{0.86f, 0.64f, 0.40f, 1}, Color{0.97f, 0.80f, 0.56f, 1}, clamp01(0.5f + 0.6f * grain));
            if (x % 8 == 0) c = c * 0.8f;
            // Restores full opacity after the darkening above, so joints are as solid as the
            // boards.
            c.a = 1.0f;
            picture.setPixel(x, y, toColor32(c));
        }
    picture.apply();
    return picture;
}

// The aiming arrows painted on the lane.
Texture arrowPicture() {
    Texture picture(64, 64);
    const std::vector<Vec2> arrow{{0.0f, 0.5f}, {-0.3f, -0.5f}, {0.3f, -0.5f}};
    paintOutline(picture, arrow, {8, 8, 48, 48}, Color{0.85f, 0.25f, 0.15f, 0.9f});
    picture.apply();
    return picture;
}

// A little glow keeps the dim alley's shaded sides readable.
Material glowing(const std::string& name, Color color, float specular, float glow) {
    Material m = litMaterial(name, color, specular);
    // The glow is a fraction of the material's own colour, so it keeps the hue: the ball's blue of
    // 0.85 at a glow of 0.1 emits 0.085.
    m.emission = Color{color.r * glow, color.g * glow, color.b * glow, 0.0f};
    return m;
}

}  // namespace

void defineBowlingAssets() {
    defineOnce("bowling", [](Assets& a) {
        a.defineMesh("bowling-pin", [] { return pinMesh(); });
        a.defineMesh("bowling-pin-hull", [] { return pinHull(); });
        a.defineTexture("bowling-lane", [] { return lanePicture(); });
        a.defineTexture("bowling-arrow", [] { return arrowPicture(); });
        a.defineMaterial("bowling-lane", [] {
            Material m = glowing("bowling-lane", Color::white(), 0.7f, 0.05f);
            // The lookup sits inside the generator, so it happens when the material is made, not
            // when it is registered.
            m.texture = assets().texture("bowling-lane");
            return m;
        });
        a.defineMaterial("bowling-gutter", [] { return glowing("bowling-gutter", {0.25f, 0.26f, 0.32f, 1}, 0.5f, 0.1f); });
        a.defineMaterial("bowling-pin", [] { return glowing("bowling-pin", Color::white(), 0.8f, 0.08f); });
        a.defineMaterial("bowling-ball", [] { return glowing("bowling-ball", {0.20f, 0.28f, 0.85f, 1}, 1.0f, 0.1f); });
        a.defineMaterial("bowling-curtain", [] { return glowing("bowling-curtain", {0.12f, 0.06f, 0.22f, 1}, 0.0f, 0.3f); });
        a.defineMaterial("bowling-wall", [] { return glowing("bowling-wall", {0.30f, 0.18f, 0.45f, 1}, 0.1f, 0.2f); });
        defineUnlitMaterial(a, "bowling-arrow", "bowling-arrow");
        defineSound(a, "bowling-roll",  // the low rumble of a ball on wood
                    HumParams{.pitch = 55.0f, .length = 2.0f, .brightness = 0.2f, .noise = 0.6f, .flutter = 9.0f,
                              .peak = 0.6f, .seed = 51});
        // Pitches are 900, 1160 and 1420 with seeds 52 to 54, so the knocks differ from one
        // another. Raising kClatters adds higher ones, but a fifth would reach the cheer's seed of
        // 56.
        for (int i = 0; i < kClatters; ++i)  // hollow wooden knocks
            defineSound(a, "bowling-clatter-" + std::to_string(i),
                        ClickParams{.pitch = 900.0f + 260.0f * static_cast<float>(i), .length = 0.16f, .brightness = 0.4f,
                                    .noise = 0.5f, .decay = 0.03f, .release = 0.0f, .peak = 0.8f,
                                    .seed = static_cast<std::uint64_t>(52 + i)});
        defineSound(a, "bowling-cheer",
                    ChimeParams{.pitch = 1175.0f, .length = 1.4f, .brightness = 0.7f, .decay = 0.45f, .seed = 56});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineBowlingAssets);

}  // namespace tb
