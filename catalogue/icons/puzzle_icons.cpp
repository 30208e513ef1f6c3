// The puzzles: the cube, the cards, the block board, the pairs, the picture
// spin and the sliding tiles.
#include <array>
#include <cmath>
#include <vector>
#include <string>

#include "catalogue/icons/icon_kit.h"

namespace tb::icons {
namespace {

// A point of a face given by its corners, at fractions (u, v).
Vec2 onQuad(Vec2 p00, Vec2 p10, Vec2 p01, Vec2 p11, float u, float v) {
    // Bilinear: `u` moves along the two opposite edges p00-p10 and p01-p11, then `v` moves between
    // the two points found. At (0.5, 0.5) this is the average of the four corners.
    return lerpUnclamped(lerpUnclamped(p00, p10, u), lerpUnclamped(p01, p11, u), v);
}

// The nine colours are read row by row: the index grows first from p00 towards p10, then towards
// p01. `light` is the factor given to darker(), so 1 leaves the colours as they are.
void stickers(Canvas& c, Vec2 p00, Vec2 p10, Vec2 p01, Vec2 p11, const std::array<std::uint32_t, 9>& colours,
              float light) {
    constexpr float gap = 0.08f;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // The gap is a fraction of one cell, taken off both sides: the first sticker covers
            // about 0.027 to 0.307 of the face and the second starts at 0.36. What was painted
            // before shows between them.
            const float u0 = (static_cast<float>(i) + gap) / 3.0f, u1 = (static_cast<float>(i + 1) - gap) / 3.0f;
            const float v0 = (static_cast<float>(j) + gap) / 3.0f, v1 = (static_cast<float>(j + 1) - gap) / 3.0f;
            const Color col = darker(hex(colours[static_cast<std::size_t>(j * 3 + i)]), light);
            c.fill(poly({onQuad(p00, p10, p01, p11, u0, v0), onQuad(p00, p10, p01, p11, u1, v0),
                         onQuad(p00, p10, p01, p11, u1, v1), onQuad(p00, p10, p01, p11, u0, v1)}),
                   col);
        }
}

void rubik(Canvas& c) {
    constexpr std::uint32_t W = 0xf7f7f2, Y = 0xffd21f, R = 0xe8262b, O = 0xff8a1c, B = 0x1f6fe5, G = 0x1fb25a;
    const Vec2 o{50, 12};
    const float s = 44;
    // The dark silhouette goes first and shows through as the seams between stickers. Its six
    // corners are the outer ones of the cube; with s = 44 they span x from about 12 to 88 and y
    // from 12 to 100.
    c.fill(poly({iso(o, 0, 0, 0), iso(o, s, 0, 0), iso(o, s, s, 0), iso(o, s, s, s), iso(o, 0, s, s), iso(o, 0, 0, s)}),
           hex(0x1b1c26));
    // Top: from the near corner; right face: x and y; left face: z and y.
    stickers(c, iso(o, 0, s, 0), iso(o, s, s, 0), iso(o, 0, s, s), iso(o, s, s, s), {W, W, Y, W, W, W, O, W, W}, 1.0f);
    // Both side faces start at the near bottom corner, so the rows of the left face run from the
    // middle edge outwards to the left. The factors make the right face the darkest and leave the
    // top at full strength.
    stickers(c, iso(o, 0, 0, 0), iso(o, s, 0, 0), iso(o, 0, s, 0), iso(o, s, s, 0), {B, B, B, G, B, B, B, B, Y}, 0.78f);
    stickers(c, iso(o, 0, 0, 0), iso(o, 0, 0, s), iso(o, 0, s, 0), iso(o, 0, s, s), {R, R, R, R, R, B, R, R, R}, 0.9f);
    glint(c, iso(o, s * 0.5f, s, s * 0.5f) + Vec2{-6, 4}, 10);
}

void card(Canvas& c, Vec2 centre, float angle, Color face) {
    const Rect r = Rect::fromCenterSize(centre, {42, 58});
    // Cards fan out around a point below their centres. klondike() repeats this pivot for the
    // marks it paints on the cards, and the two must agree or the marks slide off. At 24 degrees,
    // a card centred at (50, 52) moves to about (33, 48).
    const Vec2 pivot{50, 10};
    ShapePath rim = box({r.x - 1.2f, r.y - 1.2f, r.width + 2.4f, r.height + 2.4f}, 6);
    rim.rotate(pivot, angle);
    c.fill(rim, hex(0x9aa0b5));
    ShapePath body = box(r, 5);
    body.rotate(pivot, angle);
    c.fill(body, face);
}

void klondike(Canvas& c) {
    const Vec2 pivot{50, 10};
    // The card behind on the left shows its back.
    card(c, {50, 52}, 24, hex(0x2c5bd6));
    ShapePath pattern = box(Rect::fromCenterSize({50, 52}, {32, 48}), 3);
    pattern.rotate(pivot, 24);
    c.fill(pattern, hex(0x5f86f0));
    ShapePath lozenge = diamond({50, 52}, 26);
    lozenge.rotate(pivot, 24);
    c.fill(lozenge, hex(0xdfe7ff));
    card(c, {50, 52}, -24, Color::white());
    ShapePath h = heart({50, 56}, 20);
    h.rotate(pivot, -24);
    c.fill(h, hex(0xe53340));
    card(c, {50, 50}, 0, Color::white());
    c.fill(spade({50, 46}, 26), hex(0x1f2233));
    c.text("A", {37, 70}, 13, hex(0x1f2233));
}

void block(Canvas& c, const Rect& r, Color col) {
    c.fill(box(r, 2.2f), darker(col, 0.72f));
    // The face leaves out the lowest 14 percent, so the darker base shows as an edge underneath:
    // about 2.2 units on a block 15.4 high.
    c.fill(box({r.x, r.y + r.height * 0.14f, r.width, r.height * 0.86f}, 2.2f), col);
    c.fill(box({r.x + r.width * 0.2f, r.y + r.height * 0.6f, r.width * 0.6f, r.height * 0.16f}, 1.5f),
           Color{1, 1, 1, 0.45f});
}

void blocks(Canvas& c) {
    const float cell = 17.0f, x0 = 7.5f, y0 = 2;
    c.fill(box({x0 - 3, y0 - 3, cell * 5 + 6, cell * 3 + 6}, 6), hex(0x23284a));
    const Color red = hex(0xff5a5f), yellow = hex(0xffc93c), green = hex(0x3ad07a), blue = hex(0x3d8bff),
                purple = hex(0xa66bff);
    // Written as it looks, top row first. A clear colour marks an empty cell, recognised below by
    // its zero alpha.
    const std::array<Color, 15> board{red,    red,   Color::clear(), blue,  blue,          yellow, green, green,
                                      blue,   purple, yellow, yellow, green, Color::clear(), purple};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 5; ++i) {
            // j counts rows upward from the bottom while the table starts at the top, hence 2 - j:
            // j = 0 reads entries 10 to 14.
            const Color col = board[static_cast<std::size_t>((2 - j) * 5 + i)];
            const Rect r{x0 + static_cast<float>(i) * cell + 0.8f, y0 + static_cast<float>(j) * cell + 0.8f, cell - 1.6f,
                         cell - 1.6f};
            if (col.a > 0)
                block(c, r, col);
            else
                c.fill(box(r, 2), hex(0x333a66));
        }
    // A T piece falling into the gap.
    const Color t = hex(0xff8f3c);
    // The piece starts one column in, so its stem hangs over the third column, where the top row
    // has its empty cell.
    const float fx = x0 + cell, fy = 62;
    block(c, {fx + 0.8f, fy + cell, cell - 1.6f, cell - 1.6f}, t);
    block(c, {fx + cell + 0.8f, fy + cell, cell - 1.6f, cell - 1.6f}, t);
    block(c, {fx + 2 * cell + 0.8f, fy + cell, cell - 1.6f, cell - 1.6f}, t);
    block(c, {fx + cell + 0.8f, fy, cell - 1.6f, cell - 1.6f}, t);
    c.fill(stroke({{fx + cell * 1.5f, fy - 3}, {fx + cell * 1.5f, fy - 9}}, 2.4f), Color{1, 1, 1, 0.8f});
    c.fill(stroke({{fx + 4, fy + 6}, {fx + 4, fy - 1}}, 2.0f), Color{1, 1, 1, 0.55f});
    c.fill(stroke({{fx + cell * 3 - 4, fy + 6}, {fx + cell * 3 - 4, fy - 1}}, 2.0f), Color{1, 1, 1, 0.55f});
}

void slidingTiles(Canvas& c) {
    c.fill(box({4, 4, 92, 92}, 12), hex(0x5b3a1e));
    c.fill(box({8, 8, 84, 84}, 9), hex(0x3b2412));
    const float cell = 27.3f, x0 = 9.5f, y0 = 9.5f;
    int n = 1;
    // Rows run from the top down because y grows upward, which puts tile 1 at the top left.
    for (int j = 2; j >= 0; --j)
        for (int i = 0; i < 3; ++i, ++n) {
            // The break leaves only the inner loop, but n reaches 9 in the last cell of the last
            // row, so nothing is left to draw and that cell stays empty.
            if (n == 9) break;
            float x = x0 + static_cast<float>(i) * cell;
            // Tile 8 moves about 12.3 to the right, so it stands partly in its own cell and partly
            // in the empty one.
            if (n == 8) x += cell * 0.45f;   // sliding into the gap
            const Rect r{x + 0.9f, y0 + static_cast<float>(j) * cell + 0.9f, cell - 1.8f, cell - 1.8f};
            c.fill(box(r, 4), hex(0xd99a52));
            c.fill(box({r.x, r.y + 1.8f, r.width, r.height - 1.8f}, 4), hex(0xffd08a));
            c.text(std::to_string(n), r.center() + Vec2{0, 0.8f}, 15, hex(0x6b3b12));
        }
    c.fill(stroke({{72, 22}, {84, 22}}, 2.4f), Color{1, 1, 1, 0.75f});
    c.fill(poly({{86, 22}, {81, 26}, {81, 18}}), Color{1, 1, 1, 0.75f});
}

void matching(Canvas& c) {
    // A heap of things above a tray holding a matched pair.
    c.fill(box({8, 4, 84, 30}, 10), hex(0x2a2f5c, 0.9f));
    c.fill(box({12, 8, 36, 22}, 7), hex(0x444c8c));
    c.fill(box({52, 8, 36, 22}, 7), hex(0x444c8c));
    ball(c, {30, 19}, 10, hex(0xff4d5e));
    ball(c, {70, 19}, 10, hex(0xff4d5e));
    // The position is the nearest bottom corner, not the centre: this box spans about 31 units
    // around x = 30 and rises to y = 80. The heart filled later overlaps it.
    isoBox(c, {30, 44}, {18, 18, 18}, hex(0x39c27a));
    c.fill(star({68, 62}, 19, 8.5f, 5), hex(0xffc83d));
    c.fill(star({68, 62}, 11, 5, 5), hex(0xffe38a));
    c.fill(heart({46, 76}, 22), hex(0xff6fb1));
    glint(c, {40, 80}, 5);
    ball(c, {80, 40}, 9, hex(0x4aa3ff));
}

void photoSpin(Canvas& c) {
    const Rect frame{8, 8, 84, 84};
    c.fill(box({frame.x - 3, frame.y - 3, frame.width + 6, frame.height + 6}, 8), Color::white());
    c.fill(box(frame, 5), Fill::linear(hex(0xbfe8ff), hex(0x4aa8f0)));
    c.fill(circle({66, 70}, 11), hex(0xffd23a));
    // hills() may rise to 1.15 times the height it is given, here 32.2, so the crest stays below y
    // = 40.2. The area shares its left, right and bottom edges with the frame.
    c.fill(hills({8, 8, 84, 40}, 28), Fill::linear(hex(0x2f9e4a), hex(0x7ad65a)));
    // The picture cut into tiles: white seams, one tile turning.
    c.fill(box({36, 8, 2.6f, 84}), Color::white());
    c.fill(box({62, 8, 2.6f, 84}), Color::white());
    c.fill(box({8, 36, 84, 2.6f}), Color::white());
    c.fill(box({8, 62, 84, 2.6f}), Color::white());
    // A sweep of 300 degrees leaves a 60 degree opening in the ring. The arrowhead sits by the end
    // at 100 degrees, near (77, 86).
    c.fill(arc({78, 78}, 8, 100, 400, 3.4f), Color::white());
    c.fill(poly({{80, 91}, {73, 86}, {80, 82}}), Color::white());
}

// Lookups use the string, which need not match the function's name: "cards" draws klondike.
constexpr NamedDrawing kPuzzle[] = {
    {"rubik", rubik},         {"cards", klondike}, {"blocks", blocks},
    {"sliding-tiles", slidingTiles}, {"matching", matching}, {"photo-spin", photoSpin},
};

}  // namespace

std::span<const NamedDrawing> puzzleDrawings() { return kPuzzle; }

}  // namespace tb::icons
