/*
 * Defines the soap game's materials, pictures and sounds under string names. Two colour tables,
 * bars and cubes, each make a style; defineSoapAssets registers a group common to both and then a
 * group named after the style, with a material for every soap layer and a picture for every soap's
 * button. Both styles are registered at the start.
 */
#include "games/creative/soap/soap_assets.h"

#include <string>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"

namespace tb {
namespace {

Texture buttonPicture(const SoapStyle& style, int soap) {
    Texture picture(128, 128, Color32{0, 0, 0, 0});
    paintRoundedRect(picture, {4, 4, 120, 120}, 24.0f, Color{1, 1, 1, 0.95f});
    // Six layers make each band 14 high: layer 0 sits at y 92 and layer 5 at y 22. Each band is
    // painted 1 pixel higher than that, so no gap shows between neighbours.
    const float band = 84.0f / kSoapLayerCount;
    for (int layer = 0; layer < kSoapLayerCount; ++layer)
        paintRoundedRect(picture, {18, 22 + band * static_cast<float>(kSoapLayerCount - 1 - layer), 92, band + 1.0f}, 4.0f,
                         style.layers[static_cast<std::size_t>(soap)][static_cast<std::size_t>(layer)]);
    // The pale streak at y 98 to 102 lies within layer 0's band, so it has to be painted after the
    // bands.
    paintRect(picture, {26, 98, 30, 4}, Color{1, 1, 1, 0.6f});
    picture.apply();
    return picture;
}

SoapStyle makeBars() {
    SoapStyle s;
    // The name becomes part of the asset names and of the defineOnce key, so it must differ from
    // style to style.
    s.name = "bars";
    s.columns = 3;
    s.rows = 6;
    s.bladeWidth = 1.5f;
    s.background = {0.93f, 0.86f, 0.90f, 1};
    // The first index is the soap and the second the layer, from the top down: layers[1][0] is the
    // deepest blue of the second soap and layers[1][5] its palest.
    s.layers = {{
        {{{1.00f, 0.62f, 0.72f, 1}, {1.00f, 0.92f, 0.94f, 1}, {1.00f, 0.62f, 0.72f, 1}, {1.00f, 0.92f, 0.94f, 1}, {1.00f, 0.62f, 0.72f, 1}, {1.00f, 0.92f, 0.94f, 1}}},
        {{{0.45f, 0.78f, 0.98f, 1}, {0.55f, 0.85f, 0.99f, 1}, {0.66f, 0.90f, 1.00f, 1}, {0.76f, 0.94f, 1.00f, 1}, {0.86f, 0.97f, 1.00f, 1}, {0.95f, 0.99f, 1.00f, 1}}},
        {{{0.72f, 0.60f, 0.92f, 1}, {0.82f, 0.72f, 0.96f, 1}, {0.72f, 0.60f, 0.92f, 1}, {0.82f, 0.72f, 0.96f, 1}, {0.72f, 0.60f, 0.92f, 1}, {0.82f, 0.72f, 0.96f, 1}}},
        {{{0.99f, 0.92f, 0.50f, 1}, {0.72f, 0.94f, 0.70f, 1}, {0.99f, 0.92f, 0.50f, 1}, {0.72f, 0.94f, 0.70f, 1}, {0.99f, 0.92f, 0.50f, 1}, {0.72f, 0.94f, 0.70f, 1}}},
        {{{0.96f, 0.42f, 0.42f, 1}, {0.99f, 0.66f, 0.36f, 1}, {0.99f, 0.90f, 0.42f, 1}, {0.56f, 0.86f, 0.50f, 1}, {0.44f, 0.70f, 0.96f, 1}, {0.70f, 0.52f, 0.92f, 1}}},
    }};
    return s;
}

SoapStyle makeCubes() {
    SoapStyle s;
    s.name = "cubes";
    s.columns = 4;
    s.rows = 8;
    s.bladeWidth = 1.6f;
    s.background = {0.84f, 0.92f, 0.90f, 1};
    // Same order as in makeBars; the fourth soap, for one, is blue in layers 0 to 2 and nearly
    // white in 3 to 5.
    s.layers = {{
        {{{0.40f, 0.86f, 0.76f, 1}, {0.40f, 0.86f, 0.76f, 1}, {0.98f, 0.98f, 0.96f, 1}, {0.98f, 0.98f, 0.96f, 1}, {0.40f, 0.86f, 0.76f, 1}, {0.40f, 0.86f, 0.76f, 1}}},
        {{{0.99f, 0.74f, 0.46f, 1}, {0.99f, 0.82f, 0.58f, 1}, {0.99f, 0.88f, 0.70f, 1}, {0.99f, 0.82f, 0.58f, 1}, {0.99f, 0.74f, 0.46f, 1}, {0.99f, 0.66f, 0.36f, 1}}},
        {{{0.58f, 0.52f, 0.90f, 1}, {0.98f, 0.62f, 0.80f, 1}, {0.58f, 0.52f, 0.90f, 1}, {0.98f, 0.62f, 0.80f, 1}, {0.58f, 0.52f, 0.90f, 1}, {0.98f, 0.62f, 0.80f, 1}}},
        {{{0.30f, 0.62f, 0.88f, 1}, {0.30f, 0.62f, 0.88f, 1}, {0.30f, 0.62f, 0.88f, 1}, {0.96f, 0.96f, 0.98f, 1}, {0.96f, 0.96f, 0.98f, 1}, {0.96f, 0.96f, 0.98f, 1}}},
        {{{0.99f, 0.84f, 0.30f, 1}, {0.96f, 0.56f, 0.60f, 1}, {0.99f, 0.84f, 0.30f, 1}, {0.96f, 0.56f, 0.60f, 1}, {0.99f, 0.84f, 0.30f, 1}, {0.96f, 0.56f, 0.60f, 1}}},
    }};
    return s;
}

}  // namespace

// Built on the first call, so a caller during start-up gets a finished table, and the reference
// stays good until the program ends.
const SoapStyle& soapBarsStyle() {
    static const SoapStyle style = makeBars();
    return style;
}

const SoapStyle& soapCubesStyle() {
    static const SoapStyle style = makeCubes();
    return style;
}

// The button picture's maker keeps a reference to the style, so the style must outlive it; pass
// one of the two static styles, not a temporary.
void defineSoapAssets(const SoapStyle& style) {
    // This key carries no style name, because nothing in the group depends on the style.
    defineOnce("soap", [](Assets& a) {
        a.defineMaterial("soap-steel", [] { return litMaterial("soap-steel", {0.82f, 0.85f, 0.90f, 1}, 0.95f); });
        a.defineMaterial("soap-blade", [] { return litMaterial("soap-blade", {0.46f, 0.50f, 0.58f, 1}, 0.95f); });
        a.defineMaterial("soap-wood", [] { return litMaterial("soap-wood", {0.62f, 0.40f, 0.24f, 1}, 0.2f); });
        a.defineMaterial("soap-tray", [] { return litMaterial("soap-tray", {0.96f, 0.96f, 0.98f, 1}, 0.5f); });
        a.defineMaterial("soap-table", [] { return litMaterial("soap-table", {0.86f, 0.72f, 0.56f, 1}, 0.1f); });
        a.defineTextureSprite("soap-selected", [] {
            Texture t(160, 160, Color32{0, 0, 0, 0});
            // Only the border is painted on a fully transparent picture, so the middle stays
            // clear.
            paintRoundedRectBorder(t, {2, 2, 156, 156}, 30.0f, 10.0f, Color{1.0f, 0.62f, 0.30f, 1});
            t.apply();
            return t;
        }, 100.0f);
        a.defineTextureSprite("soap-reward", [] {
            Texture t(512, 512, Color32{0, 0, 0, 0});
            // The glow goes down first, then the ball, then its two highlights, each over the
            // last. A radius of 250 about 256 ends 6 pixels short of the picture's edge.
            paintGlow(t, {256, 256}, 250, Color{1.0f, 0.85f, 0.95f, 0.75f});
            paintCircle(t, {256, 256}, 120, Fill::radial(Color::white(), Color{1.0f, 0.75f, 0.88f, 1}));
            paintCircle(t, {214, 300}, 34, Color{1, 1, 1, 0.9f});
            paintCircle(t, {320, 210}, 22, Color{1, 1, 1, 0.8f});
            t.apply();
            return t;
        }, 100.0f);
        defineSound(a, "soap-cut",
                    ScrapeParams{.pitch = 1700.0f, .length = 0.2f, .brightness = 0.4f, .roughness = 95.0f, .peak = 0.45f, .seed = 30});
        defineSound(a, "soap-done", ChimeParams{.pitch = 987.8f, .length = 1.5f, .seed = 30});
    });
    defineOnce("soap-" + style.name, [&style](Assets& a) {
        for (int soap = 0; soap < kSoapCount; ++soap) {
            for (int layer = 0; layer < kSoapLayerCount; ++layer) {
                // The top layer of the first bar soap becomes "soap-bars-0-0", and the bottom
                // layer of the last becomes "soap-bars-4-5".
                const std::string name = "soap-" + style.name + "-" + std::to_string(soap) + "-" + std::to_string(layer);
                const Color color = style.layers[static_cast<std::size_t>(soap)][static_cast<std::size_t>(layer)];
                // name and color are captured by value because both end with this pass of the
                // loop.
                a.defineMaterial(name, [name, color] { return litMaterial(name, color, 0.45f); });
            }
            a.defineTextureSprite("soap-" + style.name + "-button-" + std::to_string(soap),
                                  [&style, soap] { return buttonPicture(style, soap); }, 100.0f);
        }
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart([] {
    defineSoapAssets(soapBarsStyle());
    defineSoapAssets(soapCubesStyle());
});

}  // namespace tb
