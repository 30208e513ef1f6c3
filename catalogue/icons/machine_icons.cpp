// The machines: shredders, slicers, screws, springs, staplers, nails and
// light switches.
#include <array>
#include <cmath>
#include <vector>

#include "catalogue/icons/icon_kit.h"

namespace tb::icons {
namespace {

// The housing spans y 30 to 64, and the lip and the dark slot are layered over its upper part.
// Callers rely on those heights: whatever is filled before this call is hidden behind the housing,
// and whatever is filled after it lies in front.
void shredderBody(Canvas& c, Color body) {
    c.fill(box({10, 30, 80, 34}, 8), body);
    c.fill(box({10, 54, 80, 10}, 5), lighter(body, 0.2f));
    c.fill(box({18, 58, 64, 4}, 2), hex(0x1c1f2a));
    c.fill(circle({80, 42}, 4), hex(0x38e07a));
}

void shredder(Canvas& c) {
    // Paper going in at the top and strips falling out below.
    ShapePath sheet = box({28, 60, 44, 36}, 2);
    // The sheet must be filled before the body. It starts at y = 60 and the housing reaches 64, so
    // its lowest 4 units are covered and it seems to enter the machine.
    c.fill(sheet, Color::white());
    c.fill(ShapePath().rect({34, 86, 32, 2}).rect({34, 80, 26, 2}).rect({34, 74, 30, 2}), hex(0xaab3c0));
    shredderBody(c, hex(0x4a5266));
    ShapePath strips;
    for (int i = 0; i < 7; ++i) {
        // Seven strips centred from x = 24 to 75, each 4.4 wide, which leaves gaps of about 4.
        // They start at y = 30, the lower edge of the housing, and the small sideways offsets keep
        // them from looking like straight bars.
        const float x = 24.0f + static_cast<float>(i) * 8.5f;
        strips.polyline({{x, 30}, {x + 1.5f, 20}, {x - 1.0f, 10}, {x + 0.5f, 4}}, 4.4f);
    }
    c.fill(strips, Color::white());
}

void utensils(Canvas& c) {
    shredderBody(c, hex(0x3d8bff));
    // The grinding teeth in the mouth.
    ShapePath teeth;
    for (int i = 0; i < 8; ++i) {
        // Each tooth is 8 wide, the same as the step, so neighbours touch at their upper corners.
        // The tips point down, from y = 62 to 57.
        const float x = 20.0f + static_cast<float>(i) * 8.0f;
        teeth.polygon({{x, 62}, {x + 8, 62}, {x + 4, 57}});
    }
    c.fill(teeth, hex(0xc7ced8));
    // A fork and a spoon dropping in.
    const Color steel = hex(0xdfe5ee);
    c.fill(stroke({{36, 66}, {30, 92}}, 3.6f), steel);
    c.fill(ShapePath().line({26, 90}, {25, 99}, 2).line({30, 92}, {29, 100}, 2).line({34, 92}, {33, 100}, 2), steel);
    // This bar joins the three tines, which start at y = 90 and 92, to the top of the handle.
    c.fill(box({25, 88, 10, 5}, 2), steel);
    c.fill(stroke({{62, 66}, {70, 86}}, 3.6f), steel);
    // The bowl is turned by -20 degrees to follow its handle, which leans about 22 degrees to the
    // right (8 across for 20 up).
    c.fill(ellipse({72, 91}, {6, 8.5f}, -20), Fill::radial(Color::white(), hex(0xa9b3c2)));
    c.fill(ShapePath().rect({12, 8, 76, 22}), hex(0x2a2d3a, 0.35f));
    c.fill(ShapePath().polyline({{30, 26}, {33, 16}}, 3).polyline({{48, 26}, {46, 12}}, 3).polyline({{66, 26}, {70, 14}}, 3),
           hex(0xa9b3c2));
}

void screw(Canvas& c) {
    const Color steel = hex(0xb7bfcc);
    // The bolt standing up: head, threaded shank; the nut half way down.
    c.fill(box({40, 10, 20, 68}, 2), Fill::linear(lighter(steel, 0.3f), darker(steel, 0.7f), 0.0f));
    ShapePath thread;
    for (int i = 0; i < 11; ++i) {
        // Eleven slanted lines from y = 12 to 72. The last one ends at 75.5, just under the head,
        // which begins at 78.
        const float y = 12.0f + static_cast<float>(i) * 6.0f;
        thread.line({40, y}, {60, y + 3.5f}, 1.5f);
    }
    c.fill(thread, darker(steel, 0.6f));
    c.fill(box({26, 78, 48, 14}, 2), Fill::linear(lighter(steel, 0.3f), darker(steel, 0.65f), 0.0f));
    c.fill(box({38, 78, 24, 14}), lighter(steel, 0.15f));
    const Color brass = hex(0xe8b63a);
    // Filled after the thread so that the nut hides the part of it between y = 30 and 48.
    c.fill(box({24, 30, 52, 18}, 2), Fill::linear(lighter(brass, 0.3f), darker(brass, 0.7f), 0.0f));
    c.fill(box({38, 30, 24, 18}), lighter(brass, 0.2f));
    c.fill(ShapePath().rect({37.4f, 30, 1.2f, 18}).rect({61.4f, 30, 1.2f, 18}), darker(brass, 0.6f));
    // The nut turning.
    c.fill(arc({50, 39}, 34, 160, 215, 3.4f), hex(0x2f8de0));
    c.fill(poly({{18, 22}, {26, 16}, {28, 26}}), hex(0x2f8de0));
}

void slicer(Canvas& c) {
    // A cucumber pushed into the blades; round slices flying out.
    c.fill(box({6, 8, 58, 30}, 6), hex(0x8d97a8));
    c.fill(box({6, 30, 58, 8}, 4), hex(0xb7bfcc));
    c.fill(box({16, 32, 38, 4}, 2), hex(0x1c1f2a));
    // Filled after the slot, so the lower end of the cucumber covers the middle of it.
    c.fill(box({26, 34, 18, 56}, 9), Fill::linear(hex(0x1f8a3a), hex(0x52c45e), 0.0f));
    c.fill(ShapePath().circle({31, 70}, 1.2f).circle({38, 58}, 1.2f).circle({32, 48}, 1.2f), hex(0xa8e08a));
    // The first entry names std::pair so that the element type of the list can be deduced; the
    // other entries are converted to it.
    for (const auto& [p, r] : {std::pair{Vec2{76, 26}, 10.0f}, {Vec2{86, 48}, 8.0f}, {Vec2{70, 56}, 7.0f}}) {
        c.fill(circle(p, r), hex(0x2a8a3a));
        c.fill(circle(p, r * 0.84f), hex(0xd8f5b0));
        // The seeds' offsets scale with the slice, but their radius stays 1.
        c.fill(ShapePath().circle(p + Vec2{r * 0.25f, 0}, 1).circle(p + Vec2{-r * 0.25f, r * 0.15f}, 1)
                   .circle(p + Vec2{0, -r * 0.28f}, 1),
               hex(0x9acd6a));
    }
}

void spring(Canvas& c) {
    // A stretchy ribbed pipe bending down, each rib a ring.
    const std::array<std::uint32_t, 6> colours{0xff4f6d, 0xffa63d, 0xffd23a, 0x38c978, 0x3d8bff, 0xa66bff};
    for (int i = 0; i < 12; ++i) {
        const float t = static_cast<float>(i) / 11.0f;
        // The centre drops from y = 86 to 10 while x swings from 50 out to 66 and back to about
        // 58. The steps are about 7 apart and a rib is 13 high, so each new rib overlaps the one
        // above it.
        const Vec2 p{50.0f + 16.0f * std::sin(t * 2.6f), 86.0f - 76.0f * t};
        const Color col = hex(colours[static_cast<std::size_t>(i % 6)]);
        // The tilt follows the bend: -14 degrees at the top, level where x is farthest right, and
        // about +12 at the bottom.
        c.fill(ellipse(p, {20, 6.5f}, -14.0f * std::cos(t * 2.6f)), darker(col, 0.75f));
        c.fill(ellipse(p + Vec2{0, 1.5f}, {19, 5.5f}, -14.0f * std::cos(t * 2.6f)), col);
    }
    glint(c, {38, 84}, 5);
}

void stapler(Canvas& c) {
    c.fill(box({8, 14, 84, 14}, 6), hex(0x2a2d3a));
    ShapePath top;
    top.polygon({{10, 34}, {88, 40}, {90, 48}, {84, 54}, {12, 46}});
    // Turning about a point by the hinge lifts the far end and hardly moves the near one: (88, 40)
    // ends up at a height of about 50. The hinge is filled afterwards, over the arm.
    top.rotate({14, 36}, 8);
    c.fill(top, Fill::linear(hex(0xe2463c), hex(0xff7a6b)));
    c.fill(circle({14, 32}, 6), hex(0x8d97a8));
    c.fill(box({20, 28, 64, 4}, 1), hex(0xc7ced8));
    // A couple of staples on the table.
    ShapePath staples;
    staples.polyline({{44, 6}, {44, 10}, {60, 10}, {60, 6}}, 1.6f);
    staples.polyline({{68, 4}, {68, 8}, {84, 8}, {84, 4}}, 1.6f);
    c.fill(staples, hex(0xdfe5ee));
    c.fill(stroke({{40, 72}, {50, 64}}, 2.4f), Color{1, 1, 1, 0.8f});
    c.fill(stroke({{54, 76}, {58, 66}}, 2.4f), Color{1, 1, 1, 0.8f});
}

void nails(Canvas& c) {
    c.fill(box({4, 6, 92, 26}, 5), hex(0x9a6234));
    c.fill(box({4, 10, 92, 22}, 5), Fill::linear(hex(0xc98a4b), hex(0xe6ab68)));
    c.fill(ShapePath().rect({10, 18, 30, 1.6f}).rect({52, 24, 38, 1.6f}), hex(0xa56b3a));
    const Color steel = hex(0xb7bfcc);
    // Both shanks start at y = 32, the top of the board. The left nail stands 10 above it and the
    // right one 22, and the heads are centred over them.
    c.fill(ShapePath().rect({22, 32, 4, 10}).rect({70, 32, 4, 22}), steel);
    c.fill(ShapePath().rect({18, 42, 12, 3}).rect({66, 54, 12, 3}), darker(steel, 0.8f));
    // The hammer raised over the nail that stands up.
    const Vec2 head{72, 70};
    ShapePath handle;
    handle.line(head, head + Vec2{0, 30}, 7).rotate(head, -28);
    c.fill(handle, Fill::linear(hex(0xe6ab68), hex(0x9a6234), 0.0f));
    ShapePath block = box(Rect::fromCenterSize(head, {32, 13}), 2.5f);
    // The same pivot and angle as the handle, so the two turn as one rigid hammer. Change both
    // together.
    block.rotate(head, -28);
    c.fill(block, Fill::linear(hex(0x5a6272), hex(0xc7ced8)));
    burst(c, {74, 56}, 5, 11, 5, hex(0xfff1a8), 2);
}

void lightSwitch(Canvas& c) {
    // The bulb glowing over the switch that lit it.
    c.glow({62, 68}, 34, hex(0xfff3a0, 0.8f));
    c.fill(circle({62, 72}, 18), Fill::radial(hex(0xfffbe0), hex(0xffd23a)));
    c.fill(box({54, 46, 16, 12}, 2), hex(0xa9b3c2));
    c.fill(ShapePath().rect({54, 49, 16, 1.6f}).rect({54, 53, 16, 1.6f}), hex(0x7b8596));
    c.fill(ShapePath().polyline({{57, 60}, {60, 70}, {62, 66}, {64, 70}, {67, 60}}, 1.6f), hex(0xe08a00));
    c.fill(box({10, 8, 34, 52}, 6), hex(0xdfe5ee));
    c.fill(box({12, 10, 30, 48}, 5), Color::white());
    c.fill(box({20, 18, 14, 32}, 4), hex(0xc7ced8));
    c.fill(box({21, 34, 12, 15}, 3), hex(0x3d8bff));
    c.fill(circle({27, 14}, 1.5f), hex(0xa9b3c2));
}

// The strings are the keys iconDrawing() compares exactly, so renaming one breaks its callers. The
// array has static storage, which keeps the span returned below valid.
constexpr NamedDrawing kMachines[] = {
    {"shredder", shredder}, {"utensils", utensils}, {"screw", screw}, {"slicer", slicer},
    {"spring", spring},     {"stapler", stapler},   {"nails", nails}, {"light-switch", lightSwitch},
};

}  // namespace

std::span<const NamedDrawing> machineDrawings() { return kMachines; }

}  // namespace tb::icons
