/*
 * Makes the dart game's textures, materials and sounds from numbers and registers them by name.
 * The board is painted pixel by pixel, taking each field's colour from darts::scoreAt, the scoring
 * rule itself, so a changed ring edge moves in the picture too. Registration runs at program start
 * through kDefinedAtStart and again when defineDartsAssets is called; defineOnce makes the repeats
 * harmless. The names are the contract with template.cpp, which builds the scene from them.
 */
#include "games/toys/darts/darts_assets.h"

#include <cmath>
#include <string>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/font.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"
#include "games/toys/darts/rules/dartboard.h"

namespace tb {
namespace {

constexpr int kBoardPixels = 1024;

// The face: black and cream sectors, red and green doubles and trebles, the
// two bulls, thin wire between the fields, and the numbers round the edge on
// a black ring.
Texture boardPicture() {
    Texture picture(kBoardPixels, kBoardPixels);
    // Pixels run from 0 to 1023, so the middle falls between two of them, at 511.5. The face's
    // radius of 510 leaves room for its softened edge inside the picture, and the scoring area
    // gets 510 * 1.9 / 2.35, about 412 pixels.
    const float centre = (kBoardPixels - 1) * 0.5f;
    const float face = kBoardPixels * 0.5f - 2.0f;
    const float scoring = face * kDartboardScoringRadius / kDartboardFaceRadius;
    const Color black{0.10f, 0.10f, 0.11f, 1}, cream{0.95f, 0.90f, 0.78f, 1};
    const Color red{0.86f, 0.16f, 0.16f, 1}, green{0.10f, 0.55f, 0.30f, 1};
    const Color wire{0.78f, 0.78f, 0.80f, 1}, rim{0.06f, 0.06f, 0.07f, 1};
    const float rings[] = {darts::kBullRadius,  darts::kOuterBullRadius, darts::kTrebleInner,
                           darts::kTrebleOuter, darts::kDoubleInner,     1.0f};
    for (int y = 0; y < kBoardPixels; ++y) {
        for (int x = 0; x < kBoardPixels; ++x) {
            const float dx = static_cast<float>(x) - centre, dy = static_cast<float>(y) - centre;
            const float rPixels = std::sqrt(dx * dx + dy * dy);
            // Softens the rim over one pixel: full at 509.5 from the centre, half at 510, nothing
            // from 510.5 on, where the pixel is left untouched.
            const float coverage = clamp01(face - rPixels + 0.5f);
            if (coverage <= 0.0f) continue;
            const float r = rPixels / scoring;
            // With x first, atan2 gives the angle clockwise from the top: straight right is 90
            // degrees.
            const float clockwise = std::atan2(dx, dy) * 57.29578f;
            const darts::Throw t = darts::scoreAt(dx / scoring, dy / scoring);
            // Two sectors make one 36-degree colour period. Adding 9 starts it at sector 20's left
            // edge, and adding 360 keeps the value positive, since fmod would return a negative
            // remainder for a negative angle. "Even" is the place round the board, not the number:
            // 20 is black, its neighbour 1 is cream.
            float sector = std::fmod(clockwise + 9.0f + 360.0f, 18.0f * 2.0f);
            const bool even = sector < 18.0f;
            Color c = rim;
            switch (t.ring) {
                case darts::Ring::Bull:
                    c = red;
                    break;
                case darts::Ring::OuterBull:
                    c = green;
                    break;
                case darts::Ring::Single:
                    c = even ? black : cream;
                    break;
                case darts::Ring::Treble:
                case darts::Ring::Double:
                    c = even ? red : green;
                    break;
                case darts::Ring::Miss:
                    c = rim;
                    break;
            }
            // Wires: along the sector edges and round every ring.
            if (r > darts::kOuterBullRadius && r <= 1.0f) {
                const float edge = std::fabs(std::fmod(clockwise + 9.0f + 360.0f, 18.0f) - 9.0f);  // 9 at an edge
                // Turns the angle to the nearest sector edge into an arc length, so the wire keeps
                // its width from bull to rim; one degree is about 7 pixels at the scoring edge.
                const float edgePixels = (9.0f - edge) / 57.29578f * rPixels;
                if (edgePixels < 1.2f) c = lerp(c, wire, 1.0f - edgePixels / 1.2f);
            }
            for (float ring : rings) {
                const float d = std::fabs(rPixels - ring * scoring);
                if (d < 1.5f) c = lerp(c, wire, 1.0f - d / 1.5f);
            }
            c.a = coverage;
            picture.setPixel(x, y, toColor32(c));
        }
    }
    // The numbers, upright, centred on the black ring.
    Font& font = Font::get(FontStyle::Bold);
    const float numberRadius = (scoring + face) * 0.5f;
    const float size = (face - scoring) * 0.62f;
    for (std::size_t i = 0; i < darts::kSectorNumbers.size(); ++i) {
        const std::string label = std::to_string(darts::kSectorNumbers[i]);
        const float a = static_cast<float>(i) * 18.0f / 57.29578f;
        // Sine goes to x and cosine to y, matching the clockwise angles above: index 0 lands at
        // the top, index 5 (sector 6) at the right.
        const Vec2 at{centre + std::sin(a) * numberRadius, centre + std::cos(a) * numberRadius};
        const Vec2 extent = font.measure(label, size);
        font.drawText(picture, label, {at.x - extent.x * 0.5f, at.y - size * 0.36f}, size,
                      toColor32({0.96f, 0.94f, 0.88f, 1.0f}));
    }
    picture.apply();
    return picture;
}

}  // namespace

void defineDartsAssets() {
    defineOnce("darts", [](Assets& a) {
        a.defineTexture("darts-board", [] { return boardPicture(); });
        a.defineMaterial("darts-board", [] {
            Material m = unlitMaterial("darts-board", "darts-board");
            m.renderQueue = 1;
            return m;
        });
        a.defineTexture("darts-wall", [] {
            return stripes(64, 64, {0.32f, 0.22f, 0.36f, 1}, {0.36f, 0.25f, 0.40f, 1}, 16);
        });
        a.defineMaterial("darts-wall", [] {
            Material m = litMaterial("darts-wall", Color::white(), 0.0f, "darts-wall");
            m.textureScale = {6, 6};
            return m;
        });
        const auto lit = [&a](const std::string& name, Color color, float specular) {
            // The inner lambda copies name, colour and specular, because the parameters are gone
            // once lit returns.
            a.defineMaterial(name, [=] { return litMaterial(name, color, specular); });
        };
        lit("darts-cabinet", {0.52f, 0.30f, 0.16f, 1}, 0.2f);
        lit("darts-barrel", {0.85f, 0.85f, 0.90f, 1}, 0.9f);
        lit("darts-tip", {0.60f, 0.62f, 0.66f, 1}, 0.9f);
        a.defineMaterial("darts-flight", [] {
            Material m = litMaterial("darts-flight", {1.0f, 0.38f, 0.28f, 1}, 0.2f);
            m.cull = CullMode::None;
            return m;
        });
        defineUnlitMaterial(a, "darts-trail", "white", BlendMode::Additive);
        defineUnlitMaterial(a, "darts-chip", "glow");
        defineUnlitMaterial(a, "darts-confetti", "glow", BlendMode::Additive);
        defineSound(a, "darts-launch", WhooshParams{.pitch = 1400.0f, .length = 0.35f, .peakAt = 0.3f, .seed = 3});
        defineSound(a, "darts-stuck",
                    CrunchParams{.pitch = 700.0f, .length = 0.2f, .density = 60.0f, .thud = 1.0f, .seed = 5});
        // Applause comes from the same generator as the stick sound, with eight times the density,
        // nine times the length and no thud.
        defineSound(a, "darts-applause",
                    CrunchParams{.pitch = 2600.0f,
                                 .length = 1.8f,
                                 .density = 480.0f,
                                 .decay = 0.9f,
                                 .thud = 0.0f,
                                 .peak = 0.6f,
                                 .seed = 11});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineDartsAssets);

}  // namespace tb
