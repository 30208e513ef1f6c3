#include "games/toys/darts/darts_assets.h"

#include <cmath>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/font.h"
#include "engine/assets/pictures.h"
#include "engine/audio/synth.h"
#include "engine/math/mathf.h"
#include "games/toys/darts/rules/dartboard.h"

namespace tb {
namespace {

constexpr int kBoardPixels = 1024;

Material lit(const std::string& name, Color color, float specular, float glow) {
    Material m;
    m.name = name;
    m.color = color;
    m.specular = specular;
    m.emission = Color{color.r * glow, color.g * glow, color.b * glow, 0.0f};
    return m;
}

Material unlit(const std::string& name, const std::string& texture, BlendMode blend) {
    Material m;
    m.name = name;
    m.shading = Shading::Unlit;
    m.blend = blend;
    m.texture = assets().texture(texture);
    return m;
}

// The face: black and cream sectors, red and green doubles and trebles, the
// two bulls, thin wire between the fields, and the numbers round the edge on
// a black ring.
Texture boardPicture() {
    Texture picture(kBoardPixels, kBoardPixels);
    const float centre = (kBoardPixels - 1) * 0.5f;
    const float face = kBoardPixels * 0.5f - 2.0f;
    const float scoring = face * kDartboardScoringRadius / kDartboardFaceRadius;
    const Color black{0.10f, 0.10f, 0.11f, 1}, cream{0.95f, 0.90f, 0.78f, 1};
    const Color red{0.86f, 0.16f, 0.16f, 1}, green{0.10f, 0.55f, 0.30f, 1};
    const Color wire{0.78f, 0.78f, 0.80f, 1}, rim{0.06f, 0.06f, 0.07f, 1};
    const float rings[] = {darts::kBullRadius, darts::kOuterBullRadius, darts::kTrebleInner, darts::kTrebleOuter,
                           darts::kDoubleInner, 1.0f};
    for (int y = 0; y < kBoardPixels; ++y) {
        for (int x = 0; x < kBoardPixels; ++x) {
            const float dx = static_cast<float>(x) - centre, dy = static_cast<float>(y) - centre;
            const float rPixels = std::sqrt(dx * dx + dy * dy);
            const float coverage = clamp01(face - rPixels + 0.5f);
            if (coverage <= 0.0f) continue;
            const float r = rPixels / scoring;
            const float clockwise = std::atan2(dx, dy) * 57.29578f;
            const darts::Throw t = darts::scoreAt(dx / scoring, dy / scoring);
            float sector = std::fmod(clockwise + 9.0f + 360.0f, 18.0f * 2.0f);
            const bool even = sector < 18.0f;
            Color c = rim;
            switch (t.ring) {
                case darts::Ring::Bull: c = red; break;
                case darts::Ring::OuterBull: c = green; break;
                case darts::Ring::Single: c = even ? black : cream; break;
                case darts::Ring::Treble:
                case darts::Ring::Double: c = even ? red : green; break;
                case darts::Ring::Miss: c = rim; break;
            }
            // Wires: along the sector edges and round every ring.
            if (r > darts::kOuterBullRadius && r <= 1.0f) {
                const float edge = std::fabs(std::fmod(clockwise + 9.0f + 360.0f, 18.0f) - 9.0f);  // 9 at an edge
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
    static bool defined = false;
    if (defined) return;
    defined = true;
    Assets& a = assets();
    a.defineTexture("darts-board", [] { return boardPicture(); });
    a.defineMaterial("darts-board", [] {
        Material m = unlit("darts-board", "darts-board", BlendMode::Transparent);
        m.renderQueue = 1;
        return m;
    });
    a.defineMaterial("darts-cabinet", [] { return lit("darts-cabinet", {0.45f, 0.26f, 0.14f, 1}, 0.2f, 0.2f); });
    a.defineMaterial("darts-wall", [] {
        Material m = lit("darts-wall", Color::white(), 0.0f, 0.0f);
        m.texture = assets().texture("darts-wall");
        m.textureScale = {6, 6};
        m.emission = Color{0.12f, 0.10f, 0.12f, 0.0f};
        return m;
    });
    a.defineTexture("darts-wall", [] {
        return stripes(64, 64, {0.32f, 0.22f, 0.36f, 1}, {0.36f, 0.25f, 0.40f, 1}, 16);
    });
    a.defineMaterial("darts-barrel", [] { return lit("darts-barrel", {0.80f, 0.80f, 0.84f, 1}, 0.9f, 0.15f); });
    a.defineMaterial("darts-tip", [] { return lit("darts-tip", {0.55f, 0.56f, 0.60f, 1}, 0.9f, 0.1f); });
    a.defineMaterial("darts-flight", [] {
        Material m = lit("darts-flight", {1.0f, 0.35f, 0.25f, 1}, 0.2f, 0.35f);
        m.cull = CullMode::None;
        return m;
    });
    a.defineMaterial("darts-trail", [] { return unlit("darts-trail", "white", BlendMode::Additive); });
    a.defineMaterial("darts-chip", [] { return unlit("darts-chip", "glow", BlendMode::Transparent); });
    a.defineMaterial("darts-confetti", [] { return unlit("darts-confetti", "glow", BlendMode::Additive); });
    a.defineSound("darts-launch", [] {
        WhooshParams whoosh;
        whoosh.pitch = 1400.0f;
        whoosh.length = 0.35f;
        whoosh.peakAt = 0.3f;
        whoosh.seed = 3;
        return synthWhoosh(whoosh, "darts-launch");
    });
    a.defineSound("darts-stuck", [] {
        CrunchParams thud;
        thud.pitch = 700.0f;
        thud.thud = 1.0f;
        thud.density = 60.0f;
        thud.length = 0.2f;
        thud.seed = 5;
        return synthCrunch(thud, "darts-stuck");
    });
    a.defineSound("darts-applause", [] {
        CrunchParams claps;
        claps.pitch = 2600.0f;
        claps.length = 1.8f;
        claps.density = 480.0f;
        claps.decay = 0.9f;
        claps.thud = 0.0f;
        claps.peak = 0.6f;
        claps.seed = 11;
        return synthCrunch(claps, "darts-applause");
    });
}

}  // namespace tb
