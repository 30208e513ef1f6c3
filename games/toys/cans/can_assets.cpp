/*
 * Makes the can game's look and sound from code: lathed cans coloured per vertex, painted
 * textures, materials and synthesised sounds. The helpers at the top each produce one mesh,
 * texture or material, and defineCanAssets registers them as generators under fixed names.
 * Materials refer to textures by name, so a renamed texture must be renamed there too. The
 * templates that build cans, balls and blasts call defineCanAssets themselves, and it is also
 * handed to the asset system at program start.
 */
#include "games/toys/cans/can_assets.h"

#include <cmath>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

const Color kSilver{0.80f, 0.82f, 0.86f, 1.0f};
const Color kCream{1.0f, 0.95f, 0.84f, 1.0f};

// A soda can: a rolled rim, a narrowed neck, a straight body and a rounded
// foot; the rims silver, the body in `body` with a cream band round its waist.
Mesh canMesh(Color body, Color band) {
    const float r = kCanRadius, h = kCanHeight * 0.5f;
    // Points are radius and height, from the bottom centre to the top centre, with y = 0 at
    // mid-height. Starting and ending at radius zero closes the can, and the last two points lie
    // 0.015 below the rim, which sinks the lid.
    const Vec2 profile[] = {{0.0f, -h},         {r * 0.78f, -h},         {r * 0.95f, -h + 0.03f},
                            {r, -h + 0.08f},    {r, h - 0.09f},          {r * 0.86f, h - 0.02f},
                            {r * 0.84f, h},     {r * 0.70f, h - 0.015f}, {0.0f, h - 0.015f}};
    Mesh mesh = latheMesh(profile, 28);
    // Colours are matched to vertices by index, so the list is emptied and then given exactly one
    // entry per vertex.
    mesh.colors.clear();
    for (const Vec3& v : mesh.vertices) {
        const float y = v.y;
        Color c = body;
        // The limits fall 0.005 outside the two rings that bound the straight body. For a can 0.8
        // tall those rings are at -0.32 and 0.31 and the limits at -0.325 and 0.315, so the rings
        // keep the body colour while the foot and the neck turn silver. Changing the profile means
        // moving these limits.
        if (y < -h + 0.075f || y > h - 0.085f) c = kSilver;
        else if (std::fabs(y - 0.02f) < 0.07f) c = band;
        mesh.colors.push_back(c);
    }
    mesh.name = "cans-can";
    return mesh;
}

// The glow is a share of the material's own colour, so the hue is kept: a red of 0.80 with glow
// 0.15 emits 0.12.
Material lit(const std::string& name, Color color, float specular, float glow) {
    Material m = litMaterial(name, color, specular);
    // The stall stands in the dark: a little glow keeps shaded sides readable.
    m.emission = Color{color.r * glow, color.g * glow, color.b * glow, 0.0f};
    return m;
}

// The white tint leaves the texture's colours as painted, and the glow is an even grey added over
// them.
Material textured(const std::string& name, const std::string& texture, Vec2 scale, float glow) {
    Material m = litMaterial(name, Color::white(), 0.1f, texture);
    m.textureScale = scale;
    m.emission = Color{glow, glow, glow, 0.0f};
    return m;
}

Texture woodPicture() {
    constexpr int kW = 256, kH = 64;
    Texture picture(kW, kH);
    const Color light{0.80f, 0.55f, 0.30f, 1}, dark{0.50f, 0.28f, 0.13f, 1};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // x is divided by 80 and y by 8, which stretches the noise tenfold along x and makes
            // the grain run that way.
            const float n = noise(NoiseKind::Perlin, {x / 80.0f, y / 8.0f}, 21);
            // Without noise the sine would draw straight lines about 7.9 rows apart; shifting each
            // row by up to 12 times the noise bends them.
            const float grain = 0.5f + 0.5f * std::sin((y + 12.0f * n) * 0.8f);
            picture.setPixel(x, y, toColor32(lerp(dark, light, clamp01(0.3f + 0.45f * n + 0.25f * grain * grain))));
        }
    picture.apply();
    return picture;
}

// The tent cloth behind the shelf: red and cream bands, with soft folds.
Texture stripesPicture() {
    constexpr int kW = 128, kH = 64;
    Texture picture(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float u = static_cast<float>(x) / kW;
            const bool red = u < 0.5f;
            // Each half of the picture gets one full cosine: brightness is 1.0 at a band's edges
            // and falls to 0.64 in its middle, at u = 0.25 and 0.75. Both ends of the picture are
            // equally bright, so repeats join without a step in shading.
            const float fold = 0.82f + 0.18f * std::cos((u * 2.0f - std::floor(u * 2.0f)) * 2.0f * kPi);
            const Color c = red ? Color{0.78f, 0.10f, 0.14f, 1} : Color{0.98f, 0.90f, 0.76f, 1};
            picture.setPixel(x, y, toColor32({c.r * fold, c.g * fold, c.b * fold, 1}));
        }
    picture.apply();
    return picture;
}

// The aiming marker: a white ring with a dot and four ticks.
Texture targetPicture() {
    constexpr int kSize = 128;
    Texture picture(kSize, kSize);
    // Pixels run from 0 to 127, so their middle is 63.5.
    const Vec2 c{63.5f, 63.5f};
    // The translucent black ring goes down first, so it shows as a dark edge around the white one
    // and keeps the marker readable on bright cloth.
    paintRing(picture, c, 44.0f, 9.0f, Color{0, 0, 0, 0.35f});
    paintRing(picture, c, 42.0f, 6.0f, Color{1, 1, 1, 0.95f});
    paintCircle(picture, c, 7.0f, Color{1.0f, 0.85f, 0.2f, 1});
    paintRect(picture, {61, 4, 6, 20}, Color{1, 1, 1, 0.95f});
    paintRect(picture, {61, 104, 6, 20}, Color{1, 1, 1, 0.95f});
    paintRect(picture, {4, 61, 20, 6}, Color{1, 1, 1, 0.95f});
    paintRect(picture, {104, 61, 20, 6}, Color{1, 1, 1, 0.95f});
    picture.apply();
    return picture;
}

Texture skinPicture(int skin) {
    Texture picture = circlePicture(128, Fill::radial(lerp(ballSkinColor(skin), Color::white(), 0.35f),
                                                      ballSkinColor(skin)));
    if (skin == 4) {  // the right half blue
        for (int y = 0; y < 128; ++y)
            for (int x = 64; x < 128; ++x) {
                Color32 p = picture.getPixel(x, y);
                // Keeps each pixel's own alpha; a fixed value would fill the transparent corners
                // and spoil the round outline.
                picture.setPixel(x, y, Color32{40, 92, 230, p.a});
            }
    }
    paintCircle(picture, {46, 84}, 14.0f, Color{1, 1, 1, 0.55f});
    picture.apply();
    return picture;
}

Texture yellowBluePicture() {
    Texture picture(64, 32);
    // The same yellow as ballSkinColor gives for skin 4, so the button and the ball match.
    paintRect(picture, {0, 0, 32, 32}, Color{1.0f, 0.82f, 0.10f, 1});
    paintRect(picture, {32, 0, 32, 32}, Color{0.16f, 0.36f, 0.90f, 1});
    picture.apply();
    return picture;
}

}  // namespace

// Built on the first call, so it is ready even if registration runs during static initialisation.
// The order matters: it pairs with the body colours in defineCanAssets and decides which colour a
// can number gets.
const std::vector<std::string>& plainCanMeshes() {
    static const std::vector<std::string> names{"cans-can-red", "cans-can-blue", "cans-can-yellow", "cans-can-green"};
    return names;
}

Color ballSkinColor(int skin) {
    switch (skin) {
        case 0: return {0.20f, 0.78f, 0.30f, 1};
        case 1: return {0.90f, 0.16f, 0.16f, 1};
        case 2: return {0.96f, 0.96f, 0.96f, 1};
        case 3: return {0.58f, 0.25f, 0.85f, 1};
        // Covers skin 4 and any number out of range.
        default: return {1.0f, 0.82f, 0.10f, 1};
    }
}

void defineCanAssets() {
    defineOnce("cans", [](Assets& a) {
        // Needs one colour per name in plainCanMeshes, in the same order, because the loop below
        // indexes it without a check.
        const Color bodies[] = {{0.86f, 0.12f, 0.14f, 1}, {0.14f, 0.38f, 0.86f, 1}, {1.0f, 0.78f, 0.12f, 1},
                                {0.16f, 0.70f, 0.34f, 1}};
        for (std::size_t i = 0; i < plainCanMeshes().size(); ++i) {
            const Color body = bodies[i];
            // The colour is captured by value, since the generator can run after the array is
            // gone.
            a.defineMesh(plainCanMeshes()[i], [body] { return canMesh(body, kCream); });
        }
        a.defineMesh("cans-can-bomb", [] { return canMesh({0.10f, 0.10f, 0.12f, 1}, {1.0f, 0.20f, 0.10f, 1}); });
        // White, so the colours stored in the mesh show unchanged and the four plain cans can
        // share this one material.
        a.defineMaterial("cans-can", [] { return lit("cans-can", Color::white(), 0.8f, 0.12f); });
        a.defineMaterial("cans-bomb", [] {
            Material m = lit("cans-bomb", Color::white(), 0.8f, 0.0f);
            // Set by hand because a glow taken from the white base colour would be grey instead of
            // red.
            m.emission = Color{0.35f, 0.05f, 0.02f, 0.0f};
            return m;
        });
        for (int skin = 0; skin < kBallSkins; ++skin) {
            const std::string name = "cans-ball-" + std::to_string(skin);
            a.defineMaterial(name, [name, skin] {
                Material m = lit(name, ballSkinColor(skin), 0.6f, 0.15f);
                // Skin 4 is two-coloured: the tint turns white so it does not stain the texture,
                // and the glow turns neutral so the blue half is not lit yellow. The texture is
                // looked up when the material is made, which is why it can be registered further
                // down.
                if (skin == 4) {
                    m.color = Color::white();
                    m.texture = assets().texture("cans-yellowblue");
                    m.emission = Color{0.12f, 0.12f, 0.12f, 0.0f};
                }
                return m;
            });
            a.defineTexture("cans-skin-" + std::to_string(skin), [skin] { return skinPicture(skin); });
        }
        a.defineTexture("cans-yellowblue", [] { return yellowBluePicture(); });
        a.defineTexture("cans-wood", [] { return woodPicture(); });
        a.defineTexture("cans-stripes", [] { return stripesPicture(); });
        a.defineTexture("cans-target", [] { return targetPicture(); });
        // Textures and materials are registered separately, so both can be called "cans-wood".
        a.defineMaterial("cans-wood", [] { return textured("cans-wood", "cans-wood", {2, 1}, 0.08f); });
        a.defineMaterial("cans-stripes", [] { return textured("cans-stripes", "cans-stripes", {9, 1}, 0.10f); });
        a.defineMaterial("cans-paint", [] { return lit("cans-paint", {0.80f, 0.12f, 0.16f, 1}, 0.3f, 0.15f); });
        defineUnlitMaterial(a, "cans-target", "cans-target");
        a.defineMaterial("cans-bulb", [] {
            Material m = unlitMaterial("cans-bulb", "glow", BlendMode::Additive);
            m.color = {1.0f, 0.85f, 0.45f, 1};
            return m;
        });
        // Additive blending can only brighten what lies behind, which suits sparks; the grey smoke
        // below would not darken anything that way, so it uses the default blend.
        defineUnlitMaterial(a, "cans-spark", "glow", BlendMode::Additive);
        defineUnlitMaterial(a, "cans-smoke", "glow");

        defineSound(a, "cans-throw", WhooshParams{.pitch = 1100.0f, .length = 0.3f, .peakAt = 0.3f, .seed = 3});
        // A tin clank: a short bright ring with a hard strike.
        defineSound(a, "cans-hit",
                    ChimeParams{.pitch = 1480.0f, .length = 0.35f, .brightness = 0.9f, .noise = 0.5f, .decay = 0.07f,
                                .peak = 0.75f, .seed = 4});
        defineSound(a, "cans-drop",
                    CrunchParams{.pitch = 2600.0f, .length = 0.3f, .density = 120.0f, .thud = 0.7f, .seed = 5});
        // The same generator as the drop sound, but lower and three times as long, so the blast
        // stands apart from a falling can.
        defineSound(a, "cans-blast",
                    CrunchParams{.pitch = 700.0f, .length = 0.9f, .brightness = 0.35f, .density = 500.0f, .decay = 0.3f,
                                 .thud = 1.0f, .peak = 0.9f, .seed = 6});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineCanAssets);

}  // namespace tb
