#include "games/creative/slime/slime_assets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

constexpr int kKindWidth = 256;
constexpr int kKindHeight = 512;  // the sheet is about twice as tall as wide
constexpr int kSwatchPixels = 160;

// How one slime kind looks: a base colour marbled with a second one, a
// soft painted sheen, and optionally glitter, rainbow swirls or bubbles.
struct SlimeLook {
    Color base;
    Color swirl;
    float marble = 0.5f;     // 0..1: how much of the swirl colour shows
    float bands = 3.0f;      // marble bands across the sheet
    float warp = 1.6f;       // how far the bands are stirred
    float glitter = 0.0f;    // share of pixels that sparkle
    Color glitterTint = Color::white();
    float rainbow = 0.0f;    // 0..1: pastel rainbow laid over the marble
    float bubbles = 0.0f;    // share of cells holding an air bubble
    float alpha = 1.0f;      // coverage of the slime
    std::uint32_t seed = 1;
};

const std::array<SlimeLook, kSlimeKindCount>& looks() {
    static const std::array<SlimeLook, kSlimeKindCount> all = {{
        // Cloud: glossy candy pink swirled with cream.
        {{0.98f, 0.62f, 0.78f, 1.0f}, {1.0f, 0.93f, 0.90f, 1.0f}, 0.55f, 3.0f, 1.8f, 0.0f, {}, 0.0f, 0.0f, 1.0f, 11},
        // Crystal: clear aqua with trapped air bubbles.
        {{0.55f, 0.88f, 0.98f, 1.0f}, {0.80f, 0.97f, 1.0f, 1.0f}, 0.35f, 2.0f, 1.2f, 0.004f, Color::white(), 0.0f, 0.05f, 0.62f, 23},
        // Galaxy: deep violet and midnight blue full of glitter.
        {{0.30f, 0.16f, 0.55f, 1.0f}, {0.10f, 0.16f, 0.45f, 1.0f}, 0.6f, 2.5f, 2.4f, 0.035f, {1.0f, 0.9f, 0.6f, 1.0f},
         0.0f, 0.0f, 1.0f, 37},
        // Butter: soft lemon with a creamy marble.
        {{1.0f, 0.86f, 0.36f, 1.0f}, {1.0f, 0.97f, 0.78f, 1.0f}, 0.45f, 4.0f, 1.4f, 0.0f, {}, 0.0f, 0.0f, 1.0f, 41},
        // Mint: mint green marbled with white streaks and a little sparkle.
        {{0.45f, 0.86f, 0.70f, 1.0f}, {0.95f, 1.0f, 0.97f, 1.0f}, 0.5f, 5.0f, 2.2f, 0.006f, Color::white(), 0.0f, 0.0f, 1.0f, 53},
        // Unicorn: pastel rainbow swirls with silver glitter.
        {{0.96f, 0.80f, 0.95f, 1.0f}, {0.82f, 0.88f, 1.0f, 1.0f}, 0.4f, 3.0f, 2.0f, 0.012f, {0.9f, 0.95f, 1.0f, 1.0f},
         0.85f, 0.0f, 1.0f, 67},
    }};
    return all;
}

float smoothstep(float edge0, float edge1, float x) {
    const float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}
float fract(float x) { return x - std::floor(x); }

// A repeatable hash of a pixel to 0..1.
float hash01(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

// Three octaves of smooth noise in 0..1.
float fbm(Vec2 p, std::uint32_t seed) {
    float sum = 0.0f, amp = 0.5f;
    for (int o = 0; o < 3; ++o) {
        sum += amp * noise(NoiseKind::Value, p, seed + static_cast<std::uint32_t>(o) * 131u);
        p = p * 2.03f;
        amp *= 0.5f;
    }
    return sum / 0.875f;
}

// An air bubble per lattice cell (some cells): a faint body with a bright
// rim and a glint; returns how much white it adds at `p` (pixels).
float bubbleAt(Vec2 p, float share, std::uint32_t seed) {
    constexpr float kCell = 28.0f;
    const int cx = static_cast<int>(std::floor(p.x / kCell));
    const int cy = static_cast<int>(std::floor(p.y / kCell));
    if (hash01(cx, cy, seed) > share * 6.0f) return 0.0f;
    const Vec2 centre{(static_cast<float>(cx) + 0.25f + 0.5f * hash01(cx, cy, seed + 1)) * kCell,
                      (static_cast<float>(cy) + 0.25f + 0.5f * hash01(cx, cy, seed + 2)) * kCell};
    const float radius = 3.0f + 6.0f * hash01(cx, cy, seed + 3);
    const Vec2 d = p - centre;
    const float r = length(d) / radius;
    if (r > 1.15f) return 0.0f;
    const float rim = std::exp(-std::pow((r - 0.9f) / 0.12f, 2.0f));
    const float glint = std::exp(-(std::pow(d.x / radius + 0.4f, 2.0f) + std::pow(d.y / radius - 0.4f, 2.0f)) / 0.03f);
    return clamp01(0.15f * (r < 1.0f ? 1.0f : 0.0f) + 0.6f * rim + 0.9f * glint);
}

// The smooth fields of a kind's picture on a coarse lattice (they change
// slowly, so every pixel reads them bilinearly instead of summing noise).
struct SlimeFields {
    static constexpr int kStep = 4;
    int columns = 0, rows = 0;
    std::vector<std::array<float, 4>> values;  // stirred x, stirred y, band noise, sheen

    SlimeFields(const SlimeLook& look, float scale)
        : columns(kKindWidth / kStep + 2), rows(kKindHeight / kStep + 2),
          values(static_cast<std::size_t>(columns * rows)) {
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i) {
                const Vec2 p{static_cast<float>(i * kStep) * scale, static_cast<float>(j * kStep) * scale};
                // Stir the plane so the bands curl like folded slime.
                const Vec2 q{fbm(p, look.seed), fbm(p + Vec2{5.2f, 1.3f}, look.seed + 7)};
                const Vec2 stirred = p + q * look.warp;
                values[static_cast<std::size_t>(j * columns + i)] = {
                    stirred.x, stirred.y, fbm(stirred * 1.5f, look.seed + 19),
                    fbm(stirred * 0.8f + Vec2{3.1f, 9.7f}, look.seed + 29)};
            }
    }
    std::array<float, 4> at(int x, int y) const {
        const int i = x / kStep, j = y / kStep;
        const float fx = static_cast<float>(x % kStep) / kStep, fy = static_cast<float>(y % kStep) / kStep;
        const auto& a = values[static_cast<std::size_t>(j * columns + i)];
        const auto& b = values[static_cast<std::size_t>(j * columns + i + 1)];
        const auto& c = values[static_cast<std::size_t>((j + 1) * columns + i)];
        const auto& d = values[static_cast<std::size_t>((j + 1) * columns + i + 1)];
        std::array<float, 4> out{};
        for (std::size_t k = 0; k < 4; ++k)
            out[k] = (a[k] * (1 - fx) + b[k] * fx) * (1 - fy) + (c[k] * (1 - fx) + d[k] * fx) * fy;
        return out;
    }
};

Texture kindPicture(const SlimeLook& look) {
    Texture picture(kKindWidth, kKindHeight);
    picture.mipmaps = true;
    const SlimeFields fields(look, 1.0f / 96.0f);  // one noise cell every 96 pixels
    for (int y = 0; y < kKindHeight; ++y) {
        for (int x = 0; x < kKindWidth; ++x) {
            const auto [sx, sy, bandNoise, sheenNoise] = fields.at(x, y);
            const Vec2 stirred{sx, sy};
            const float band =
                0.5f + 0.5f * std::sin((stirred.x * 0.7f + stirred.y * 1.1f) * look.bands + bandNoise * 5.0f);
            const float swirlShare = smoothstep(1.0f - look.marble, 1.0f, band);
            Color c = lerp(look.base, look.swirl, swirlShare);
            if (look.rainbow > 0.0f) {
                const float hue = fract(stirred.y * 0.35f + stirred.x * 0.15f + bandNoise * 0.4f);
                c = lerp(c, fromHSV(hue, 0.35f, 1.0f), look.rainbow * (1.0f - 0.5f * swirlShare));
            }
            // A painted sheen: soft lighter streaks where the surface would catch light.
            const float sheen = smoothstep(0.62f, 0.9f, sheenNoise);
            c = lerp(c, Color::white(), 0.35f * sheen);
            float alpha = look.alpha + (1.0f - look.alpha) * 0.35f * swirlShare;
            if (look.bubbles > 0.0f) {
                const float bubble = bubbleAt({static_cast<float>(x), static_cast<float>(y)}, look.bubbles, look.seed);
                c = lerp(c, Color::white(), bubble);
                alpha = std::max(alpha, bubble);
            }
            if (look.glitter > 0.0f) {
                const float g = hash01(x, y, look.seed + 97);
                if (g < look.glitter) {
                    const float hue = hash01(x, y, look.seed + 101);
                    const Color fleck = lerp(look.glitterTint, fromHSV(hue, 0.6f, 1.0f), 0.35f);
                    c = lerp(c, fleck, 0.6f + 0.4f * (g / look.glitter));
                    alpha = 1.0f;
                }
            }
            picture.setPixel(x, y, toColor32({c.r, c.g, c.b, alpha}));
        }
    }
    picture.name = "slime-kind";
    return picture;
}

// A round button face: the kind's slime in a circle with a glossy glint
// at the top left and a soft shade towards the bottom right.
Texture swatchPicture(const Texture& slime) {
    Texture picture(kSwatchPixels, kSwatchPixels);
    const float centre = (static_cast<float>(kSwatchPixels) - 1.0f) * 0.5f;
    const float radius = static_cast<float>(kSwatchPixels) * 0.5f - 3.0f;
    for (int y = 0; y < kSwatchPixels; ++y) {
        for (int x = 0; x < kSwatchPixels; ++x) {
            const float u = (static_cast<float>(x) - centre) / radius;
            const float v = (static_cast<float>(y) - centre) / radius;
            const float r = std::sqrt(u * u + v * v);
            const float coverage = clamp01((1.0f - r) * radius + 0.5f);
            if (coverage <= 0.0f) continue;
            const int sx = std::clamp(static_cast<int>((u * 0.5f + 0.5f) * 0.6f * kKindWidth), 0, kKindWidth - 1);
            const int sy = std::clamp(static_cast<int>((v * 0.5f + 0.5f) * 0.3f * kKindHeight), 0, kKindHeight - 1);
            Color c = toColor(slime.getPixel(sx, sy));
            c.a = std::max(c.a, 0.75f);
            const float shade = smoothstep(0.2f, 1.0f, 0.5f * (u - v) * 0.7f + r * 0.5f);
            c = lerp(c, Color{c.r * 0.6f, c.g * 0.55f, c.b * 0.7f, c.a}, 0.5f * shade);
            const float glint = std::exp(-(std::pow(u + 0.35f, 2.0f) + std::pow(v - 0.4f, 2.0f) * 2.0f) / 0.04f);
            c = lerp(c, Color::white(), 0.85f * glint);
            const float rim = smoothstep(0.86f, 1.0f, r);
            c = lerp(c, Color::white(), 0.55f * rim);
            c.a = std::max(c.a, rim) * coverage;
            picture.setPixel(x, y, toColor32(c));
        }
    }
    return picture;
}

// A pastel tray under the slime: a soft gradient with faint polka dots.
Texture trayPicture() {
    constexpr int kWidth = 240, kHeight = 400;
    Texture picture(kWidth, kHeight);
    const Color bottom{0.99f, 0.85f, 0.80f, 1.0f};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Color c = lerp(bottom, kSlimeTrayColor, static_cast<float>(y) / (kHeight - 1));
            const float dx = std::fmod(static_cast<float>(x) + (y / 30 % 2) * 15.0f, 30.0f) - 15.0f;
            const float dy = std::fmod(static_cast<float>(y), 30.0f) - 15.0f;
            const float dot = clamp01(4.5f - std::sqrt(dx * dx + dy * dy));
            c = lerp(c, Color::white(), 0.45f * dot);
            picture.setPixel(x, y, toColor32(c));
        }
    }
    return picture;
}

}  // namespace

std::string slimeKindTexture(int kind) { return "slime-kind-" + std::to_string(kind); }
std::string slimeKindSwatch(int kind) { return "slime-swatch-" + std::to_string(kind); }

void defineSlimeAssets() {
    defineOnce("slime", [](Assets& a) {
        for (int kind = 0; kind < kSlimeKindCount; ++kind) {
            a.defineTexture(slimeKindTexture(kind), [kind] {
                Texture t = kindPicture(looks()[static_cast<std::size_t>(kind)]);
                t.name = slimeKindTexture(kind);
                return t;
            });
            a.defineSprite(slimeKindSwatch(kind), [kind] {
                auto texture = std::make_shared<Texture>(swatchPicture(*assets().texture(slimeKindTexture(kind))));
                texture->name = slimeKindSwatch(kind);
                return *Sprite::fromTexture(texture, 160.0f);
            });
        }
        a.defineTextureSprite("slime-tray", [] {
            Texture t = trayPicture();
            t.name = "slime-tray";
            return t;
        }, 20.0f);
        a.defineMaterial("slime-sheet", [] {
            Material m = litMaterial("slime-sheet", Color::white(), 0.9f);
            m.blend = BlendMode::Transparent;
            m.cull = CullMode::None;  // a fold shows its back
            return m;
        });
        defineSound(a, "slime-squelch",
                    SquelchParams{.pitch = 430.0f, .length = 1.1f, .brightness = 0.35f, .noise = 0.6f, .wobble = 4.5f,
                                  .bubbles = 11.0f, .peak = 0.6f, .seed = 5});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineSlimeAssets);

}  // namespace tb
