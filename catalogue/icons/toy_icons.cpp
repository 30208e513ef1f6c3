// The physics toys: spinning, rolling, knocking down, aiming and tossing.
#include <array>
#include <cmath>
#include <vector>

#include "catalogue/icons/icon_kit.h"

namespace tb::icons {
namespace {

void spinner(Canvas& c) {
    const Vec2 o{50, 50};
    ShapePath body;
    for (int i = 0; i < 3; ++i) {
        // The lobes sit at 90, 210 and 330 degrees, which puts their centres near (50, 80), (24,
        // 35) and (76, 35).
        const float a = (90.0f + 120.0f * static_cast<float>(i)) * kDeg2Rad;
        const Vec2 lobe = o + Vec2{std::cos(a), std::sin(a)} * 30.0f;
        // Lobes, arms and hub are gathered in one path and filled once, so a single gradient runs
        // across the whole body instead of starting again in each part.
        body.circle(lobe, 17).line(o, lobe, 20);
    }
    body.circle(o, 18);
    c.fill(body, Fill::linear(hex(0x38e0d0), hex(0x7a5cff), 30.0f), {14, 14, 72, 72});
    // The bearings need a second pass, as the body is filled only after the first loop and would
    // cover them. The angle and the distance of 30 must match the first loop, or the bearings
    // leave their lobes.
    for (int i = 0; i < 3; ++i) {
        const float a = (90.0f + 120.0f * static_cast<float>(i)) * kDeg2Rad;
        const Vec2 lobe = o + Vec2{std::cos(a), std::sin(a)} * 30.0f;
        c.fill(circle(lobe, 10), Fill::radial(hex(0xf2f5f9), hex(0x8d97a8)));
        c.fill(circle(lobe, 4), hex(0x5a6272));
    }
    c.fill(circle(o, 12), Fill::radial(hex(0xffffff), hex(0xa9b3c2)));
    c.fill(circle(o, 6), hex(0xffc83d));
    c.fill(arc(o, 46, 20, 70, 3), Color{1, 1, 1, 0.75f});
    c.fill(arc(o, 46, 200, 250, 3), Color{1, 1, 1, 0.75f});
}

// Draws the pips of one die face. u and v are the projected half sides of the face, so a spot at
// (0.55, 0.55) lies just over halfway from the centre to a corner. The pip outlines are built from
// the same two vectors and slant with the face.
void pips(Canvas& c, Vec2 centre, Vec2 u, Vec2 v, int count, Color col) {
    // Positions on a face in fractions of its half sides.
    static constexpr std::array<std::array<float, 2>, 7> spots{{{0, 0}, {-0.55f, -0.55f}, {0.55f, 0.55f}, {-0.55f, 0.55f},
                                                                {0.55f, -0.55f}, {-0.55f, 0}, {0.55f, 0}}};
    // Row n - 1 lists the spots for n pips: five uses the centre and four corners, six the corners
    // and the two spots at v = 0. Entries not written out are zero, which would mean the centre
    // spot, but the loop stops at n and does not read them.
    static constexpr std::array<std::array<int, 6>, 7> layout{{{0}, {1, 2}, {0, 1, 2}, {1, 2, 3, 4}, {0, 1, 2, 3, 4},
                                                              {1, 2, 3, 4, 5, 6}, {}}};
    // Keeps both table lookups in range: a count of 0 draws one pip, a count of 9 draws six.
    const int n = std::clamp(count, 1, 6);
    for (int k = 0; k < n; ++k) {
        const auto& s = spots[static_cast<std::size_t>(layout[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)])];
        c.fill(ShapePath().polygon(onFace(centre + u * s[0] + v * s[1], u * 0.2f, v * 0.2f, 20)), col);
    }
}

void die(Canvas& c, Vec2 o, float s, Color body, Color pip, std::array<int, 3> faces) {
    isoBox(c, o, {s, s, s}, body);
    // Half edges of the cube on the canvas. Projecting from {0, 0} gives them as plain offsets
    // that can be added to any face centre; the vertical one is not foreshortened.
    const Vec2 ex = iso({0, 0}, s * 0.5f, 0, 0), ey{0, s * 0.5f}, ez = iso({0, 0}, 0, 0, s * 0.5f);
    // The faces array is read in the order top (y = s), the side at z = 0, the side at x = 0. Each
    // centre is the cube's midpoint with one coordinate moved onto that face, and the side pips
    // are darkened a little to go with the shading.
    pips(c, iso(o, s * 0.5f, s, s * 0.5f), ex, ez, faces[0], pip);
    pips(c, iso(o, s * 0.5f, s * 0.5f, 0), ex, ey, faces[1], darker(pip, 0.9f));
    pips(c, iso(o, 0, s * 0.5f, s * 0.5f), ez, ey, faces[2], darker(pip, 0.95f));
}

void dice(Canvas& c) {
    // The die higher on the canvas is drawn first, so the lower, larger one can overlap it and
    // look nearer.
    die(c, {66, 34}, 28, hex(0xf7f7f2), hex(0xe2463c), {5, 3, 2});
    die(c, {34, 8}, 30, hex(0xe2463c), Color::white(), {6, 1, 4});
}

void can(Canvas& c, Vec2 base, Color label) {
    cylinder(c, base, 9, 22, label, hex(0xd7dde6));
    // The band starts at base.x - 9 and is 18 wide to span the cylinder's radius of 9; both
    // numbers have to change together.
    c.fill(box({base.x - 9, base.y + 8, 18, 6}), Color{1, 1, 1, 0.85f});
    c.fill(ellipseRing(base + Vec2{0, 22}, {7, 2.2f}, 1.2f), hex(0x9aa4b5));
}

void cans(Canvas& c) {
    // One colour for each can of the pyramid, 3 + 2 + 1 = 6. A fourth row would need ten, since k
    // runs on across the rows and indexes this array unchecked.
    const std::array<std::uint32_t, 6> labels{0xe2463c, 0x3d8bff, 0x38c978, 0xffa63d, 0xa66bff, 0xff4f9a};
    int k = 0;
    // Each row holds one can fewer and shifts right by 10, half the spacing, so a can stands over
    // the gap below. Row 0 has x = 30, 50, 70 at y = 6, row 1 has 40 and 60 at y = 31, row 2 has
    // 50 at y = 56.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i, ++k)
            can(c, {30.0f + static_cast<float>(i) * 20.0f + static_cast<float>(row) * 10.0f, 6.0f + static_cast<float>(row) * 25.0f},
                hex(labels[static_cast<std::size_t>(k)]));
    ball(c, {86, 82}, 9, hex(0xffd23a));
    c.fill(ShapePath().line({70, 88}, {58, 92}, 2.2f).line({72, 80}, {60, 80}, 2.2f), Color{1, 1, 1, 0.75f});
}

void darts(Canvas& c) {
    const Vec2 o{46, 46};
    c.fill(circle(o, 42), hex(0x1f2233));
    for (int i = 0; i < 20; ++i) {
        // Twenty sectors of 18 degrees make the full circle. Starting at 81 centres the first on
        // 90, straight up, as it spans 81 to 99. The angles are not wrapped, and the last sector
        // ends at 441.
        const float a0 = 81.0f + 18.0f * static_cast<float>(i), a1 = a0 + 18.0f;
        // The colours alternate cleanly round the board only because the number of sectors is
        // even; with an odd number two dark ones would meet at the top.
        const bool dark = i % 2 == 0;
        // The full wedge goes first, then the two narrow bands in the contrasting colours on top
        // of it. The other order would bury the bands.
        c.fill(annularSector(o, 0, 34, a0, a1), dark ? hex(0x2a2d3a) : hex(0xf3e6c4));
        c.fill(annularSector(o, 31, 34, a0, a1), dark ? hex(0xe2463c) : hex(0x2fa85a));
        c.fill(annularSector(o, 18, 21, a0, a1), dark ? hex(0xe2463c) : hex(0x2fa85a));
    }
    // The bull is painted after the loop to cover the point where all the wedges meet.
    c.fill(circle(o, 6), hex(0x2fa85a));
    c.fill(circle(o, 3), hex(0xe2463c));
    // A dart stuck near the middle, flights towards us.
    c.fill(stroke({{52, 52}, {74, 74}}, 3), hex(0x8d97a8));
    c.fill(stroke({{74, 74}, {82, 82}}, 5), hex(0x3d8bff));
    // The two flights share the edge from (78, 78) to (88, 88) and mirror each other across the
    // dart's diagonal: (96, 84) against (84, 96).
    c.fill(poly({{78, 78}, {96, 84}, {88, 88}}), hex(0xffc83d));
    c.fill(poly({{78, 78}, {84, 96}, {88, 88}}), hex(0xffa63d));
}

void bowling(Canvas& c) {
    // A pin: a profile of the curve, mirrored.
    std::vector<Vec2> right, pts;
    // Each pair is a height above the pin's foot and the half width there, from the foot up to the
    // crown.
    const std::array<std::array<float, 2>, 9> profile{{{0, 6}, {10, 9}, {24, 13}, {40, 10}, {52, 5.5f}, {62, 5}, {72, 7.2f}, {80, 6}, {86, 0}}};
    // Moves the profile to the axis x = 64 and the foot to y = 6. The widest pair, {24, 13},
    // becomes (77, 30).
    for (const auto& p : profile) right.push_back({64.0f + p[1], 6.0f + p[0]});
    pts = right;
    // 128 - x mirrors a point about x = 64, so (77, 30) gives (51, 30). Going backwards lets the
    // outline climb the right side and come down the left; in forward order it would cross itself.
    for (auto it = right.rbegin(); it != right.rend(); ++it) pts.push_back({128.0f - it->x, it->y});
    c.fill(ShapePath().polygon(pts), Fill::linear(Color::white(), hex(0xc9d0da), 0.0f));
    // The two stripes lie on the neck, which is 11 wide at this height, and their width of 12 just
    // covers it. They are placed in canvas coordinates and do not follow the profile.
    c.fill(box({58, 58, 12, 2.6f}), hex(0xe2463c));
    c.fill(box({58, 62.5f, 12, 2.6f}), hex(0xe2463c));
    glint(c, {60, 30}, 5);
    // The ball rolling in front.
    const Vec2 b{34, 28};
    c.fill(circle(b, 24), Fill::radial(hex(0x8f5cff), hex(0x2e1a6e)));
    c.fill(ShapePath().circle(b + Vec2{-6, 10}, 3.2f).circle(b + Vec2{3, 12}, 3.2f).circle(b + Vec2{-3, 2}, 3.6f), hex(0x150a33));
    glint(c, b + Vec2{-10, 8}, 8);
}

void glasses(Canvas& c) {
    // Glasses stacked: two side by side, one balanced on top.
    auto glass = [&](Vec2 base, float w, float h) {
        const ShapePath cup = poly({base + Vec2{-w * 0.38f, 0}, base + Vec2{w * 0.38f, 0}, base + Vec2{w * 0.5f, h},
                                    base + Vec2{-w * 0.5f, h}});
        c.fill(cup, hex(0xcfefff, 0.55f));
        // The water follows the sloping sides. They widen from 0.38 w to 0.5 w over the full
        // height, so at 0.35 h the half width is 0.38 + 0.12 * 0.35, about 0.42.
        c.fill(poly({base + Vec2{-w * 0.38f, 0}, base + Vec2{w * 0.38f, 0}, base + Vec2{w * 0.42f, h * 0.35f},
                     base + Vec2{-w * 0.42f, h * 0.35f}}),
               hex(0x6fc6ff, 0.7f));
        c.fill(ellipseRing(base + Vec2{0, h}, {w * 0.5f, 2.6f}, 1.6f), Color{1, 1, 1, 0.95f});
        c.fill(stroke({base + Vec2{-w * 0.26f, h * 0.2f}, base + Vec2{-w * 0.34f, h * 0.85f}}, 2.2f), Color{1, 1, 1, 0.8f});
    };
    c.fill(box({8, 4, 84, 6}, 3), hex(0x8a5a2e));
    glass({30, 10}, 30, 34);
    glass({70, 10}, 30, 34);
    // The lower rims are at 10 + 34 = 44 and cover x = 15 to 45 and 55 to 85. This foot spans
    // about 38.6 to 61.4, so it rests on both; the 2 units of extra height leave room for the
    // rims.
    glass({50, 46}, 30, 34);
    glass({50, 82}, 18, 14);
}

void coins(Canvas& c) {
    const Color gold = hex(0xffc53a);
    auto coin = [&](Vec2 at, float r) {
        // The same ellipse 2.2 lower in a darker gold shows beneath the face as the coin's edge.
        // Later coins cover earlier ones, so the order of the calls below builds the pile.
        c.fill(ellipse(at + Vec2{0, -2.2f}, {r, r * 0.42f}), darker(gold, 0.7f));
        c.fill(ellipse(at, {r, r * 0.42f}), Fill::radial(lighter(gold, 0.35f), gold));
        c.fill(ellipseRing(at, {r * 0.7f, r * 0.28f}, 1.2f), darker(gold, 0.8f));
    };
    coin({30, 18}, 16);
    coin({62, 14}, 16);
    coin({48, 26}, 16);
    coin({24, 34}, 14);
    coin({70, 30}, 14);
    coin({46, 42}, 15);
    // The magnifying glass over the pile.
    c.fill(stroke({{76, 56}, {92, 40}}, 8), hex(0x7a4a24));
    c.fill(circle({60, 72}, 21), hex(0x2a2d3a));
    // The pane is 4 units smaller than the dark disc, which leaves the frame. It is also
    // translucent, so the disc beneath it tints the glass.
    c.fill(circle({60, 72}, 17), hex(0xcfefff, 0.6f));
    c.fill(ellipse({60, 72}, {11, 5}), Fill::radial(lighter(gold, 0.4f), gold));
    c.fill(arc({60, 72}, 13, 110, 160, 2.6f), Color::white());
}

void ticTac(Canvas& c) {
    ShapePath grid;
    // The lines make cells 28 wide and 24 high between 8 and 92 across and 8 and 80 up. Their
    // centres are x = 22, 50, 78 and y = 20, 44, 68, where the balls in the grid are placed; the
    // one at y = 88 is still above it.
    grid.line({36, 8}, {36, 80}, 3).line({64, 8}, {64, 80}, 3).line({8, 32}, {92, 32}, 3).line({8, 56}, {92, 56}, 3);
    c.fill(grid, Color::white());
    ball(c, {22, 68}, 8.5f, hex(0xe2463c));
    ball(c, {50, 44}, 8.5f, hex(0x3d8bff));
    ball(c, {78, 20}, 8.5f, hex(0xe2463c));
    ball(c, {50, 20}, 8.5f, hex(0x3d8bff));
    ball(c, {80, 88}, 8.5f, hex(0x3d8bff));
    c.fill(ShapePath().line({72, 80}, {66, 74}, 2).line({88, 78}, {86, 72}, 2), Color{1, 1, 1, 0.7f});
}

void stoneSkipping(Canvas& c) {
    c.fill(box({4, 4, 92, 50}, 10), Fill::linear(hex(0x1f6fc0), hex(0x5ab8f5)));
    // The ripples shrink as they climb the canvas, 12, 9, then 6, which suggests distance. Each
    // has a fainter outer ring 1.6 times as wide.
    for (const auto& [p, r] : {std::pair{Vec2{26, 26}, 12.0f}, {Vec2{54, 34}, 9.0f}, {Vec2{76, 42}, 6.0f}}) {
        c.fill(ellipseRing(p, {r, r * 0.3f}, 1.6f), Color{1, 1, 1, 0.85f});
        c.fill(ellipseRing(p, {r * 1.6f, r * 0.5f}, 1.2f), Color{1, 1, 1, 0.45f});
    }
    // Hops of the stone, and the stone itself in flight.
    c.fill(arc({40, 26}, 14, 170, 20, 1.8f), Color{1, 1, 1, 0.8f});
    c.fill(arc({65, 36}, 11, 170, 20, 1.8f), Color{1, 1, 1, 0.8f});
    c.fill(ellipse({84, 60}, {10, 5}, -12), Fill::radial(hex(0xb7bcc6), hex(0x6b7280)));
    c.fill(ellipse({82, 62}, {4, 1.6f}, -12), Color{1, 1, 1, 0.6f});
    c.fill(ShapePath().circle({14, 66}, 10).circle({24, 70}, 8).circle({30, 64}, 7), Color{1, 1, 1, 0.9f});
}

void marbles(Canvas& c) {
    auto marble = [&](Vec2 at, float r, Color swirl) {
        c.fill(circle(at, r), Fill::radial(hex(0xf2fbff, 0.9f), hex(0x9fd6f0, 0.9f)));
        // Two arcs of 170 degrees with gaps of 10 between them. The second runs past 360 to 380,
        // which is 20 degrees, just short of the first one's start at 30.
        c.fill(ShapePath().arc(at, r * 0.5f, 30, 200, r * 0.22f).arc(at, r * 0.5f, 210, 380, r * 0.22f), swirl);
        c.fill(ShapePath().circle(at, r).circle(at, r - 1.2f, true), darker(hex(0x9fd6f0), 0.8f));
        glint(c, at + Vec2{-r * 0.4f, r * 0.4f}, r * 0.4f);
    };
    marble({30, 32}, 22, hex(0xe2463c));
    marble({70, 28}, 17, hex(0x38c978));
    marble({56, 68}, 19, hex(0x7a5cff));
    marble({84, 56}, 9, hex(0xffa63d));
}

void mole(Canvas& c) {
    c.fill(ellipse({50, 20}, {44, 14}), hex(0x3fa34d));
    c.fill(ellipse({50, 24}, {30, 9}), hex(0x3b2412));
    ShapePath head;
    head.ellipse({50, 46}, {20, 24});
    head.rect({30, 24, 40, 20});
    c.fill(head, Fill::linear(hex(0x8a5a2e), hex(0xb07a44)));
    // The strip of grass is painted after the head and hides its flat lower edge at y = 24, so the
    // mole seems to rise out of the hole. The dark hole stays visible above the strip.
    c.fill(ellipse({50, 22}, {30, 6}), hex(0x3fa34d));
    c.fill(ShapePath().circle({42, 54}, 3).circle({58, 54}, 3), hex(0x1c1410));
    c.fill(ellipse({50, 46}, {7, 5}), hex(0xff8fa0));
    c.fill(box({47, 36, 6, 5}, 1), Color::white());
    c.fill(ShapePath().circle({41, 55}, 1).circle({57, 55}, 1), Color::white());
    // The mallet swinging down.
    c.fill(stroke({{94, 96}, {72, 72}}, 5), hex(0xd9a066));
    ShapePath mallet = box({56, 62, 30, 17}, 5);
    // The pivot is the box's own centre, 56 + 30 / 2 and 62 + 17 / 2, so the mallet tilts without
    // moving away from the handle. A change to the box needs a new pivot.
    mallet.rotate({71, 70.5f}, -42);
    c.fill(mallet, hex(0xe2463c));
}

void smileys(Canvas& c) {
    // Features are placed as fractions of r and scale with the face; only the shadow's drop of 2
    // is fixed. pressed swaps the smile for a round open mouth.
    auto face = [&](Vec2 at, float r, bool pressed) {
        c.fill(circle(at + Vec2{0, -2}, r), hex(0xd99a00));
        c.fill(circle(at, r), Fill::radial(hex(0xffe66b), hex(0xffc21a)));
        c.fill(ShapePath().ellipse(at + Vec2{-r * 0.33f, r * 0.2f}, {r * 0.1f, r * 0.17f})
                   .ellipse(at + Vec2{r * 0.33f, r * 0.2f}, {r * 0.1f, r * 0.17f}),
               hex(0x3b2412));
        if (pressed)
            c.fill(ellipse(at + Vec2{0, -r * 0.35f}, {r * 0.22f, r * 0.18f}), hex(0x3b2412));
        else
            c.fill(arc(at + Vec2{0, -r * 0.02f}, r * 0.5f, 205, 335, r * 0.1f), hex(0x3b2412));
        glint(c, at + Vec2{-r * 0.45f, r * 0.5f}, r * 0.3f);
    };
    face({24, 66}, 17, false);
    face({76, 66}, 17, true);
    // The large face comes last because its edge overlaps the two behind it.
    face({50, 34}, 26, false);
}

void puppet(Canvas& c) {
    // The control bar, its strings and the puppet hanging from them.
    c.fill(ShapePath().line({22, 92}, {78, 92}, 5).line({50, 98}, {50, 84}, 5), hex(0x9a6234));
    ShapePath strings;
    // The strings end at the same points as the limbs, the hands at (28, 40) and (72, 40) and the
    // feet at (40, 8) and (60, 8), so a moved limb needs its string moved too. They are filled
    // first, and the limbs and the hat cover their ends.
    strings.line({22, 92}, {28, 40}, 0.9f).line({78, 92}, {72, 40}, 0.9f).line({50, 86}, {50, 70}, 0.9f);
    strings.line({34, 92}, {40, 8}, 0.9f).line({66, 92}, {60, 8}, 0.9f);
    c.fill(strings, Color{1, 1, 1, 0.85f});
    c.fill(ShapePath().line({44, 50}, {28, 40}, 6).line({56, 50}, {72, 40}, 6), hex(0xffc9a0));
    c.fill(ShapePath().line({45, 28}, {40, 8}, 7).line({55, 28}, {60, 8}, 7), hex(0x3d5bd6));
    c.fill(box({38, 26, 24, 28}, 6), hex(0xe2463c));
    c.fill(circle({50, 62}, 10), hex(0xffc9a0));
    c.fill(ShapePath().circle({46, 64}, 1.6f).circle({54, 64}, 1.6f), hex(0x2a2d3a));
    c.fill(arc({50, 61}, 4, 210, 330, 1.4f), hex(0x2a2d3a));
    c.fill(poly({{40, 68}, {60, 68}, {50, 82}}), hex(0x3d8bff));
    c.fill(circle({50, 82}, 2.4f), hex(0xffc83d));
}

void magnets(Canvas& c) {
    const Vec2 o{42, 52};
    // The bend is 16 thick around radius 22, so it reaches from 14 to 30 from the centre. At y =
    // 52 that is x = 12 to 28 and 56 to 72, exactly where the two legs stand.
    c.fill(arc(o, 22, 180, 360, 16), Fill::linear(hex(0xe2463c), hex(0xff7a6b), 0.0f));
    c.fill(ShapePath().rect({12, 52, 16, 20}).rect({56, 52, 16, 20}), hex(0xe2463c));
    c.fill(ShapePath().rect({12, 72, 16, 12}).rect({56, 72, 16, 12}), hex(0xdfe5ee));
    c.fill(ShapePath().rect({12, 82, 16, 2}).rect({56, 82, 16, 2}), hex(0xa9b3c2));
    // Field lines and the nails pulled towards the poles.
    c.fill(ShapePath().arc({42, 84}, 20, 20, 160, 1.8f).arc({42, 84}, 28, 30, 150, 1.6f), Color{1, 1, 1, 0.7f});
    ShapePath nails;
    nails.line({84, 60}, {92, 90}, 2.4f).line({80, 70}, {94, 78}, 2.4f).line({74, 92}, {88, 96}, 2.4f);
    c.fill(nails, hex(0x5a6272));
    // The heads repeat the first point of each nail's line and must move with it.
    c.fill(ShapePath().circle({84, 60}, 2.4f).circle({80, 70}, 2.4f).circle({74, 92}, 2.4f), hex(0x3b3f52));
}

// pips, die and can take more than a canvas, so they have no entry here and are reached through
// dice and cans.
constexpr NamedDrawing kToys[] = {
    {"spinner", spinner}, {"dice", dice},       {"cans", cans},       {"darts", darts},
    {"bowling", bowling}, {"glasses", glasses}, {"coins", coins},     {"tic-tac", ticTac},
    {"stone-skipping", stoneSkipping},          {"marbles", marbles}, {"mole", mole},
    {"smileys", smileys}, {"puppet", puppet},   {"magnets", magnets},
};

}  // namespace

std::span<const NamedDrawing> toyDrawings() { return kToys; }

}  // namespace tb::icons
