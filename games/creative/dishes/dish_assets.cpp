/*
 * Paints and registers what the dish game is drawn and heard with. Each design is one row of a
 * table, which designPicture turns into a print; that print becomes the unlit material on the dish
 * and, scaled down, part of the picture on its button. defineDishAssets gives the asset registry a
 * maker for each name, and the game's template asks for the results by those names, so a renamed
 * string has to change at both ends.
 */
#include "games/creative/dishes/dish_assets.h"

#include <array>
#include <cmath>
#include <string>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

// The radii and boxes in designPicture are plain pixels chosen for this size: the centre is at 128
// and the outer band at 120. With another size the centre would move, but the rings and motifs
// would not grow with it.
constexpr int kDesignPixels = 256;

const std::array<Color, kDishBodies> kBodies{{
    {0.97f, 0.97f, 0.95f, 1}, {0.98f, 0.92f, 0.78f, 1}, {0.74f, 0.86f, 0.98f, 1}, {0.76f, 0.94f, 0.82f, 1}, {0.99f, 0.80f, 0.84f, 1},
}};

struct Design {
    const char* motif;
    int count;
    Color color;
    Color band;
};

// The small motifs are 26 pixels wide on a circle of radius 98, about 616 pixels round. Sixteen
// circles thus stand some 38 pixels apart; with more than 23, neighbours would be closer than
// their own width.
const std::array<Design, kDishDesigns> kDesigns{{
    {"flower", 8, {0.92f, 0.36f, 0.52f, 1}, {0.30f, 0.62f, 0.38f, 1}},
    {"circle", 16, {0.20f, 0.46f, 0.86f, 1}, {0.20f, 0.46f, 0.86f, 1}},
    {"star", 10, {0.98f, 0.70f, 0.12f, 1}, {0.30f, 0.38f, 0.72f, 1}},
    {"heart", 9, {0.90f, 0.22f, 0.32f, 1}, {0.90f, 0.50f, 0.60f, 1}},
    {"diamond", 12, {0.18f, 0.62f, 0.62f, 1}, {0.10f, 0.40f, 0.44f, 1}},
    {"fish", 7, {0.98f, 0.52f, 0.18f, 1}, {0.16f, 0.52f, 0.80f, 1}},
    {"drop", 12, {0.30f, 0.70f, 0.36f, 1}, {0.50f, 0.36f, 0.20f, 1}},
    {"moon", 8, {0.42f, 0.36f, 0.80f, 1}, {0.96f, 0.78f, 0.28f, 1}},
    {"butterfly", 6, {0.70f, 0.32f, 0.86f, 1}, {0.40f, 0.72f, 0.92f, 1}},
    {"duck", 7, {0.98f, 0.80f, 0.16f, 1}, {0.26f, 0.58f, 0.82f, 1}},
}};

// A print for the dish: a band near the rim, a ring of small motifs and one
// larger motif in the middle, on a clear background.
Texture designPicture(const Design& d) {
    Texture picture(kDesignPixels, kDesignPixels, Color32{0, 0, 0, 0});
    const Vec2 c{kDesignPixels * 0.5f, kDesignPixels * 0.5f};
    paintRing(picture, c, 120.0f, 5.0f, d.band);
    paintRing(picture, c, 76.0f, 2.5f, Color{d.band.r, d.band.g, d.band.b, 0.7f});
    const Outline motif = outlineByName(d.motif);
    for (int i = 0; i < d.count; ++i) {
        // Equal steps round the circle: 8 flowers stand 45 degrees apart. The motifs reach from 85
        // to 111 pixels out, which keeps them between the bands at 76 and 120. A count of zero
        // skips the loop, so nothing is divided by it.
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(d.count);
        const Vec2 at = c + Vec2{std::cos(a), std::sin(a)} * 98.0f;
        paintOutline(picture, motif, {at.x - 13, at.y - 13, 26, 26}, d.color);
    }
    paintOutline(picture, motif, {c.x - 42, c.y - 42, 84, 84}, Fill::linear(lerp(d.color, Color::white(), 0.3f), d.color));
    picture.apply();
    return picture;
}

// A dish seen from above, for its button.
Texture buttonPicture(int dish) {
    Texture picture(128, 128, Color32{0, 0, 0, 0});
    // The same rule as ChangePlatebybutton: dishes 0 to 4 have their own body and later ones take
    // body 0, so button 7 shows design 7 on body 0. If just one of the two places changes, the
    // button no longer matches the dish.
    const Color body = kBodies[static_cast<std::size_t>(dish <= 4 ? dish : 0)];
    // Painted first and two pixels off centre, so the body covers all but a thin edge of it and
    // that edge reads as a shadow.
    paintCircle(picture, {66, 62}, 60, Color{0, 0, 0, 0.18f});
    paintCircle(picture, {64, 64}, 60, Fill::radial(body, body * 0.86f));
    const Texture design = designPicture(kDesigns[static_cast<std::size_t>(dish)]);
    paintPicture(picture, design, {12, 12, 104, 104});
    picture.apply();
    return picture;
}

Texture dirtPicture() {
    Texture picture(64, 64, Color32{0, 0, 0, 0});
    paintGlow(picture, {32, 32}, 30, Color{0.42f, 0.28f, 0.12f, 0.9f});
    paintCircle(picture, {28, 36}, 10, Color{0.36f, 0.22f, 0.08f, 0.7f});
    picture.apply();
    return picture;
}

Texture crumbPicture() {
    Texture picture(64, 64, Color32{0, 0, 0, 0});
    paintCircle(picture, {32, 32}, 22, Fill::radial(Color{0.62f, 0.66f, 0.22f, 1}, Color{0.42f, 0.46f, 0.12f, 1}));
    paintCircle(picture, {26, 38}, 6, Color{0.85f, 0.88f, 0.5f, 0.8f});
    picture.apply();
    return picture;
}

Texture tilesPicture() {
    Texture picture(256, 256, Color32{150, 160, 170, 255});
    for (int ty = 0; ty < 4; ++ty)
        for (int tx = 0; tx < 4; ++tx) {
            const float shade = (tx + ty) % 2 == 0 ? 0.97f : 0.92f;
            // A tile fills 62 of its 64 pixels, and the pixel left on each side joins the
            // neighbour's to a two-pixel line of the grey ground. Four tiles a side is an even
            // number, so the two shades still alternate where one copy of the picture meets the
            // next.
            paintRect(picture, {tx * 64.0f + 1, ty * 64.0f + 1, 62, 62}, Color{shade, shade * 0.98f, shade * 0.94f, 1});
        }
    picture.wrap = TextureWrapMode::Repeat;  // tiled across the counter
    picture.apply();
    return picture;
}

// Sets the blend mode besides the colour, since the film's alpha of 0.35 and the water's 0.55 show
// only on a blended surface.
Material transparentLit(const std::string& name, Color color, float specular) {
    Material m = litMaterial(name, color, specular);
    m.blend = BlendMode::Transparent;
    return m;
}

}  // namespace

void defineDishAssets() {
    defineOnce("dishes", [](Assets& a) {
        for (int i = 0; i < kDishBodies; ++i) {
            const std::string name = "dishes-body-" + std::to_string(i);
            // The makers take i and name by value: they can run after the loop has ended, when
            // references to its variables would be dead.
            a.defineMaterial(name, [name, i] { return litMaterial(name, kBodies[static_cast<std::size_t>(i)], 0.6f); });
        }
        for (int i = 0; i < kDishDesigns; ++i) {
            const std::string name = "dishes-design-" + std::to_string(i);
            a.defineTexture(name, [i] { return designPicture(kDesigns[static_cast<std::size_t>(i)]); });
            defineUnlitMaterial(a, name, name);
            a.defineTextureSprite("dishes-button-" + std::to_string(i), [i] { return buttonPicture(i); }, 100.0f);
        }
        // A radius of 0.62 clears the corners of the 0.9 by 0.6 sponge, which lie about 0.54 from
        // its middle.
        a.defineMesh("dishes-ring", [] { return torusMesh(0.62f, 0.035f); });
        a.defineTexture("dishes-dirt", [] { return dirtPicture(); });
        a.defineTexture("dishes-crumbs", [] { return crumbPicture(); });
        a.defineTexture("dishes-tiles", [] { return tilesPicture(); });
        a.defineTexture("dishes-suds", [] { return ringPicture(64, 6.0f, Color{1, 1, 1, 0.9f}); });
        defineUnlitMaterial(a, "dishes-dirt", "dishes-dirt");
        defineUnlitMaterial(a, "dishes-crumbs", "dishes-crumbs");
        defineUnlitMaterial(a, "dishes-foam", "dishes-suds");
        a.defineMaterial("dishes-counter", [] {
            Material m = litMaterial("dishes-counter", Color::white(), 0.2f, "dishes-tiles");
            // Fourteen copies of a picture four tiles wide put 56 tiles along each side of the
            // counter.
            m.textureScale = {14, 14};
            return m;
        });
        a.defineMaterial("dishes-basin", [] { return litMaterial("dishes-basin", {0.62f, 0.66f, 0.72f, 1}, 0.7f); });
        a.defineMaterial("dishes-steel", [] { return litMaterial("dishes-steel", {0.80f, 0.83f, 0.88f, 1}, 0.9f); });
        a.defineMaterial("dishes-sponge", [] { return litMaterial("dishes-sponge", {1.0f, 0.84f, 0.22f, 1}, 0.1f); });
        a.defineMaterial("dishes-scrub", [] { return litMaterial("dishes-scrub", {0.22f, 0.62f, 0.32f, 1}, 0.1f); });
        a.defineMaterial("dishes-arrow", [] { return litMaterial("dishes-arrow", {1.0f, 0.42f, 0.30f, 1}, 0.4f); });
        a.defineMaterial("dishes-water", [] { return transparentLit("dishes-water", {0.55f, 0.80f, 1.0f, 0.55f}, 0.9f); });
        a.defineMaterial("dishes-film", [] { return transparentLit("dishes-film", {0.80f, 0.92f, 1.0f, 0.35f}, 0.6f); });
        a.defineTextureSprite("dishes-selected", [] { return ringPicture(140, 10.0f, Color{1.0f, 0.78f, 0.20f, 1}); }, 100.0f);
        a.defineTextureSprite("dishes-reward", [] {
            Texture t(512, 512, Color32{0, 0, 0, 0});
            paintGlow(t, {256, 256}, 250, Color{0.7f, 0.95f, 1.0f, 0.7f});
            paintOutline(t, starOutline(4, 0.3f), {126, 126, 260, 260}, Fill::linear(Color::white(), Color{0.6f, 0.9f, 1.0f, 1}));
            t.apply();
            return t;
        }, 100.0f);
        defineSound(a, "dishes-scrub",
                    ScrapeParams{.pitch = 900.0f, .length = 0.5f, .brightness = 0.3f, .roughness = 45.0f, .peak = 0.4f, .seed = 40});
        defineSound(a, "dishes-water", HumParams{.pitch = 90.0f, .length = 1.0f, .brightness = 0.2f, .noise = 0.85f,
                                                 .flutter = 11.0f, .peak = 0.35f, .seed = 40});
        defineSound(a, "dishes-clean", ChimeParams{.pitch = 1318.5f, .length = 1.6f, .seed = 40});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineDishAssets);

}  // namespace tb
