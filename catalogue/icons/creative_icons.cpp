// The creative and tactile toys: goo, poppers, wiping, painting, carving,
// cutting, squashing and blowing up.
#include <array>
#include <cmath>
#include <vector>

#include "catalogue/icons/icon_kit.h"

namespace tb::icons {
namespace {

void slime(Canvas& c) {
    ShapePath goo;
    goo.ellipse({50, 34}, {42, 22});
    goo.circle({36, 52}, 20).circle({60, 58}, 22).circle({76, 42}, 14);
    goo.line({20, 30}, {20, 14}, 9).circle({20, 13}, 5.5f);
    goo.line({64, 22}, {64, 8}, 8).circle({64, 7}, 5);
    goo.line({42, 20}, {42, 12}, 6);
    c.fill(goo, Fill::radial(hex(0xb6ff5c), hex(0x26b04a)), {14, 16, 72, 64});
    // A finger's dimple and the shine of a wet surface.
    c.fill(ellipse({54, 44}, {10, 6}), hex(0x2a9a3e, 0.45f));
    c.fill(ellipse({40, 64}, {9, 4.5f}, 25), Color{1, 1, 1, 0.75f});
    c.fill(circle({54, 72}, 3), Color{1, 1, 1, 0.8f});
    c.fill(circle({76, 50}, 2.4f), Color{1, 1, 1, 0.7f});
}

// Draws one bubble of the pop-it. The darker disc underneath is 1.2 larger in radius and shows as
// a rim. A pressed bubble shades from dark to its own colour and looks hollow; a raised one shades
// from light and gets a glint at its upper left.
void popper(Canvas& c, Vec2 at, float r, Color col, bool pressed) {
    c.fill(circle(at, r + 1.2f), darker(col, 0.7f));
    if (pressed) {
        c.fill(circle(at, r), Fill::radial(darker(col, 0.72f), col));
    } else {
        c.fill(circle(at, r), Fill::radial(lighter(col, 0.35f), col));
        glint(c, at + Vec2{-r * 0.35f, r * 0.35f}, r * 0.45f);
    }
}

// Y grows upwards on these icons, so rows are counted down from the top with 3 - j: row 0 starts
// at y 71 and row 3 at y 8. The bands are 21 high and 21 apart, so they meet without gaps, and
// only the outer two get the large corner radius.
void popIt(Canvas& c) {
    const std::array<std::uint32_t, 4> rows{0xff4f6d, 0xffa63d, 0x38c978, 0x4c8dff};
    for (int j = 0; j < 4; ++j) {
        const float y = 8.0f + static_cast<float>(3 - j) * 21.0f;
        c.fill(box({6, y, 88, 21}, j == 0 || j == 3 ? 10.0f : 2.0f), hex(rows[static_cast<std::size_t>(j)]));
    }
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            // The centre lies 10.5 above the lower edge of its band, half the band's height. With
            // its rim a popper has a radius of 9.2, so it stays inside its own colour.
            const Vec2 at{18.0f + static_cast<float>(i) * 21.3f, 18.5f + static_cast<float>(3 - j) * 21.0f};
            popper(c, at, 8, lighter(hex(rows[static_cast<std::size_t>(j)]), 0.08f), (i == 1 && j == 1) || (i == 2 && j == 2));
        }
}

// The sheet is a box turned as a whole, while the bubbles are laid out on a straight grid and each
// centre is moved to follow the turn.
void bubbleWrap(Canvas& c) {
    ShapePath sheet = box({6, 8, 88, 84}, 8);
    sheet.rotate({50, 50}, -6);
    c.fill(sheet, hex(0xd8f1ff, 0.85f));
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            ShapePath one;
            const Vec2 at{20.0f + static_cast<float>(i) * 20.0f + (j % 2 ? 0.0f : 0.0f), 22.0f + static_cast<float>(j) * 19.0f};
            // A small-angle rotation about the centre of the icon, close to the sheet's -6
            // degrees, that needs no sine or cosine. The first bubble moves from (20, 22) to
            // (17.2, 25). Changing the sheet's angle means changing the 0.1 as well.
            const Vec2 p = at + Vec2{(at.y - 50.0f) * 0.1f, -(at.x - 50.0f) * 0.1f};
            // Two bubbles are shown burst: a flat, uneven outline with a crease instead of a
            // shaded disc.
            if ((i == 2 && j == 1) || (i == 0 && j == 3)) {
                c.fill(ShapePath().polygon({p + Vec2{-7, -3}, p + Vec2{-2, -6}, p + Vec2{6, -4}, p + Vec2{7, 3},
                                            p + Vec2{1, 6}, p + Vec2{-6, 4}}),
                       hex(0xa9d6f2));
                c.fill(stroke({p + Vec2{-4, 1}, p + Vec2{0, -2}, p + Vec2{4, 2}}, 1.4f), hex(0x7fb6db));
            } else {
                c.fill(circle(p, 8.2f), Fill::radial(Color{1, 1, 1, 0.95f}, hex(0x8ccff5)));
                c.fill(arc(p, 6.6f, 20, 80, 1.6f), Color::white());
            }
        }
}

// Layers are painted from back to front: frame, sky, sun and hills, then the fog, the drops, the
// window bars and the finger.
void mist(Canvas& c) {
    c.fill(box({4, 4, 92, 92}, 8), hex(0xf2f2f2));
    const Rect glass{10, 10, 80, 80};
    c.fill(box(glass, 4), Fill::linear(hex(0x9ad8ff), hex(0x2f8de0)));
    c.fill(circle({66, 66}, 12), hex(0xffd84a));
    c.fill(hills({10, 10, 80, 30}, 24), hex(0x4cc05a));
    // Mist over the glass except where a finger has wiped it.
    std::vector<Vec2> wipe;
    // Seventeen points along a shallow wave from x 18 to x 82; the same points shape the cleared
    // strip and place the finger.
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        wipe.push_back({18.0f + 64.0f * t, 50.0f + 12.0f * std::sin(t * 5.5f)});
    }
    ShapePath fog;
    fog.rect(glass);
    // The strip is cut out of the fog as a hole, so the scene already painted behind shows through
    // at full strength. Painting a strip on top would hide it instead.
    fog.polygon(band(wipe, 15), true);
    c.fill(fog, hex(0xeef4f8, 0.92f));
    for (Vec2 d : {Vec2{22, 24}, Vec2{74, 30}, Vec2{30, 80}, Vec2{82, 78}, Vec2{56, 22}})
        c.fill(ShapePath().circle(d, 1.8f).polygon({d + Vec2{-1.6f, 0.4f}, d + Vec2{1.6f, 0.4f}, d + Vec2{0, 4}}),
               hex(0xc6d9e6));
    // The bars come after the fog so that they cross both the mist and the cleared strip, as part
    // of the frame in front of the glass.
    c.fill(box({48, 4, 4, 92}), hex(0xf2f2f2));
    c.fill(box({4, 48, 92, 4}), hex(0xf2f2f2));
    // The finger at the end of its wipe.
    const Vec2 tip = wipe.back();
    // The finger starts at the last point of the wipe, about (82, 41.5), so it stays at the end of
    // the strip if the wave is changed.
    c.fill(ShapePath().line(tip, tip + Vec2{10, -20}, 12), hex(0xf2b48c));
    c.fill(ellipse(tip + Vec2{0.5f, 1.5f}, {3.6f, 3}, 20), hex(0xffd9c4));
}

void painting(Canvas& c) {
    // Three strokes of colour with the brush that laid them.
    const std::array<std::uint32_t, 3> paints{0xff4f6d, 0xffc83d, 0x3d8bff};
    // Each stroke is shifted in phase by its index, so the three waves differ. Their centre lines
    // are 11 apart but close to about 5 in places, less than the stroke width of 9, so there the
    // later colour lies on top.
    for (int k = 0; k < 3; ++k) {
        const float y = 20.0f + static_cast<float>(k) * 11.0f;
        std::vector<Vec2> line;
        for (int i = 0; i <= 12; ++i) {
            const float t = static_cast<float>(i) / 12.0f;
            line.push_back({8.0f + 62.0f * t, y + 6.0f * std::sin(t * 6.0f + static_cast<float>(k))});
        }
        c.fill(ShapePath().polyline(line, 9), hex(paints[static_cast<std::size_t>(k)]));
    }
    c.fill(stroke({{92, 94}, {62, 56}}, 10), Fill::linear(hex(0xc2412f), hex(0xff7a52), 0.0f));
    c.fill(poly({{56, 46}, {66, 54}, {62, 60}, {52, 52}}), hex(0xcfd6e0));
    c.fill(poly({{52, 52}, {62, 60}, {58, 64}, {48, 56}}), hex(0x9aa4b5));
    c.fill(ShapePath().polygon({{56, 46}, {52, 52}, {48, 56}, {38, 44}, {34, 36}, {44, 40}}), hex(0xffc83d));
    // The bristle tip is repainted in the blue of the last stroke. Its point at (34, 36) lies on
    // that stroke's centre line, so moving either one lifts the brush off its paint.
    c.fill(poly({{44, 40}, {34, 36}, {38, 44}}), hex(0x3d8bff));
}

// The knife is painted after the block and so lies in front of it.
void soap(Canvas& c) {
    isoBox(c, {42, 12}, {30, 22, 40}, hex(0xff9ec7));
    // Curled shavings falling off the cut edge.
    c.fill(arc({76, 36}, 8, 110, 330, 4.5f), hex(0xffc2dc));
    c.fill(arc({82, 20}, 6, 90, 320, 4), hex(0xffb3d4));
    // The knife just above the cut.
    c.fill(poly({{14, 70}, {74, 52}, {78, 58}, {18, 78}}), Fill::linear(hex(0xeef2f7), hex(0xa9b3c2)));
    // The handle starts at (76, 55), the middle of the blade's short end, and is drawn second to
    // cover the joint.
    c.fill(stroke({{76, 55}, {94, 50}}, 8), hex(0x3b3f52));
    glint(c, {30, 48}, 8);
}

// The parts overlap or touch by exact amounts: the piston runs from y 56 to 88, two units into
// both the plate and the top beam, and the plate is drawn after it to hide its lower end.
void press(Canvas& c) {
    const Color steel = hex(0x8d97a8);
    c.fill(box({10, 4, 80, 10}, 3), darker(steel, 0.8f));
    c.fill(box({14, 10, 8, 84}, 2), steel);
    c.fill(box({78, 10, 8, 84}, 2), steel);
    c.fill(box({10, 86, 80, 10}, 3), darker(steel, 0.8f));
    c.fill(box({44, 56, 12, 32}), Fill::linear(hex(0xc9d1dc), hex(0x7b8596), 0.0f));
    c.fill(box({24, 46, 52, 12}, 3), hex(0xe2463c));
    // A toy squashed flat, its colours bulging out at the sides.
    c.fill(ellipse({50, 22}, {30, 8}), hex(0xffcf3a));
    // The three ellipses narrow from 30 to 18 in half-width as they rise. The stack rests on the
    // base at y 14, and the box above it ends at y 46, exactly where the plate begins.
    c.fill(ellipse({50, 28}, {24, 6}), hex(0xff8f3c));
    c.fill(ellipse({50, 33}, {18, 5}), hex(0x4cc05a));
    c.fill(box({26, 38, 48, 8}, 2), hex(0xffcf3a));
    c.fill(stroke({{8, 34}, {2, 34}}, 2.4f), Color::white());
    c.fill(stroke({{92, 34}, {98, 34}}, 2.4f), Color::white());
}

// Tail and fin are filled before the body, which then covers their inner corners and hides the
// joins.
void shark(Canvas& c) {
    const Color skin = hex(0x6f8fb3), belly = hex(0xe9f1f8);
    c.fill(poly({{14, 58}, {2, 80}, {4, 46}}), skin);                      // tail
    c.fill(poly({{44, 70}, {56, 92}, {62, 70}}), darker(skin, 0.86f));     // fin
    c.fill(ellipse({50, 54}, {38, 20}), skin);
    c.fill(ellipse({54, 46}, {30, 10}), belly);
    // The open jaw with its teeth.
    c.fill(poly({{56, 52}, {94, 62}, {92, 30}, {60, 40}}), hex(0xc2304a));
    ShapePath teeth;
    // The division is by 5, not 4, because each point is the start of a tooth: the last upper one
    // begins at x 85.6 and, being 6.4 wide, ends at 92, the end of the row. Upper teeth point down
    // and lower ones up.
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i) / 5.0f;
        const Vec2 top = lerpUnclamped(Vec2{60, 52}, Vec2{92, 60}, t), bottom = lerpUnclamped(Vec2{62, 40}, Vec2{90, 32}, t);
        teeth.polygon({top, top + Vec2{6.4f, 1.4f}, top + Vec2{3.6f, -6}});
        teeth.polygon({bottom, bottom + Vec2{6.2f, -1.6f}, bottom + Vec2{3.4f, 6}});
    }
    c.fill(teeth, Color::white());
    c.fill(circle({66, 64}, 4), Color::white());
    c.fill(circle({67, 64}, 2.2f), hex(0x1c2030));
    c.fill(stroke({{40, 58}, {38, 50}}, 1.8f), darker(skin, 0.7f));
    c.fill(stroke({{34, 58}, {32, 50}}, 1.8f), darker(skin, 0.7f));
}

// Draws a balloon centred on the given point, for both the balloon and the pump icon. The order
// matters: the knot covers the top of the string, and the body covers the tip of the knot. A lean
// of 1 carries the string 10 units to the right over its 30 units of length, -1 as far to the
// left.
void balloon(Canvas& c, Vec2 at, float r, Color col, float lean) {
    std::vector<Vec2> string;
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        string.push_back(at + Vec2{lean * t * 10.0f + 2.5f * std::sin(t * 9.0f), -r * 1.2f - t * 30.0f});
    }
    c.fill(ShapePath().polyline(string, 1.3f), Color{1, 1, 1, 0.9f});
    c.fill(poly({at + Vec2{0, -r * 1.12f}, at + Vec2{-3, -r * 1.3f}, at + Vec2{3, -r * 1.3f}}), darker(col, 0.8f));
    c.fill(ellipse(at, {r, r * 1.15f}), Fill::radial(lighter(col, 0.3f), darker(col, 0.75f)));
    c.fill(ellipse(at + Vec2{-r * 0.38f, r * 0.4f}, {r * 0.18f, r * 0.32f}, 30), Color{1, 1, 1, 0.7f});
}

// The two lower balloons lean their strings towards each other. The yellow one overlaps both and
// is drawn after them, so it stands in front.
void balloons(Canvas& c) {
    balloon(c, {30, 60}, 17, hex(0xff4f6d), 1.0f);
    balloon(c, {72, 64}, 16, hex(0x3d8bff), -1.0f);
    balloon(c, {52, 74}, 18, hex(0xffc83d), 0.0f);
    burst(c, {84, 36}, 5, 12, 8, hex(0xfff4b0), 2.6f);
}

void pencil(Canvas& c) {
    // The pencil goes in from the right; shavings curl out below.
    const Vec2 pivot{50, 50};
    // Each part of the pencil is laid out level and then turned by the same angle about the same
    // pivot, which keeps them lined up. A part turned about its own centre would drift away from
    // the rest.
    ShapePath body;
    body.rect({40, 50, 46, 12});
    body.rotate(pivot, 20);
    c.fill(body, Fill::linear(hex(0xffd23a), hex(0xf0a01c)));
    ShapePath band2;
    band2.rect({40, 54, 46, 4});
    band2.rotate(pivot, 20);
    c.fill(band2, hex(0xffe58a));
    ShapePath ferrule, eraser;
    ferrule.rect({86, 50, 5, 12});
    ferrule.rotate(pivot, 20);
    // The eraser starts one unit before the ferrule ends at x 91, so no gap opens between them.
    eraser.roundedRect({90, 50, 8, 12}, 3);
    eraser.rotate(pivot, 20);
    c.fill(ferrule, hex(0xc7ced8));
    c.fill(eraser, hex(0xff8fb1));
    // Drawn after the pencil to hide its left end, so that the pencil seems to go inside.
    c.fill(box({8, 28, 40, 40}, 8), Fill::linear(hex(0xe2463c), hex(0xff7a6b)));
    c.fill(box({12, 60, 32, 4}, 2), Color{1, 1, 1, 0.3f});
    c.fill(circle({40, 48}, 7), hex(0x7a1f1a));
    c.fill(arc({22, 18}, 7, 200, 470, 4), hex(0xd99a52));
    c.fill(arc({40, 12}, 5, 180, 430, 3.5f), hex(0xe8b06a));
    // Same centre, radius and width as the first shaving, so it recolours just the first 60
    // degrees of that curl.
    c.fill(arc({22, 18}, 7, 200, 260, 4), hex(0xff7a6b));
}

// The darker box reaches 4 units lower than the lighter one and shows below it as the thickness of
// the board.
void boardShapes(Canvas& c) {
    c.fill(box({4, 8, 92, 56}, 10), hex(0x9a6234));
    c.fill(box({4, 12, 92, 52}, 10), Fill::linear(hex(0xc98a4b), hex(0xe6ab68)));
    const Color hole = hex(0x4f2f16);
    c.fill(circle({22, 38}, 11), hole);
    c.fill(box({40, 27, 22, 22}, 2), hole);
    c.fill(poly({{68, 28}, {90, 28}, {79, 48}}), hole);
    // The pieces: a star lifting off, a square waiting.
    c.fill(star({56, 80}, 17, 8, 5), hex(0xffc83d));
    c.fill(star({56, 80}, 9, 4.2f, 5), hex(0xffe38a));
    // Pieces are a little smaller than their holes: this square is 18 wide for a hole of 22, and
    // the ball has a radius of 10 for a hole of 11.
    c.fill(box({74, 66, 18, 18}, 3), hex(0x4c8dff));
    ball(c, {24, 76}, 10, hex(0xff4f6d));
}

void dishes(Canvas& c) {
    c.fill(circle({42, 48}, 38), hex(0xc9d3df));
    c.fill(circle({42, 48}, 36), Color::white());
    c.fill(circle({42, 48}, 25), Fill::radial(hex(0xffffff), hex(0xe3ebf3)));
    c.fill(ShapePath().circle({30, 36}, 5).circle({52, 62}, 3.5f).circle({46, 30}, 2.5f), hex(0xb68a5a, 0.8f));
    // Suds and the sponge scrubbing.
    for (const auto& [p, r] : {std::pair{Vec2{62, 30}, 8.0f}, {Vec2{72, 44}, 6.0f}, {Vec2{56, 20}, 5.0f},
                               {Vec2{24, 68}, 6.0f}, {Vec2{80, 26}, 4.0f}}) {
        // Both ends of the gradient are translucent, so the plate and its stains stay visible
        // through the suds.
        c.fill(circle(p, r), Fill::radial(Color{1, 1, 1, 0.4f}, hex(0x9fdcff, 0.85f)));
        c.fill(arc(p, r * 0.7f, 100, 160, 1.4f), Color::white());
    }
    ShapePath sponge = box({56, 54, 36, 22}, 4);
    sponge.rotate({74, 65}, -20);
    c.fill(sponge, hex(0xffd23a));
    ShapePath scrub = box({56, 54, 36, 8}, 3);
    // The pivot is the centre of the sponge, not of this strip, so the strip stays along the
    // sponge's lower edge after the turn.
    scrub.rotate({74, 65}, -20);
    c.fill(scrub, hex(0x38b06a));
}

void cookie(Canvas& c) {
    c.fill(circle({46, 46}, 40), hex(0xb36a22));
    c.fill(circle({46, 46}, 37), Fill::radial(hex(0xf6c26b), hex(0xd88d33)));
    // The carved shape in the middle, its groove and a crack.
    const std::vector<Vec2> starLine = [] {
        std::vector<Vec2> pts;
        // Eleven points for a ten-cornered star: the angle runs from 90 to 450 degrees, so the
        // last point repeats the first and closes the open line. Even points lie at radius 22 and
        // odd ones at 10.
        for (int i = 0; i <= 10; ++i) {
            const float a = (90.0f + 36.0f * static_cast<float>(i)) * kDeg2Rad;
            const float r = i % 2 == 0 ? 22.0f : 10.0f;
            pts.push_back(Vec2{46, 44} + Vec2{std::cos(a), std::sin(a)} * r);
        }
        return pts;
    }();
    c.fill(ShapePath().polyline(starLine, 3.6f), hex(0x8a4a14));
    // The same line again, thinner and lighter, which leaves about 1.1 of the dark groove showing
    // on either side.
    c.fill(ShapePath().polyline(starLine, 1.4f), hex(0xffe3a8, 0.7f));
    c.fill(stroke({{14, 60}, {22, 56}, {26, 62}}, 1.6f), hex(0x8a4a14));
    // The needle.
    c.fill(stroke({{94, 94}, {60, 58}}, 3), Fill::linear(hex(0xe8edf3), hex(0x8d97a8), 0.0f));
    c.fill(ShapePath().circle({92, 92}, 3.4f).circle({92, 92}, 1.4f, true), hex(0x8d97a8));
}

void soapKnife(Canvas& c) {
    // A block of soap pressed into a grid of blades, cubes falling out.
    isoBox(c, {48, 18}, {28, 20, 28}, hex(0x7fe0c0));
    const Vec2 o{48, 18};
    ShapePath grid;
    // Cuts at one and two thirds of the 28-unit block, about 9.3 and 18.7, drawn across the top
    // and down the two visible sides. The origin and the sizes 28 and 20 repeat those of the
    // block, so they have to change together.
    for (int i = 1; i < 3; ++i) {
        const float k = 28.0f * static_cast<float>(i) / 3.0f;
        grid.line(iso(o, k, 20, 0), iso(o, k, 20, 28), 1.2f);
        grid.line(iso(o, 0, 20, k), iso(o, 28, 20, k), 1.2f);
        grid.line(iso(o, k, 0, 0), iso(o, k, 20, 0), 1.2f);
        grid.line(iso(o, 0, 0, k), iso(o, 0, 20, k), 1.2f);
    }
    c.fill(grid, hex(0x3f9c82));
    isoBox(c, {82, 4}, {9, 9, 9}, hex(0x7fe0c0));
    isoBox(c, {18, 6}, {9, 9, 9}, hex(0x7fe0c0));
    // The pusher coming down on top.
    c.fill(poly({iso(o, -2, 40, -2), iso(o, 30, 40, -2), iso(o, 30, 40, 30), iso(o, -2, 40, 30)}), hex(0xc7ced8));
    // The plate overhangs the block by 2 on every side and hovers 16 above its top. This face and
    // the next give it a thickness of 4.
    c.fill(poly({iso(o, -2, 36, -2), iso(o, 30, 36, -2), iso(o, 30, 40, -2), iso(o, -2, 40, -2)}), hex(0x8d97a8));
    c.fill(poly({iso(o, -2, 36, -2), iso(o, -2, 36, 30), iso(o, -2, 40, 30), iso(o, -2, 40, -2)}), hex(0xa9b3c2));
    c.fill(stroke({iso(o, 14, 40, 14), iso(o, 14, 54, 14)}, 6), hex(0x3b3f52));
}

void balloonPump(Canvas& c) {
    // A hand pump, its hose and the balloon it fills.
    c.fill(box({10, 6, 26, 6}, 2), hex(0x3b3f52));
    c.fill(box({16, 10, 14, 46}, 3), Fill::linear(hex(0x2f8de0), hex(0x7cc2ff), 0.0f));
    c.fill(box({21, 56, 4, 14}), hex(0xc7ced8));
    c.fill(box({10, 68, 26, 7}, 3), hex(0x3b3f52));
    std::vector<Vec2> hose;
    for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        // The hose leaves the barrel's right edge at (30, 16). The factor 1 - t flattens the bend
        // towards the far end, so it finishes at exactly (60, 24) whatever the wave does.
        hose.push_back({30.0f + 30.0f * t, 16.0f + 10.0f * std::sin(t * 3.0f) * (1.0f - t) + 8.0f * t});
    }
    c.fill(ShapePath().polyline(hose, 3.2f), hex(0x2a2d3a));
    balloon(c, {68, 60}, 22, hex(0xff4f9a), 0.0f);
    c.fill(arc({68, 60}, 30, 20, 70, 2.4f), Color{1, 1, 1, 0.8f});
    c.fill(arc({68, 60}, 30, 110, 150, 2.4f), Color{1, 1, 1, 0.8f});
}

// The names are the keys used in the picture column of the game table, so renaming one here means
// changing it there too.
constexpr NamedDrawing kCreative[] = {
    {"slime", slime},     {"pop-it", popIt},      {"bubble-wrap", bubbleWrap},     {"mist", mist},
    {"painting", painting}, {"soap", soap},       {"press", press},                {"shark", shark},
    {"balloons", balloons}, {"pencil", pencil},   {"board-shapes", boardShapes},   {"dishes", dishes},
    {"cookie", cookie},   {"soap-knife", soapKnife}, {"balloon-pump", balloonPump},
};

}  // namespace

// The table has static storage, so the span stays valid for as long as the program runs.
std::span<const NamedDrawing> creativeDrawings() { return kCreative; }

}  // namespace tb::icons
