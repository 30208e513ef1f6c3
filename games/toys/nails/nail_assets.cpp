#include "games/toys/nails/nail_assets.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "engine/audio/synth.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

Material lit(const std::string& name, Color color, float specular, float glow) {
    Material m;
    m.name = name;
    m.color = color;
    m.specular = specular;
    m.emission = Color{color.r * glow, color.g * glow, color.b * glow, 0.0f};
    return m;
}

Material particle(const std::string& name, BlendMode blend) {
    Material m;
    m.name = name;
    m.shading = Shading::Unlit;
    m.blend = blend;
    m.texture = assets().texture("glow");
    return m;
}

// Pale pine with darker wavy grain running along the plank and a few knots.
Texture plankPicture() {
    constexpr int kWidth = 512, kHeight = 256;
    Texture picture(kWidth, kHeight);
    const Color light{0.90f, 0.72f, 0.48f, 1.0f};
    const Color dark{0.72f, 0.50f, 0.28f, 1.0f};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // The grain runs across the picture (along the plank as the box lays it), wavering a little.
            const float wave = fy + 7.0f * std::sin(fx * 0.015f) + 14.0f * noise(NoiseKind::Perlin, {fy / 90.0f, fx / 160.0f}, 4);
            const float grain = 0.5f + 0.5f * std::sin(wave * 0.3f);
            const float t = std::pow(grain, 8.0f) * 0.55f + 0.12f * noise(NoiseKind::Value, {fy / 4.0f, fx / 50.0f}, 8);
            picture.setPixel(x, y, toColor32(lerp(light, dark, clamp01(t))));
        }
    }
    paintGlow(picture, {70, 150}, 16.0f, Color{0.45f, 0.28f, 0.12f, 0.8f});
    paintGlow(picture, {190, 380}, 12.0f, Color{0.45f, 0.28f, 0.12f, 0.8f});
    picture.apply();
    return picture;
}

}  // namespace

void defineNailAssets() {
    static bool defined = false;
    if (defined) return;
    defined = true;
    Assets& a = assets();
    a.defineTexture("nails-plank", [] { return plankPicture(); });
    a.defineMaterial("nails-plank", [] {
        Material m = lit("nails-plank", Color::white(), 0.05f, 0.0f);
        m.texture = assets().texture("nails-plank");
        m.emission = Color{0.12f, 0.10f, 0.08f, 0.0f};
        return m;
    });
    a.defineMaterial("nails-table", [] { return lit("nails-table", {0.36f, 0.22f, 0.16f, 1}, 0.0f, 0.1f); });
    a.defineMaterial("nails-steel", [] { return lit("nails-steel", {0.72f, 0.75f, 0.80f, 1}, 0.9f, 0.15f); });
    a.defineMaterial("nails-driven", [] { return lit("nails-driven", {1.0f, 0.76f, 0.22f, 1}, 0.9f, 0.3f); });
    a.defineMaterial("nails-hammer-head", [] { return lit("nails-hammer-head", {0.30f, 0.32f, 0.38f, 1}, 0.8f, 0.15f); });
    a.defineMaterial("nails-hammer-grip", [] { return lit("nails-hammer-grip", {0.85f, 0.22f, 0.18f, 1}, 0.3f, 0.15f); });
    a.defineMaterial("nails-spark", [] { return particle("nails-spark", BlendMode::Additive); });
    a.defineMaterial("nails-dust", [] { return particle("nails-dust", BlendMode::Transparent); });
    a.defineMaterial("nails-cheer", [] { return particle("nails-cheer", BlendMode::Additive); });
    a.defineSound("nails-clink", [] {
        ChimeParams clink;
        clink.pitch = 1850.0f;
        clink.length = 0.35f;
        clink.decay = 0.07f;
        clink.noise = 0.4f;
        clink.brightness = 0.8f;
        clink.seed = 2;
        return synthChime(clink, "nails-clink");
    });
    a.defineSound("nails-knock", [] {
        TickParams knock;
        knock.pitch = 320.0f;
        knock.length = 0.14f;
        knock.decay = 0.035f;
        knock.noise = 0.5f;
        knock.seed = 4;
        return synthTick(knock, "nails-knock");
    });
    a.defineSound("nails-thud", [] {
        CrunchParams thud;
        thud.pitch = 500.0f;
        thud.thud = 1.0f;
        thud.density = 40.0f;
        thud.length = 0.22f;
        thud.seed = 6;
        return synthCrunch(thud, "nails-thud");
    });
    a.defineSound("nails-done", [] {
        ChimeParams done;
        done.pitch = 1046.5f;
        done.length = 1.2f;
        done.seed = 8;
        return synthChime(done, "nails-done");
    });
}

}  // namespace tb
