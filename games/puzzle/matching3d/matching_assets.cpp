#include "games/puzzle/matching3d/matching_assets.h"

#include <cmath>
#include <unordered_set>

#include "engine/assets/assets.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"
#include "engine/audio/synth.h"

namespace tb {
namespace {

Material lit(const std::string& name, Color color, float specular, const std::string& texture = "") {
    Material m;
    m.name = name;
    m.color = color;
    m.specular = specular;
    if (!texture.empty()) m.texture = assets().texture(texture);
    return m;
}

Material particles(const std::string& texture, BlendMode blend) {
    Material m;
    m.name = texture;
    m.shading = Shading::Unlit;
    m.blend = blend;
    m.texture = assets().texture(texture);
    return m;
}

// A soft checked tablecloth.
Texture tablePicture() {
    Texture t = checker(256, 256, {0.98f, 0.95f, 0.88f, 1}, {0.93f, 0.80f, 0.70f, 1}, 32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const float n = noise(NoiseKind::Perlin, {x / 24.0f, y / 24.0f}, 3);
            t.setPixel(x, y, blendOver(t.getPixel(x, y), Color{0.6f, 0.4f, 0.3f, 0.08f * n}));
        }
    t.apply();
    return t;
}

// A pointing hand: a round palm with a raised finger.
Texture handPicture() {
    Texture t(128, 160);
    const Color skin{1.0f, 0.86f, 0.72f, 1}, rim{0.45f, 0.28f, 0.2f, 1};
    paintRoundedRect(t, {44, 70, 34, 86}, 17.0f, rim);
    paintRoundedRect(t, {48, 74, 26, 80}, 13.0f, skin);
    paintRoundedRect(t, {20, 8, 92, 90}, 36.0f, rim);
    paintRoundedRect(t, {24, 12, 84, 82}, 32.0f, skin);
    paintRoundedRect(t, {50, 78, 22, 30}, 10.0f, skin);
    t.apply();
    return t;
}

Texture clockPicture() {
    Texture t(128, 128);
    paintCircle(t, {64, 64}, 60.0f, Color{1, 1, 1, 1});
    paintRing(t, {64, 64}, 60.0f, 10.0f, Color{0.95f, 0.45f, 0.25f, 1});
    paintRoundedRect(t, {60, 60, 8, 40}, 4.0f, Color{0.2f, 0.15f, 0.25f, 1});
    paintRoundedRect(t, {60, 60, 30, 8}, 4.0f, Color{0.2f, 0.15f, 0.25f, 1});
    t.apply();
    return t;
}

// A film badge with a play triangle: the continue costs a video.
Texture videoPicture() {
    Texture t(128, 96);
    paintRoundedRect(t, {2, 2, 124, 92}, 18.0f, Color{1, 1, 1, 1});
    const Outline play = {{-0.35f, -0.5f}, {0.5f, 0.0f}, {-0.35f, 0.5f}};
    paintOutline(t, play, {44, 22, 52, 52}, Color{0.9f, 0.3f, 0.3f, 1});
    t.apply();
    return t;
}

}  // namespace

std::string toyMaterial(const std::string& name, Color color, float specular) {
    static std::unordered_set<std::string> defined;
    const std::string full = "matching3d-" + name;
    if (defined.insert(full).second)
        assets().defineMaterial(full, [full, color, specular] { return lit(full, color, specular); });
    return full;
}

void defineMatchingAssets() {
    static bool defined = false;
    if (defined) return;
    defined = true;
    Assets& a = assets();
    a.defineTexture("matching3d-table", [] {
        Texture t = tablePicture();
        t.wrap = TextureWrapMode::Repeat;
        return t;
    });
    a.defineMaterial("matching3d-table", [] {
        Material m = lit("matching3d-table", Color::white(), 0.05f, "matching3d-table");
        m.textureScale = {4, 8};
        return m;
    });
    a.defineMaterial("matching3d-pad", [] { return lit("matching3d-pad", {0.98f, 0.98f, 1.0f, 1}, 0.4f); });
    a.defineMaterial("matching3d-pad-ring", [] { return lit("matching3d-pad-ring", {0.30f, 0.55f, 0.95f, 1}, 0.5f); });
    a.defineMaterial("matching3d-tray", [] { return lit("matching3d-tray", {0.45f, 0.32f, 0.62f, 1}, 0.3f); });
    a.defineTexture("matching3d-spark", [] { return glowPicture(64, Color{1, 1, 0.9f, 1}); });
    a.defineTexture("matching3d-confetti", [] { return roundedRectPicture(32, 20, 4.0f, Color::white()); });
    a.defineMaterial("matching3d-spark", [] { return particles("matching3d-spark", BlendMode::Additive); });
    a.defineMaterial("matching3d-confetti", [] { return particles("matching3d-confetti", BlendMode::Transparent); });
    a.defineTextureSprite("matching3d-hand", [] { return handPicture(); }, 100.0f);
    a.defineTextureSprite("matching3d-clock", [] { return clockPicture(); }, 100.0f);
    a.defineTextureSprite("matching3d-video", [] { return videoPicture(); }, 100.0f);
    a.defineSound("matching3d-pick", [] {
        WhooshParams w;
        w.pitch = 1500.0f;
        w.length = 0.28f;
        w.peak = 0.45f;
        w.seed = 21;
        return synthWhoosh(w, "matching3d-pick");
    });
    a.defineSound("matching3d-settle", [] {
        PopParams p;
        p.pitch = 520.0f;
        p.length = 0.14f;
        p.peak = 0.6f;
        p.seed = 22;
        return synthPop(p, "matching3d-settle");
    });
    a.defineSound("matching3d-back", [] {
        WhooshParams w;
        w.pitch = 600.0f;
        w.length = 0.35f;
        w.peak = 0.4f;
        w.seed = 23;
        return synthWhoosh(w, "matching3d-back");
    });
    a.defineSound("matching3d-match", [] {
        ChimeParams c;
        c.pitch = 1318.5f;
        c.length = 0.9f;
        c.peak = 0.6f;
        c.seed = 24;
        return synthChime(c, "matching3d-match");
    });
    a.defineSound("matching3d-win", [] {
        ChimeParams c;
        c.pitch = 784.0f;
        c.length = 1.8f;
        c.decay = 0.7f;
        c.peak = 0.65f;
        c.seed = 25;
        return synthChime(c, "matching3d-win");
    });
}

}  // namespace tb
