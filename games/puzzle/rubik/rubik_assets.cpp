/*
 * Registers the cube game's meshes, materials, backdrop and turn sound as named generators. One
 * sticker table drives both the registration loop and the lookup from colour to material name, so
 * the two cannot drift apart.
 */
#include "games/puzzle/rubik/rubik_assets.h"

#include <array>
#include <cmath>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/outlines.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

// One sticker colour: the name is the suffix of its material's name, and the tint is the
// material's colour.
struct StickerLook {
    RubikColor color;
    const char* name;
    Color tint;
};

// A colour missing from this table gets no material of its own and falls back to the mask.
constexpr std::array kStickers{
    StickerLook{RubikColor::Yellow, "yellow", {1.00f, 0.84f, 0.10f, 1.0f}},
    StickerLook{RubikColor::White, "white", {0.95f, 0.95f, 0.93f, 1.0f}},
    StickerLook{RubikColor::Red, "red", {0.86f, 0.12f, 0.20f, 1.0f}},
    StickerLook{RubikColor::Orange, "orange", {1.00f, 0.45f, 0.08f, 1.0f}},
    StickerLook{RubikColor::Green, "green", {0.05f, 0.70f, 0.36f, 1.0f}},
    StickerLook{RubikColor::Blue, "blue", {0.08f, 0.38f, 0.86f, 1.0f}},
};

Mesh stickerMesh() {
    Outline outline = squareOutline(0.2f);
    // Scaling the finished outline shrinks its corners in proportion; the thickness is set
    // afterwards and is not scaled.
    for (Vec2& p : outline) p *= 0.84f;
    Mesh mesh = extrudeMesh(outline, 0.03f);
    mesh.name = "rubik-sticker";
    return mesh;
}

// Deep indigo at the bottom to a dusk violet at the top, brighter behind
// the cube so it stands out.
Texture backdropPicture() {
    constexpr int kWidth = 64, kHeight = 128;
    Texture picture(kWidth, kHeight);
    const Color bottom{0.07f, 0.08f, 0.19f, 1.0f};
    const Color top{0.22f, 0.16f, 0.36f, 1.0f};
    const Color glow{0.30f, 0.36f, 0.58f, 1.0f};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Samples at pixel centres, so u runs evenly either side of 0 and v stays strictly
            // between 0 and 1.
            const float u = (static_cast<float>(x) + 0.5f) / kWidth - 0.5f;
            const float v = (static_cast<float>(y) + 0.5f) / kHeight;
            // The glow is centred at v = 0.55. Weighting u by 3.2 makes it fall off faster
            // sideways than up and down in these coordinates.
            const float d = std::sqrt(u * u * 3.2f + (v - 0.55f) * (v - 0.55f));
            // Strongest at the centre, where d = 0 gives 0.55; at d * d = 0.06 it is down to about
            // 0.20. The glow colour therefore never fully covers the gradient.
            const float g = std::exp(-d * d / 0.06f) * 0.55f;
            picture.setPixel(x, y, toColor32(lerp(lerp(bottom, top, v), glow, g)));
        }
    picture.apply();
    return picture;
}

}  // namespace

std::string rubikStickerMaterial(RubikColor color) {
    for (const StickerLook& s : kStickers)
        if (s.color == color) return std::string("rubik-sticker-") + s.name;
    // Plain grey for a colour without a sticker.
    return "rubik-mask";
}

void defineRubikAssets() {
    defineOnce("rubik", [](Assets& a) {
        a.defineMesh("rubik-piece", [] {
            Mesh mesh = cubeMesh({0.96f, 0.96f, 0.96f}, 0.1f, 3);
            mesh.name = "rubik-piece";
            return mesh;
        });
        a.defineMesh("rubik-sticker", stickerMesh);
        a.defineMaterial("rubik-body", [] { return litMaterial("rubik-body", {0.06f, 0.06f, 0.07f, 1.0f}, 0.25f); });
        a.defineMaterial("rubik-mask", [] { return litMaterial("rubik-mask", {0.22f, 0.22f, 0.25f, 1.0f}, 0.1f); });
        for (const StickerLook& s : kStickers) {
            // Uses the same function callers use, so the registered name is the one they will ask
            // for.
            const std::string name = rubikStickerMaterial(s.color);
            const Color tint = s.tint;
            // Name and tint are captured by value because the generator may run after this loop
            // has ended.
            a.defineMaterial(name, [name, tint] { return litMaterial(name, tint, 0.45f); });
        }
        a.defineTexture("rubik-backdrop", backdropPicture);
        // The texture and the material share one name but are registered as different kinds of
        // asset.
        defineUnlitMaterial(a, "rubik-backdrop", "rubik-backdrop", BlendMode::Opaque);
        defineSound(a, "rubik-turn",
                    ClickParams{.pitch = 1500.0f, .length = 0.14f, .brightness = 0.45f, .noise = 0.55f, .decay = 0.012f,
                                .release = 0.06f, .peak = 0.6f, .seed = 7});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineRubikAssets);

}  // namespace tb
