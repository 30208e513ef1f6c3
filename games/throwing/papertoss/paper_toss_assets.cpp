/*
 * Builds the game's meshes and pictures in code and registers them, with the materials and sounds,
 * under fixed names. Small helpers each make one mesh or picture, and definePaperTossAssets wraps
 * them in generators. From then on everything is found by string: a material names its texture,
 * and the scene builder asks for meshes and materials the same way. One table of basket looks
 * feeds the icons, the bin and rim materials and the button titles, so a kind looks alike in all
 * of them. Registration is requested at program start and again by the templates; defineOnce lets
 * only the first request through.
 */
#include "games/throwing/papertoss/paper_toss_assets.h"

#include <cmath>
#include <string>

#include "common/throw/toss_stage.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/pictures.h"
#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

// The texture is a registered asset name, so it has to match one that definePaperTossAssets
// defines, or the bin's material would ask for a picture that is not there.
struct BasketLook {
    const char* title;
    const char* texture;  // the body's picture
    Color body;
    Color rim;
};

// Indexed by basket kind, the number that also ends the icon, bin and rim names. Raising
// kBasketKinds without adding a row still compiles, but the new entry gets null title and texture
// pointers.
const BasketLook kBaskets[kBasketKinds] = {
    {"Wire", "papertoss-wire", {0.78f, 0.80f, 0.84f, 1}, {0.55f, 0.57f, 0.62f, 1}},
    {"Red", "papertoss-paper", {0.90f, 0.22f, 0.24f, 1}, {0.98f, 0.93f, 0.90f, 1}},
    {"Wicker", "papertoss-weave", {0.92f, 0.74f, 0.46f, 1}, {0.62f, 0.40f, 0.20f, 1}},
};

const Color kTints[kBasketTints] = {{0.90f, 0.22f, 0.24f, 1}, {0.98f, 0.60f, 0.18f, 1}, {0.98f, 0.86f, 0.25f, 1},
                                    {0.30f, 0.75f, 0.45f, 1}, {0.30f, 0.55f, 0.95f, 1}, {0.65f, 0.40f, 0.90f, 1}};

// A sphere pushed in and out by noise, each face flat, like a sheet of
// paper balled up in a fist.
Mesh crumpledBall() {
    // The smooth sphere only supplies positions and triangles; its normals and texture coordinates
    // are dropped and worked out again below.
    Mesh smooth = sphereMesh(kPaperBallRadius, 14, 9);
    Mesh mesh;
    mesh.name = "papertoss-ball";
    // The dent depends on nothing but the position, so corners that coincide on the sphere move to
    // the same place and no cracks open between the faces.
    auto dent = [](Vec3 v) {
        // The noise is sampled in two dimensions, so z is mixed into both coordinates. Without it,
        // points mirrored front to back would get the same dent.
        const float n = noise(NoiseKind::Perlin, {v.x * 13.0f + v.z * 7.0f, v.y * 13.0f - v.z * 5.0f}, 11);
        // A noise value of 0.5 gives a factor of 1 and keeps the radius at 0.2; 0 would give 0.172
        // and 1 would give 0.228.
        return v * (0.86f + 0.28f * n);
    };
    // Written as i + 2 < size because the size is unsigned: size - 2 would wrap round to a huge
    // number for an empty mesh.
    for (std::size_t i = 0; i + 2 < smooth.indices.size(); i += 3) {
        const Vec3 a = dent(smooth.vertices[smooth.indices[i]]);
        const Vec3 b = dent(smooth.vertices[smooth.indices[i + 1]]);
        const Vec3 c = dent(smooth.vertices[smooth.indices[i + 2]]);
        const Vec3 n = normalized(cross(b - a, c - a));
        // Corners are copied for each triangle instead of shared, so all three can carry the
        // face's own normal. Shared corners would have to blend normals and the creases would look
        // soft.
        for (const Vec3& v : {a, b, c}) {
            mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back(v);
            mesh.normals.push_back(n);
            // A flat projection along z: x from -0.2 to 0.2 maps to 0 to 1. Corners pushed out
            // beyond the radius land slightly outside that range.
            mesh.uv.push_back({v.x * 2.5f + 0.5f, v.y * 2.5f + 0.5f});
        }
    }
    return mesh;
}

// An open bin: up the outside from the foot to a rolled rim, down the
// inside and across the floor.
Mesh binMesh() {
    // Heights run down from the rim at 0 to the foot at -1.85, so placing a basket at a point puts
    // the centre of its opening there. The scene's floor height and colliders rely on this.
    const float top = 0.0f, bottom = -kBinDepth, wall = 0.05f;
    const Vec2 profile[] = {{0.0f, bottom},
                            {kBinFootRadius, bottom},
                            {kBinRimRadius, top - 0.04f},
                            {kBinRimRadius + 0.01f, top},
                            {kBinRimRadius - wall, top},
                            {kBinFootRadius - wall, bottom + wall},
                            {0.0f, bottom + wall}};
    Mesh mesh = latheMesh(profile, 40);
    // Multiplies the horizontal coordinate so the body's picture repeats six times as often, which
    // keeps the wire and weave patterns small.
    for (Vec2& t : mesh.uv) t.x *= 6.0f;
    mesh.name = "papertoss-bin";
    return mesh;
}

Texture wallpaper() {
    constexpr int kW = 128, kH = 128;
    Texture picture(kW, kH);
    const Color base{0.95f, 0.90f, 0.80f, 1}, stripe{0.86f, 0.90f, 0.84f, 1};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Bands are 16 pixels wide, so a pair takes 32 and four pairs fill the 128 pixels
            // exactly; another width could leave a visible seam where the picture repeats.
            const bool band = (x / 16) % 2 == 0;
            Color c = band ? base : stripe;
            // A dashed line one pixel wide down the middle of each base band: 8 rows tinted, then
            // 8 rows plain.
            if ((x % 32 == 8) && (y % 16 < 8)) c = lerp(c, Color{0.98f, 0.70f, 0.55f, 1}, 0.5f);
            picture.setPixel(x, y, toColor32(c));
        }
    picture.apply();
    return picture;
}

// A window on a sunny afternoon: sky, a hill, the frame and its cross bars.
Texture windowPicture() {
    constexpr int kW = 256, kH = 256;
    Texture picture = linearGradient(kW, kH, {0.55f, 0.80f, 0.98f, 1}, {0.85f, 0.94f, 1.0f, 1}, 270.0f);
    for (int x = 0; x < kW; ++x) {
        // The two waves add up to at most 32, so the hill's height stays between 28 and 92. It
        // therefore cannot reach zero, which matters because the shading below divides by it.
        const float hill = 60.0f + 22.0f * std::sin(x / 40.0f) + 10.0f * std::sin(x / 13.0f);
        for (int y = 0; y < static_cast<int>(hill); ++y)
            picture.setPixel(x, y,
                             toColor32(lerp(Color{0.36f, 0.66f, 0.34f, 1}, Color{0.50f, 0.78f, 0.42f, 1},
                                            static_cast<float>(y) / hill)));
    }
    paintCircle(picture, {190.0f, 190.0f}, 22.0f, Color{1.0f, 0.96f, 0.70f, 1});
    // The frame and bars are painted last so they cover the edges of the sky and hill. The sun
    // spans 168 to 212 both ways, clear of the bars that end at 134 and the frame that starts at
    // 242.
    const Fill frame(Color{0.98f, 0.98f, 0.96f, 1});
    paintRect(picture, {0, 0, kW, 14}, frame);
    paintRect(picture, {0, kH - 14, kW, 14}, frame);
    paintRect(picture, {0, 0, 14, kH}, frame);
    paintRect(picture, {kW - 14, 0, 14, kH}, frame);
    paintRect(picture, {kW / 2 - 6, 0, 12, kH}, frame);
    paintRect(picture, {0, kH / 2 - 6, kW, 12}, frame);
    picture.apply();
    return picture;
}

Texture paperGrain() {
    return noiseTexture(64, 64, {0.93f, 0.93f, 0.90f, 1}, {1, 1, 1, 1}, 6.0f, 3, NoiseKind::Perlin, 5);
}

// Two sets of diagonal lines, 3 pixels thick and 16 apart. Adding kS keeps x - y from going
// negative, where the remainder would be negative too and pass the test: at x = 0, y = 10 it would
// be -10, while 54 % 16 gives 6 and stays dark. As 64 is a multiple of 16, the pattern does not
// shift and also meets itself at the edges.
Texture wireMesh() {
    constexpr int kS = 64;
    Texture picture(kS, kS, toColor32({0.36f, 0.38f, 0.42f, 1}));
    for (int y = 0; y < kS; ++y)
        for (int x = 0; x < kS; ++x)
            if ((x + y) % 16 < 3 || (x - y + kS) % 16 < 3) picture.setPixel(x, y, toColor32({0.92f, 0.93f, 0.95f, 1}));
    picture.apply();
    return picture;
}

// A checkerboard of 8-pixel cells in which the shading runs across x in one cell and across y in
// the next, like strands passing over and under. The sine is 0 at a cell's first pixel and 1 at
// its fifth, so the blend goes from 0.35 up to 1.
Texture weave() {
    constexpr int kS = 64;
    Texture picture(kS, kS);
    for (int y = 0; y < kS; ++y)
        for (int x = 0; x < kS; ++x) {
            const bool over = ((x / 8) + (y / 8)) % 2 == 0;
            const float along = over ? std::sin((x % 8) / 8.0f * kPi) : std::sin((y % 8) / 8.0f * kPi);
            picture.setPixel(
                x, y,
                toColor32(lerp(Color{0.55f, 0.36f, 0.18f, 1}, Color{0.96f, 0.80f, 0.52f, 1}, 0.35f + 0.65f * along)));
        }
    picture.apply();
    return picture;
}

// A basket button: a round badge with the bin drawn in its colours.
Texture basketIcon(int kind) {
    constexpr int kS = 160;
    // The kind is not checked here; the registering loop passes just 0 to kBasketKinds - 1.
    const BasketLook& look = kBaskets[kind];
    Texture picture(kS, kS);
    paintCircle(picture, {80, 80}, 76, Fill::radial({1.0f, 0.98f, 0.94f, 1}, {0.93f, 0.88f, 0.80f, 1}));
    const Vec2 outline[] = {{-0.2f, -0.25f}, {0.2f, -0.25f}, {0.275f, 0.24f}, {-0.275f, 0.24f}};
    paintOutline(picture, outline, {0, 0, kS, kS},
                 Fill::linear(look.body, Color{look.body.r * 0.8f, look.body.g * 0.8f, look.body.b * 0.8f, 1}, 0.0f));
    // Details that tell the kinds apart: upright wires from x = 44 to 112 for kind 0, and cross
    // strands from y = 50 to 110 for kind 2. Kind 1 stays plain.
    if (kind == 0)
        for (int i = 0; i < 6; ++i) paintRect(picture, {44.0f + i * 13.0f, 46, 3, 66}, Color{0.95f, 0.96f, 0.98f, 1});
    if (kind == 2)
        for (int i = 0; i < 5; ++i) paintRect(picture, {42, 50.0f + i * 14.0f, 76, 4}, look.rim);
    // Drawn after the body and wires so that the rim covers their upper ends, which reach its
    // lower edge at 112.
    paintRoundedRect(picture, {30, 112, 100, 14}, 7, look.rim);
    picture.apply();
    return picture;
}

}  // namespace

// An index outside the table gives an empty string instead of null, so the result can go straight
// into a label.
const char* basketTitle(int kind) { return kind >= 0 && kind < kBasketKinds ? kBaskets[kind].title : ""; }

void definePaperTossAssets() {
    defineOnce("papertoss", [](Assets& a) {
        a.defineMesh("papertoss-ball", [] { return crumpledBall(); });
        a.defineMesh("papertoss-bin", [] { return binMesh(); });
        // The ring's radius of 0.91 follows the widest point of binMesh's profile at y = 0, so it
        // sits on the lip; change both together.
        a.defineMesh("papertoss-rim", [] {
            Mesh rim = torusMesh(kBinRimRadius + 0.01f, 0.035f, 48, 10);
            rim.name = "papertoss-rim";
            return rim;
        });
        a.defineTexture("papertoss-floor", [] { return tiled(boardsPicture({})); });
        a.defineTexture("papertoss-wall", [] { return tiled(wallpaper()); });
        a.defineTexture("papertoss-window", [] { return windowPicture(); });
        a.defineTexture("papertoss-desk", [] {
            Boards desk;
            desk.boardWidth = 64;
            desk.boardLength = 256;
            desk.light = {0.74f, 0.52f, 0.34f, 1};
            desk.dark = {0.50f, 0.32f, 0.19f, 1};
            desk.gapPixels = 1;
            desk.seed = 17;
            return tiled(boardsPicture(desk));
        });
        a.defineTexture("papertoss-paper", [] { return tiled(paperGrain()); });
        a.defineTexture("papertoss-wire", [] { return tiled(wireMesh()); });
        a.defineTexture("papertoss-weave", [] { return tiled(weave()); });
        // The lambdas capture kind and the name by value because they may run after the loop has
        // ended, when references would dangle.
        for (int kind = 0; kind < kBasketKinds; ++kind) {
            const std::string n = std::to_string(kind);
            a.defineTexture("papertoss-icon-" + n, [kind] { return basketIcon(kind); });
            a.defineMaterial("papertoss-bin-" + n, [kind, n] {
                const BasketLook& look = kBaskets[kind];
                Material m = texturedMaterial("papertoss-bin-" + n, look.texture, {1, 1}, 0.1f, look.body);
                m.cull = CullMode::None;  // the inside shows through the open top
                return m;
            });
            a.defineMaterial("papertoss-rim-" + n,
                             [kind, n] { return litMaterial("papertoss-rim-" + n, kBaskets[kind].rim, 0.5f); });
        }
        for (int tint = 0; tint < kBasketTints; ++tint) {
            const std::string n = std::to_string(tint);
            a.defineMaterial("papertoss-tint-" + n, [tint, n] {
                Material m = litMaterial("papertoss-tint-" + n, kTints[tint], 0.3f);
                m.cull = CullMode::None;
                return m;
            });
        }
        // A mesh, a texture and a material may share a name, as papertoss-ball does here, because
        // each sort of asset is looked up by its own call.
        a.defineMaterial("papertoss-ball", [] {
            return texturedMaterial("papertoss-ball", "papertoss-paper", {1, 1});
        });
        a.defineMaterial("papertoss-floor", [] {
            return texturedMaterial("papertoss-floor", "papertoss-floor", {8, 8});
        });
        a.defineMaterial("papertoss-wall", [] {
            return texturedMaterial("papertoss-wall", "papertoss-wall", {10, 4});
        });
        a.defineMaterial("papertoss-desk", [] { return texturedMaterial("papertoss-desk", "papertoss-desk", {2, 1}); });
        a.defineMaterial("papertoss-leg", [] { return litMaterial("papertoss-leg", {0.30f, 0.30f, 0.34f, 1}, 0.5f); });
        // Unlit, so the painted sky keeps its brightness whatever the room's light does.
        a.defineMaterial("papertoss-window",
                         [] { return unlitMaterial("papertoss-window", "papertoss-window", BlendMode::Opaque); });
        a.defineMaterial("papertoss-spark",
                         [] { return effectMaterial("papertoss-spark", "glow", BlendMode::Additive); });

        // The designated initialisers must follow the order in which the parameter struct declares
        // its fields, or the code does not compile.
        defineSound(a, "papertoss-throw",
                    WhooshParams{.pitch = 1400.0f, .length = 0.28f, .peakAt = 0.25f, .peak = 0.55f, .seed = 21});
        // the ball lands among the others: a papery rustle
        defineSound(a, "papertoss-catch",
                    CrunchParams{.pitch = 3200.0f,
                                 .length = 0.25f,
                                 .brightness = 0.7f,
                                 .density = 260.0f,
                                 .decay = 0.08f,
                                 .thud = 0.35f,
                                 .peak = 0.7f,
                                 .seed = 22});
        defineSound(a, "papertoss-full", ChimeParams{.pitch = 1046.0f, .length = 1.2f, .brightness = 0.6f, .seed = 23});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(definePaperTossAssets);

}  // namespace tb
