/*
 * Makes the basketball game's assets in code. The painters fill textures pixel by pixel or from
 * rectangles and rings, and defineBasketballAssets registers them by name along with the meshes,
 * materials and sounds. Textured materials refer to their pictures by name, so renaming a texture
 * means changing its material too. netCords stands apart: it registers nothing and returns the
 * points of the net's cords for a given size.
 */
#include "games/throwing/basketball/basketball_assets.h"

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
#include "games/throwing/basketball/goal_hoop.h"

namespace tb {
namespace {

const Color kOrange{0.93f, 0.45f, 0.14f, 1};
const Color kSeam{0.12f, 0.07f, 0.05f, 1};

// Pebbled orange leather; the seams run round the ball's meridians every
// quarter turn and round its equator.
Texture ballPicture() {
    constexpr int kW = 256, kH = 128;
    Texture picture(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float pebble = noise(NoiseKind::Value, {x / 2.0f, y / 2.0f}, 9);
            Color c = lerp(kOrange, Color{0.80f, 0.36f, 0.10f, 1}, 0.5f * pebble);
            const float u = static_cast<float>(x) / kW, v = static_cast<float>(y) / kH;
            // Distance in pixels to the nearest of the lines x = 0, 64, 128 and 192. It wraps, so
            // x = 255 is 1 pixel from the line at 0 and the seam joins up where the picture's
            // edges meet. The 1.6 limit below makes each seam three pixels wide.
            const float meridian = std::fabs(std::fmod(u * 4.0f + 0.5f, 1.0f) - 0.5f) * kW / 4.0f;
            const float equator = std::fabs(v - 0.5f) * kH;
            // Distance in rows to a pair of curves, one on each side of the equator: they are on
            // it at x = 0, 22 rows away at x = 64 and back at x = 128.
            const float curve = std::fabs(std::fabs(v - 0.5f) * kH - 22.0f * std::fabs(std::sin(u * 2.0f * kPi)));
            // The curved seam is left out within 0.08 of the equator, about 10 of the 128 rows,
            // where it would run into the straight one.
            if (meridian < 1.6f || equator < 1.6f || (curve < 1.6f && std::fabs(v - 0.5f) > 0.08f)) c = kSeam;
            picture.setPixel(x, y, toColor32(c));
        }
    picture.apply();
    return picture;
}

// The key under the hoop: a painted lane and the free-throw circle, seen
// from above (its top edge towards the hoop).
Texture courtPicture() {
    constexpr int kW = 256, kH = 320;
    Texture picture(kW, kH);
    // The lane's alpha of 0.85 lets the floor show through, which needs the transparent blend set
    // on the court's material.
    const Color paint{0.15f, 0.35f, 0.70f, 0.85f}, line{1, 1, 1, 1};
    paintRect(picture, {48, 120, 160, 200}, paint);
    paintRect(picture, {44, 116, 168, 6}, line);
    // The side lines overlap the lane by 2 pixels (44 to 50 against a lane starting at 48), so no
    // gap shows between them. Lane and circle share the centre x = 128.
    paintRect(picture, {44, 116, 6, 204}, line);
    paintRect(picture, {206, 116, 6, 204}, line);
    paintRing(picture, {128.0f, 120.0f}, 62.0f, 6.0f, line);
    picture.apply();
    return picture;
}

Texture gymWall() {
    constexpr int kW = 64, kH = 256;
    Texture picture(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The colour depends on the row alone, so the picture repeats sideways without a
            // visible join. Later tests win: rows 0 to 89 are blue, 90 to 99 orange, and the pale
            // rest has a darker line at 100, 124, 148 and so on.
            Color c = y < 90 ? Color{0.22f, 0.36f, 0.62f, 1} : Color{0.93f, 0.92f, 0.88f, 1};
            if (y >= 90 && y < 100) c = Color{0.95f, 0.55f, 0.18f, 1};
            if (y >= 100 && (y - 100) % 24 == 0) c = Color{0.85f, 0.84f, 0.80f, 1};
            picture.setPixel(x, y, toColor32(c));
        }
    picture.apply();
    return picture;
}

Texture boardPicture() {
    constexpr int kW = 320, kH = 220;
    Texture picture(kW, kH, toColor32({0.98f, 0.98f, 1.0f, 1}));
    const Color red{0.85f, 0.16f, 0.14f, 1};
    paintRect(picture, {0, 0, kW, 10}, red);
    paintRect(picture, {0, kH - 10, kW, 10}, red);
    paintRect(picture, {0, 0, 10, kH}, red);
    paintRect(picture, {kW - 10, 0, 10, kH}, red);
    // The inner frame: four bars 8 thick that overlap at the corners, from 110 to 210 in x,
    // centred on the board's 160, and from 30 to 110 in y.
    paintRect(picture, {110, 30, 100, 8}, red);
    paintRect(picture, {110, 30, 8, 80}, red);
    paintRect(picture, {202, 30, 8, 80}, red);
    paintRect(picture, {110, 102, 100, 8}, red);
    picture.apply();
    return picture;
}

}  // namespace

std::vector<std::vector<Vec3>> netCords(float top, float bottom, float depth) {
    constexpr int kCords = 12, kKnots = 5;
    std::vector<std::vector<Vec3>> cords;
    for (int k = 0; k < kCords; ++k) {
        std::vector<Vec3> cord;
        for (int j = 0; j < kKnots; ++j) {
            const float share = static_cast<float>(j) / (kKnots - 1);
            // Odd knots are turned by half the spacing of the cords, 15 of 30 degrees: cord 0 runs
            // 0, 15, 0, 15, 0 and cord 1 runs 30, 45, 30, 45, 30.
            const float a = (static_cast<float>(k) + 0.5f * static_cast<float>(j % 2)) * (2.0f * kPi / kCords);
            // Radius and drop both follow `share`, which goes from 0 to 1 in quarters: a top of
            // 1.0 and a bottom of 0.6 give 1.0, 0.9, 0.8, 0.7, 0.6.
            const float r = top + (bottom - top) * share;
            cord.push_back({r * std::sin(a), -depth * share, r * std::cos(a)});
        }
        cords.push_back(std::move(cord));
    }
    return cords;
}

void defineBasketballAssets() {
    defineOnce("basketball", [](Assets& a) {
        a.defineMesh("basketball-ball", [] {
            Mesh ball = sphereMesh(kBasketballRadius, 32, 16);
            ball.name = "basketball-ball";
            return ball;
        });
        a.defineMesh("basketball-ring", [] {
            // Sized from GoalHoop's constants, so the drawn rim keeps the radius of the circle of
            // spheres that balls bounce off.
            Mesh ring = torusMesh(GoalHoop::kRadius, GoalHoop::kSphereRadius, 48, 10);
            ring.name = "basketball-ring";
            return ring;
        });
        a.defineTexture("basketball-ball", [] { return ballPicture(); });
        a.defineTexture("basketball-floor", [] {
            Boards maple;
            maple.boardWidth = 16;
            maple.boardLength = 96;
            maple.light = {0.95f, 0.74f, 0.48f, 1};
            maple.dark = {0.80f, 0.56f, 0.32f, 1};
            maple.gap = {0.45f, 0.28f, 0.14f, 1};
            maple.gapPixels = 1;
            maple.seed = 31;
            return tiled(boardsPicture(maple));
        });
        a.defineTexture("basketball-court", [] { return courtPicture(); });
        a.defineTexture("basketball-wall", [] { return tiled(gymWall()); });
        a.defineTexture("basketball-board", [] { return boardPicture(); });
        // The ball's mesh, texture and material share one name; each kind is registered
        // separately.
        a.defineMaterial("basketball-ball", [] {
            return texturedMaterial("basketball-ball", "basketball-ball", {1, 1}, 0.25f);
        });
        a.defineMaterial("basketball-floor", [] {
            return texturedMaterial("basketball-floor", "basketball-floor", {10, 10}, 0.3f);
        });
        a.defineMaterial("basketball-wall", [] {
            return texturedMaterial("basketball-wall", "basketball-wall", {12, 1});
        });
        a.defineMaterial("basketball-board", [] {
            return texturedMaterial("basketball-board", "basketball-board", {1, 1}, 0.4f);
        });
        a.defineMaterial("basketball-court", [] {
            Material m = texturedMaterial("basketball-court", "basketball-court", {1, 1});
            m.blend = BlendMode::Transparent;
            return m;
        });
        a.defineMaterial("basketball-net", [] {
            Material m = litMaterial("basketball-net", {0.97f, 0.97f, 0.97f, 1}, 0.0f);
            // No face is culled, so the net's cords show from either side.
            m.cull = CullMode::None;
            return m;
        });
        a.defineMaterial("basketball-ring", [] {
            return litMaterial("basketball-ring", {0.95f, 0.35f, 0.10f, 1}, 0.6f);
        });
        a.defineMaterial("basketball-steel", [] {
            return litMaterial("basketball-steel", {0.42f, 0.45f, 0.50f, 1}, 0.6f);
        });
        a.defineMaterial("basketball-mat", [] {
            return litMaterial("basketball-mat", {0.18f, 0.50f, 0.36f, 1}, 0.05f);
        });
        // Additive blending brightens what lies behind, so the stars glow instead of covering it.
        a.defineMaterial("basketball-star",
                         [] { return effectMaterial("basketball-star", "star", BlendMode::Additive); });

        defineSound(a, "basketball-throw",
                    WhooshParams{.pitch = 700.0f, .length = 0.32f, .peakAt = 0.3f, .peak = 0.5f, .seed = 41});
        // the hollow thump of a pumped ball
        defineSound(a, "basketball-bounce",
                    PopParams{.pitch = 120.0f,
                              .length = 0.22f,
                              .brightness = 0.2f,
                              .noise = 0.25f,
                              .decay = 0.06f,
                              .peak = 0.8f,
                              .seed = 42});
        // a crowd's roar swelling and dying away
        defineSound(
            a, "basketball-cheer",
            WhooshParams{
                .pitch = 2200.0f, .length = 1.6f, .brightness = 0.8f, .peakAt = 0.3f, .peak = 0.6f, .seed = 43});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineBasketballAssets);

}  // namespace tb
