// The throwing, chopping and harvest games.
#include <cmath>
#include <vector>

#include "catalogue/icons/icon_kit.h"

namespace tb::icons {
namespace {

void bubble(Canvas& c, Vec2 at, float r) {
    // The other marks scale with r, but this file's outer ring at the inner circle r - 2 stays 2
    // units wide at any size. The radius must therefore stay above 2; the smallest bubble, at 9,
    // leaves an inner circle of 7.
    c.fill(circle(at, r), Fill::radial(hex(0xffffff, 0.05f), hex(0x6fe3ff, 0.6f)));
    c.fill(arc(at, r * 0.8f, 200, 300, r * 0.2f), hex(0xc8a6ff, 0.55f));
    c.fill(ShapePath().circle(at, r).circle(at, r - 2.0f, true), Fill::linear(hex(0x3fd0ff), hex(0xb98cff), 45.0f));
    c.fill(arc(at, r * 0.72f, 105, 160, r * 0.16f), Color{1, 1, 1, 0.9f});
    c.fill(circle(at + Vec2{r * 0.45f, -r * 0.45f}, r * 0.08f), Color{1, 1, 1, 0.8f});
}

void bubbles(Canvas& c) {
    bubble(c, {38, 40}, 28);
    bubble(c, {74, 70}, 17);
    bubble(c, {76, 24}, 10);
    bubble(c, {22, 82}, 9);
    burst(c, {84, 44}, 3, 8, 6, Color{1, 1, 1, 0.9f}, 2.0f);
}

void paperToss(Canvas& c) {
    // The bin.
    c.fill(poly({{50, 4}, {86, 4}, {92, 46}, {44, 46}}), Fill::linear(hex(0x2f9e4a), hex(0x5cc46e), 0.0f));
    ShapePath mesh;
    // Starting at 1 and stopping at 4 gives t = 0.2 to 0.8, so no wire falls on the slanted sides
    // of the bin.
    for (int i = 1; i < 5; ++i) {
        const float t = static_cast<float>(i) / 5.0f;
        // The wires fan out with the bin, whose mouth is wider than its foot and lies higher, as y
        // grows upwards. For i = 1 the wire runs from (52.4, 6) to (53.6, 44), for i = 4 from
        // (77.6, 6) to (82.4, 44).
        mesh.line({50 + 36 * t - 6 * (1 - t), 6}, {44 + 48 * t, 44}, 1.2f);
    }
    c.fill(mesh, hex(0x237a38));
    // The opening is painted after the mesh so that it hides the upper ends of the wires at y =
    // 44.
    c.fill(ellipse({68, 46}, {25, 5}), hex(0x1b4a27));
    c.fill(ellipseRing({68, 46}, {24, 4.5f}, 2), hex(0x7ad68a));
    // The flight of the paper ball, dropping into the bin.
    auto flight = [](float t) {
        // A quadratic Bezier curve: t = 0 gives a, t = 1 gives z just above the bin, and m only
        // pulls the curve upwards without lying on it. At t = 0.5 the point is a/4 + m/2 + z/4 =
        // (56, 78).
        const Vec2 a{36, 76}, m{60, 92}, z{68, 52};
        return a * ((1 - t) * (1 - t)) + m * (2 * t * (1 - t)) + z * (t * t);
    };
    // Each dash is a straight chord over 0.14 of the curve, with a gap of 0.16 before the next.
    // The last one ends at t = 0.86, short of the bin.
    for (float t : {0.12f, 0.42f, 0.72f}) c.fill(stroke({flight(t), flight(t + 0.14f)}, 2.6f), Color{1, 1, 1, 0.85f});
    // The outline and the creases are offsets from b, so changing b moves the whole ball. The
    // flight starts from its own point a and has to be moved along with it.
    const Vec2 b{24, 72};
    ShapePath paper = poly({b + Vec2{-13, -4}, b + Vec2{-6, -13}, b + Vec2{6, -12}, b + Vec2{13, -3},
                            b + Vec2{12, 8}, b + Vec2{4, 14}, b + Vec2{-8, 12}, b + Vec2{-14, 5}});
    c.fill(paper, Fill::radial(Color::white(), hex(0xc9d0da)));
    c.fill(stroke({b + Vec2{-8, -3}, b + Vec2{-1, 3}, b + Vec2{7, -2}}, 1.4f), hex(0xaab3c0));
    c.fill(stroke({b + Vec2{-4, 9}, b + Vec2{1, 3}, b + Vec2{9, 6}}, 1.4f), hex(0xaab3c0));
}

void basketball(Canvas& c) {
    // Board, rim and net; the ball dropping in.
    c.fill(box({36, 54, 60, 42}, 4), Color::white());
    c.fill(ShapePath().rect({52, 62, 28, 22}).rect({55, 65, 22, 16}, true), hex(0xe2463c));
    c.fill(box({62, 50, 8, 6}), hex(0x8d97a8));
    ShapePath net;
    // Five cords with t from 0 to 1, both edges included. They narrow from 40 units across at y =
    // 50 to 24 at y = 26.
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i) / 4.0f;
        net.line({46 + 40 * t, 50}, {54 + 24 * t, 26}, 1.6f);
    }
    // The cross cords stop just inside the outer ones. At y = 42 the net spans about 48.7 to 83.3,
    // and the cord runs from 50 to 82.
    net.line({50, 42}, {82, 42}, 1.4f).line({53, 33}, {79, 33}, 1.4f);
    c.fill(net, Color{1, 1, 1, 0.95f});
    const Vec2 b{28, 50};
    c.fill(circle(b, 20), Fill::radial(hex(0xffa24d), hex(0xd9571c)));
    ShapePath seams;
    seams.line(b + Vec2{-20, 0}, b + Vec2{20, 0}, 1.8f).line(b + Vec2{0, -20}, b + Vec2{0, 20}, 1.8f);
    // The side seams belong to circles centred outside the ball, 22 units left and right of b.
    // With radius 14 and 60 degrees either way, their ends lie about 19.3 from b, inside the
    // ball's radius of 20.
    seams.arc(b + Vec2{-22, 0}, 14, -60, 60, 1.8f).arc(b + Vec2{22, 0}, 14, 120, 240, 1.8f);
    c.fill(seams, hex(0x5a2410));
    glint(c, b + Vec2{-7, 8}, 7);
    // The rim comes last so that it crosses over both the net and the right edge of the ball,
    // which reaches x = 48 while the rim begins near 45.
    c.fill(ellipseRing({66, 50}, {21, 4}, 3.4f), hex(0xff6a1c));
}

void axe(Canvas& c) {
    // A log lying on its side, its cut end facing us, the axe bitten in.
    c.fill(box({20, 10, 76, 36}, 6), Fill::linear(hex(0x7a4a24), hex(0xa56b3a)));
    c.fill(ShapePath().rect({26, 20, 60, 2.2f}).rect({34, 32, 54, 2.2f}), hex(0x5e3619));
    // The cut end is centred on the log's left edge, and its half height of 18 matches half of the
    // log's 36, so it covers the rounded corners there.
    c.fill(ellipse({20, 28}, {12, 18}), hex(0xe8c48e));
    c.fill(ellipseRing({20, 28}, {7.5f, 12}, 1.6f), hex(0xc49560));
    c.fill(ellipseRing({20, 28}, {3.5f, 6}, 1.6f), hex(0xc49560));
    c.fill(stroke({{48, 46}, {44, 40}, {48, 34}}, 1.6f), hex(0x4a2a12));
    // The handle goes down before the head, which then covers its lower end at (54, 50).
    c.fill(stroke({{86, 92}, {54, 50}}, 7), Fill::linear(hex(0xd9a066), hex(0x9a6234), 0.0f));
    c.fill(poly({{38, 48}, {52, 38}, {66, 58}, {58, 70}, {48, 64}}), Fill::linear(hex(0x8d97a8), hex(0xdfe5ee), 0.0f));
    c.fill(poly({{38, 48}, {46, 42}, {44, 56}}), hex(0x6a7385));
}

void vegetables(Canvas& c) {
    c.fill(box({4, 6, 92, 36}, 8), hex(0xb77a42));
    // Both boxes end at y = 42, but this one starts 4 units higher. The strip left showing below
    // it reads as the thickness of the board.
    c.fill(box({4, 10, 92, 32}, 8), Fill::linear(hex(0xd99a5a), hex(0xeab57a)));
    c.fill(circle({86, 30}, 3.5f), hex(0x9a6234));
    // A carrot with its rounds sliced off, and the knife.
    c.fill(poly({{12, 30}, {54, 22}, {54, 38}}), Fill::linear(hex(0xff9a2e), hex(0xe0661a)));
    c.fill(ShapePath().ellipse({10, 30}, {4, 6}, 0), hex(0xe0661a));
    // The outer leaves mirror each other about y = 30, the carrot's axis, with tilts of 35 and -35
    // degrees.
    c.fill(ShapePath().ellipse({63, 36}, {9, 3.2f}, 35).ellipse({65, 30}, {10, 3.2f}, 0).ellipse({63, 24}, {9, 3.2f}, -35),
           hex(0x3fbf5a));
    for (int i = 0; i < 3; ++i) {
        // The remainder lifts only the middle slice: the centres are (24, 50), (35, 54) and (46,
        // 50).
        const Vec2 p{24.0f + static_cast<float>(i) * 11.0f, 50.0f + static_cast<float>(i % 2) * 4.0f};
        c.fill(ellipse(p, {4.5f, 6.5f}, 10), hex(0xe0661a));
        // The shift of 0.8 to the right leaves a dark rim about 1.9 wide on the left and 0.3 on
        // the right, which gives the slice its depth.
        c.fill(ellipse(p + Vec2{0.8f, 0}, {3.4f, 5.2f}, 10), hex(0xffab4d));
        c.fill(circle(p + Vec2{0.8f, 0}, 1.3f), hex(0xff8a1c));
    }
    c.fill(poly({{14, 66}, {70, 58}, {74, 72}, {20, 76}}), Fill::linear(hex(0xa9b3c2), hex(0xf2f5f9)));
    c.fill(stroke({{74, 65}, {94, 63}}, 9), hex(0x2a2d3a));
    glint(c, {36, 70}, 6);
}

void harvest(Canvas& c) {
    // Golden stalks in front of the field and the harvester driving through.
    c.fill(box({2, 4, 96, 30}, 6), hex(0xc98a3b));
    ShapePath stalks, heads;
    for (int i = 0; i < 9; ++i) {
        // Nine stalks 11 units apart, from x = 6 to x = 94. They are filled before the machine, so
        // its body paints over those in the middle.
        const float x = 6.0f + static_cast<float>(i) * 11.0f;
        stalks.line({x, 6}, {x + 2, 36}, 1.8f);
        heads.ellipse({x + 2, 38}, {2.6f, 6.5f}, -8);
    }
    c.fill(stalks, hex(0xd9a13a));
    c.fill(heads, hex(0xffd05a));
    const Color body = hex(0xe2463c);
    c.fill(box({30, 34, 52, 26}, 5), body);
    c.fill(box({54, 58, 22, 24}, 4), body);
    c.fill(box({58, 64, 14, 14}, 2), hex(0xbfe8ff));
    c.fill(box({10, 36, 22, 14}, 3), hex(0xffc83d));
    c.fill(ShapePath().line({12, 43}, {30, 43}, 2).line({21, 37}, {21, 49}, 2), hex(0xb8860b));
    // Only the first element spells out std::pair. The braces after it take the type deduced from
    // it, so the first one must keep its type and its float radius.
    for (const auto& [p, r] : {std::pair{Vec2{70, 32}, 13.0f}, {Vec2{38, 30}, 9.0f}}) {
        c.fill(circle(p, r), hex(0x2a2d3a));
        c.fill(circle(p, r * 0.45f), hex(0xc7ced8));
    }
    c.fill(box({34, 52, 16, 4}, 2), Color{1, 1, 1, 0.35f});
}

void ingots(Canvas& c) {
    // A row of gold bars and the saw cutting the nearest one.
    const Color gold = hex(0xffc53a);
    // Counting down paints the far bars first and the nearest, i = 0, last. The bars are 30 wide
    // but only 26 apart, so each nearer one overlaps its neighbour by 4 units.
    for (int i = 2; i >= 0; --i) {
        const float x = 6.0f + static_cast<float>(i) * 26.0f, y = 10.0f + static_cast<float>(i) * 4.0f;
        c.fill(poly({{x, y}, {x + 30, y}, {x + 26, y + 16}, {x + 4, y + 16}}), darker(gold, 0.78f));
        // The top face starts on the upper edge of the front face, from x + 4 to x + 26 at y + 16;
        // the two must change together or a gap opens.
        c.fill(poly({{x + 4, y + 16}, {x + 26, y + 16}, {x + 22, y + 24}, {x + 8, y + 24}}), lighter(gold, 0.2f));
        c.fill(stroke({{x + 9, y + 20}, {x + 18, y + 20}}, 1.4f), Color{1, 1, 1, 0.6f});
    }
    const Vec2 saw{34, 60};
    c.fill(star(saw, 26, 21, 18, 0), hex(0x9aa4b5));
    c.fill(circle(saw, 20), Fill::radial(hex(0xeef2f7), hex(0x9aa4b5)));
    c.fill(ShapePath().circle(saw, 6).circle(saw, 2.6f, true), hex(0x3b3f52));
    c.fill(box({58, 56, 38, 8}, 3), hex(0xd93a30));
    // Angles run anticlockwise from the right, so 20 to 160 degrees passes over the top of the
    // blade.
    c.fill(arc(saw, 29, 20, 160, 5), hex(0xd93a30));
    burst(c, {34, 30}, 4, 13, 7, hex(0xfff1a8), 2.2f);
}

// An entry pairs a name with a function that takes just the canvas. bubble needs a place and a
// radius too, so it is reached through bubbles.
constexpr NamedDrawing kThrowing[] = {
    {"bubbles", bubbles},       {"paper-toss", paperToss}, {"basketball", basketball}, {"axe", axe},
    {"vegetables", vegetables}, {"harvest", harvest},      {"ingots", ingots},
};

}  // namespace

// The span is a view and copies nothing. It stays valid for the whole run because the table has
// static storage.
std::span<const NamedDrawing> throwingDrawings() { return kThrowing; }

}  // namespace tb::icons
