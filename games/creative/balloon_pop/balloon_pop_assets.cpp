/*
 * Draws the game's pictures in code and registers them, with its materials, under "balloonpop-"
 * names. Small helpers return polygons in a unit square, paint stretches these over a whole
 * texture, and the emoji painter stacks them so that later shapes cover earlier ones. The registry
 * is given makers, not finished assets, so what they capture must outlive the registering call.
 */
#include "games/creative/balloon_pop/balloon_pop_assets.h"

#include <cmath>
#include <vector>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "engine/assets/assets.h"
#include "engine/assets/menu_icon.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"

namespace tb {
namespace {

// Sets both the texture size and the divisor at registration, so changing it alters sharpness, not
// the size in the scene.
constexpr int kEmojiPixels = 256;
constexpr Color kInk{0.16f, 0.08f, 0.10f, 1};

// Polygons below are in the picture's unit square: (-0.5, -0.5) bottom left.
std::vector<Vec2> ellipse(Vec2 centre, Vec2 radii, int points = 32) {
    // The first point is not repeated at the end: with 32 points the step is 11.25 degrees and the
    // last point lies at 348.75.
    std::vector<Vec2> out;
    for (int i = 0; i < points; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(points);
        out.push_back(centre + Vec2{std::cos(a) * radii.x, std::sin(a) * radii.y});
    }
    return out;
}
// A curved stroke: the band `thickness` wide around an arc from a0 to a1 (degrees).
std::vector<Vec2> arc(Vec2 centre, float radius, float thickness, float a0, float a1, int points = 24) {
    // The outer edge runs from a0 to a1 and the inner edge back from a1 to a0, so the band is one
    // loop that does not cross itself. With radius 0.2 and thickness 0.05 the edges lie at 0.225
    // and 0.175, 25 points each by default. With y up, 200 to 340 degrees passes through the
    // bottom and gives a smile; 20 to 160 passes over the top.
    std::vector<Vec2> out;
    for (int i = 0; i <= points; ++i) {
        const float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(points)) * kPi / 180.0f;
        out.push_back(centre + Vec2{std::cos(a), std::sin(a)} * (radius + thickness * 0.5f));
    }
    for (int i = points; i >= 0; --i) {
        const float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(points)) * kPi / 180.0f;
        out.push_back(centre + Vec2{std::cos(a), std::sin(a)} * (radius - thickness * 0.5f));
    }
    return out;
}
std::vector<Vec2> moved(std::vector<Vec2> outline, Vec2 by, float scale) {
    // Scales about the origin before shifting, so `by` is in picture units whatever the scale. The
    // outline is the function's own copy and can be changed in place.
    for (Vec2& p : outline) p = p * scale + by;
    return outline;
}

void paint(Texture& t, const std::vector<Vec2>& outline, const Fill& fill) {
    // The rectangle is the full texture, so an offset of 0.1 is 25.6 pixels in a 256 pixel
    // picture.
    paintOutline(t, outline, Rect{0, 0, static_cast<float>(t.width()), static_cast<float>(t.height())}, fill);
}
void eye(Texture& t, Vec2 at, float size = 0.075f) {
    paint(t, ellipse(at, {size * 0.8f, size}), kInk);
    // The glint goes on after the ink, up and to the left. At the default size its radius is 0.021
    // on an eye of 0.06 by 0.075.
    paint(t, ellipse(at + Vec2{-size * 0.3f, size * 0.35f}, {size * 0.28f, size * 0.28f}), Color::white());
}
void cheeks(Texture& t) {
    paint(t, ellipse({-0.27f, -0.08f}, {0.08f, 0.05f}), Color{1, 0.55f, 0.6f, 0.55f});
    paint(t, ellipse({0.27f, -0.08f}, {0.08f, 0.05f}), Color{1, 0.55f, 0.6f, 0.55f});
}

// Seven faces: smile, grin, wink, surprise, love, cool, silly.
Texture emojiPicture(int index) {
    Texture t(kEmojiPixels, kEmojiPixels);
    switch (index) {
        case 0:  // smile
            eye(t, {-0.15f, 0.1f});
            eye(t, {0.15f, 0.1f});
            paint(t, arc({0, 0.0f}, 0.2f, 0.05f, 200, 340), kInk);
            cheeks(t);
            break;
        case 1: {  // big grin
            eye(t, {-0.15f, 0.12f});
            eye(t, {0.15f, 0.12f});
            std::vector<Vec2> mouth;
            // The lower half of an ellipse, from (-0.22, -0.05) down through (0, -0.25) to (0.22,
            // -0.05); the edge that closes the polygon is the mouth's flat top.
            for (int i = 0; i <= 24; ++i) {
                const float a = kPi + kPi * static_cast<float>(i) / 24.0f;
                mouth.push_back(Vec2{std::cos(a) * 0.22f, -0.05f + std::sin(a) * 0.2f});
            }
            paint(t, mouth, kInk);
            // The tongue reaches down to -0.24, just short of the mouth's lowest point at -0.25.
            paint(t, ellipse({0, -0.19f}, {0.1f, 0.05f}), Color{1, 0.45f, 0.5f, 1});
            cheeks(t);
            break;
        }
        case 2:  // wink
            eye(t, {-0.15f, 0.1f});
            // Bulges upward, as a shut eye, because the arc passes through 90 degrees.
            paint(t, arc({0.15f, 0.06f}, 0.07f, 0.035f, 20, 160), kInk);
            paint(t, arc({0, 0.0f}, 0.2f, 0.05f, 210, 330), kInk);
            paint(t, ellipse({0.08f, -0.2f}, {0.05f, 0.06f}), Color{1, 0.45f, 0.5f, 1});
            cheeks(t);
            break;
        case 3:  // surprise
            eye(t, {-0.15f, 0.12f}, 0.09f);
            eye(t, {0.15f, 0.12f}, 0.09f);
            paint(t, ellipse({0, -0.16f}, {0.07f, 0.09f}), kInk);
            break;
        case 4:  // love
            paint(t, moved(heartOutline(), {-0.16f, 0.1f}, 0.16f), Color{0.95f, 0.1f, 0.25f, 1});
            paint(t, moved(heartOutline(), {0.16f, 0.1f}, 0.16f), Color{0.95f, 0.1f, 0.25f, 1});
            paint(t, arc({0, -0.02f}, 0.18f, 0.05f, 205, 335), kInk);
            break;
        case 5:  // cool
            paint(t, moved(squareOutline(0.35f), {-0.14f, 0.1f}, 0.2f), kInk);
            paint(t, moved(squareOutline(0.35f), {0.14f, 0.1f}, 0.2f), kInk);
            paint(t, moved(squareOutline(0.0f), {0.0f, 0.14f}, 0.08f), kInk);
            paint(t, ellipse({-0.18f, 0.14f}, {0.04f, 0.02f}), Color{1, 1, 1, 0.7f});
            paint(t, arc({0, 0.0f}, 0.18f, 0.045f, 215, 330), kInk);
            break;
        // Takes 6 and every index without a case, so a larger emoji count would repeat this face
        // until cases are added.
        default:  // silly
            eye(t, {-0.15f, 0.12f});
            eye(t, {0.15f, 0.12f});
            paint(t, arc({0, -0.02f}, 0.17f, 0.045f, 200, 340), kInk);
            paint(t, ellipse({0.04f, -0.23f}, {0.07f, 0.09f}), Color{1, 0.42f, 0.52f, 1});
            break;
    }
    t.apply();
    return t;
}

// A soft sky with round clouds.
Texture skyPicture() {
    Texture t = linearGradient(270, 480, Color{0.78f, 0.92f, 1.0f, 1}, kBalloonSkyTop);
    // Centres are in pixels of the 270 by 480 picture, not in the unit square of the outlines:
    // three close pairs and one alone.
    const Vec2 clouds[] = {{50, 400}, {95, 410}, {210, 300}, {250, 290}, {40, 160}, {80, 150}, {200, 60}};
    for (Vec2 c : clouds) paintCircle(t, c, 34, Color{1, 1, 1, 0.55f});
    t.apply();
    return t;
}

}  // namespace

void defineBalloonPopAssets() {
    defineOnce("balloonpop", [](Assets& a) {
        for (const BalloonColour& c : kBalloonColours) {
            a.defineMaterial(std::string("balloonpop-") + c.name, [c] {
                Material m = litMaterial(c.name, c.color, 0.9f);
                // A faint glow of 12% of the balloon's own colour, so a channel of 0.5 emits 0.06.
                m.emission = Color{c.color.r * 0.12f, c.color.g * 0.12f, c.color.b * 0.12f, 0};
                return m;
            });
        }
        a.defineMaterial("balloonpop-string", [] {
            Material m;
            m.name = "balloonpop-string";
            m.color = {0.95f, 0.95f, 0.95f, 1};
            m.shading = Shading::Unlit;
            return m;
        });
        // The index is captured by copy because the maker can run after the loop has ended. 256 /
        // 0.62 is about 413 pixels to a unit, which makes a face 0.62 units wide.
        for (int i = 0; i < kEmojiCount; ++i)
            a.defineTextureSprite("balloonpop-emoji-" + std::to_string(i), [i] { return emojiPicture(i); },
                                  kEmojiPixels / 0.62f);
        // 480 / 16 is 30 pixels to a unit, so the sky is 16 units tall and 9 wide.
        a.defineTextureSprite("balloonpop-sky", [] { return skyPicture(); }, 480.0f / 16.0f);
        for (int i = 0; i < kBalloonBoards; ++i) {
            // The remainder wraps round the palette, so there may be more boards than colours; the
            // board after the last colour starts again at the first.
            const Color tile = kBalloonColours[static_cast<std::size_t>(i) % kBalloonColours.size()].color;
            a.defineTexture("balloonpop-board-" + std::to_string(i),
                            [tile] {
                Outline balloon = dropOutline();  // upside down: the knot at the bottom
                for (Vec2& p : balloon) p.y = -p.y;
                Texture icon = menuIcon(balloon, "", tile, 160);
                return icon;
            });
        }
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineBalloonPopAssets);

}  // namespace tb
