/*
 * Makes the pop-it toys from outlines and formulas. One table of shapes feeds everything: a
 * shape's index picks its outline and colour, which give the board mesh, the shadow under it, the
 * button picture and the places of its bubbles. Board and layout start from the same scaled
 * outline, so the bubbles fit the mesh. definePopItAssets() registers the recipes under names
 * ending in that index or in a colour or sound number, while popItLayout() works out the bubble
 * places apart from the registry.
 */
#include "games/creative/popit/popit_assets.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite.h"

namespace tb {
namespace {

constexpr float kBoardDepth = 0.32f;
constexpr float kBubbleHeight = 0.55f;  // of the radius
constexpr int kBasePixels = 256;
constexpr int kButtonPixels = 160;

// Brings the unit outline up to world size. There is no range check here, so callers must pass a
// valid shape index.
Outline boardOutline(int index) {
    Outline outline = outlineByName(popItShapes()[static_cast<std::size_t>(index)].outline);
    for (Vec2& p : outline) p = p * kPopItBoardWidth;
    return outline;
}

// True when a bubble of `radius` at `centre` sits wholly inside the board with a rim of silicone around it.
bool fits(const Outline& outline, Vec2 centre, float radius) {
    // The centre goes first: one test rejects most points outside the board before the twelve
    // around it are tried.
    if (!polygonContains(outline, centre)) return false;
    constexpr int kProbes = 12;
    for (int i = 0; i < kProbes; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / kProbes;
        // The probes stand 30 degrees apart at 1.3 radii. For a bubble of radius 0.30 that is
        // 0.39, leaving about 0.09 of board beyond its edge.
        if (!polygonContains(outline, centre + Vec2{std::cos(a), std::sin(a)} * (radius * 1.3f))) return false;
    }
    return true;
}

// Bubbles on a hexagonal grid clipped to the outline; the grid shrinks until a toy has a satisfying number.
PopItLayout layOut(const Outline& outline) {
    PopItLayout layout;
    // Spacing runs 0.72, 0.648, 0.583 and so on down to 0.31, nine tries at most. If even the last
    // gives fewer than 24 bubbles, its layout is the one returned.
    for (float spacing = 0.72f; spacing > 0.3f; spacing *= 0.9f) {
        // Each try starts empty, or bubbles of the wider grid would stay among those of the
        // tighter one.
        layout.centres.clear();
        // Two radii take 0.84 of the spacing, so neighbours keep a gap of 0.16 of it: about 0.115
        // at the widest grid.
        layout.radius = spacing * 0.42f;
        // 0.866 is half the square root of 3. With odd rows shifted by half a step, it puts a
        // bubble as far from its neighbours in the next row as from those beside it.
        const float rowStep = spacing * 0.866f;
        // The two extra rows and columns make up for the rounding down and the shifted rows;
        // places beyond the board are dropped by fits().
        const int rows = static_cast<int>(kPopItBoardWidth / rowStep) + 2;
        const int columns = static_cast<int>(kPopItBoardWidth / spacing) + 2;
        for (int row = 0; row < rows; ++row) {
            // Rows are centred on zero and run from high y to low: five rows stand at 2, 1, 0, -1
            // and -2 steps. The centres are thus stored row by row, each in rising x.
            const float y = (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * rowStep;
            const float shift = (row % 2) ? spacing * 0.5f : 0.0f;
            for (int column = 0; column < columns; ++column) {
                const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * spacing + shift;
                if (fits(outline, {x, y}, layout.radius)) layout.centres.push_back({x, y});
            }
        }
        if (layout.centres.size() >= 24) break;
    }
    return layout;
}

Color rainbow(int band) {
    static constexpr std::array<Color, kPopItColourCount> kBands{{
        {1.00f, 0.36f, 0.42f, 1}, {1.00f, 0.62f, 0.28f, 1}, {1.00f, 0.86f, 0.30f, 1}, {0.45f, 0.86f, 0.45f, 1},
        {0.30f, 0.74f, 0.98f, 1}, {0.50f, 0.52f, 0.98f, 1}, {0.80f, 0.45f, 0.95f, 1},
    }};
    // Bands past the last colour start again at the first. `band` must not be negative, as the
    // remainder would be negative too and index outside the table.
    return kBands[static_cast<std::size_t>(band % kPopItColourCount)];
}

// The raised bubble: a soft dome standing on the axis, from the rim in to the top.
Mesh bubbleMesh() {
    std::vector<Vec2> profile;
    constexpr int kSteps = 9;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = 0.5f * kPi * static_cast<float>(i) / kSteps;
        // The profile runs from (1, 0) at the rim to (0, 0.55) at the top. The power of 0.8
        // fattens the sides: at 30 degrees the height is 0.32 instead of the 0.28 of a plain
        // ellipse.
        profile.push_back({std::cos(a), kBubbleHeight * std::pow(std::sin(a), 0.8f)});
    }
    return latheMesh(profile, 24, 80.0f);
}

// The pressed bubble: a raised lip around a shallow dish, so the popped side still reads as a bubble.
Mesh dimpleMesh() {
    // Starts at the same rim as the raised bubble, radius 1 and height 0, so either mesh fills the
    // same circle at the same scale.
    const std::vector<Vec2> profile{{1.0f, 0.0f}, {0.93f, 0.10f}, {0.82f, 0.12f}, {0.66f, 0.02f},
                                    {0.46f, -0.08f}, {0.22f, -0.13f}, {0.0f, -0.14f}};
    return latheMesh(profile, 24, 80.0f);
}

// The soft shadow and rim under the toy: the outline, blurred outward.
Texture basePicture(const Outline& unit) {
    Texture picture(kBasePixels, kBasePixels);
    // The outline proper takes 86% of the picture, about 220 of 256 pixels; the margin is there
    // for the blur. The sprite's scale in definePopItAssets() uses the same 0.86, so change both
    // together.
    const float inner = kBasePixels * 0.86f;
    const Rect area{(kBasePixels - inner) * 0.5f, (kBasePixels - inner) * 0.5f - 5.0f, inner, inner};
    // Four faint copies grown by 16, 12, 8 and 4 pixels. They overlap towards the middle, so the
    // shadow is strongest under the toy and thins out in steps at its edge.
    for (int ring = 4; ring >= 1; --ring) {
        const float grow = static_cast<float>(ring) * 4.0f;
        paintOutline(picture, unit, Rect{area.x - grow, area.y - grow, area.width + 2 * grow, area.height + 2 * grow},
                     Color{0.10f, 0.08f, 0.22f, 0.06f});
    }
    picture.apply();
    return picture;
}

// A shape button: a white rounded tile with the shape in its board colour.
Texture buttonPicture(const Outline& unit, Color colour) {
    Texture picture = roundedRectPicture(kButtonPixels, kButtonPixels, 36.0f,
                                         Fill::linear(Color{1, 1, 1, 1}, Color{0.93f, 0.94f, 1.0f, 1}, 90.0f));
    // 28.8 pixels on each side, which leaves the shape 102.4 of the tile's 160.
    const float inset = kButtonPixels * 0.18f;
    const Rect area{inset, inset, kButtonPixels - 2 * inset, kButtonPixels - 2 * inset};
    paintOutline(picture, unit, area, Fill::linear(lerp(colour, Color::white(), 0.25f), colour, 90.0f));
    picture.apply();
    return picture;
}

Texture highlightPicture() {
    // As large as the button picture, so it fits over a button as a frame; the middle stays clear
    // to let the shape show.
    Texture picture(kButtonPixels, kButtonPixels);
    paintRoundedRectBorder(picture, {2, 2, kButtonPixels - 4.0f, kButtonPixels - 4.0f}, 38.0f, 10.0f,
                           Color{1.0f, 0.45f, 0.70f, 1});
    picture.apply();
    return picture;
}

// Two curved arrows chasing each other: turn the toy over.
Texture flipPicture() {
    constexpr int kSize = 192;
    Texture picture = circlePicture(kSize, Fill::linear(Color{1.0f, 0.55f, 0.72f, 1}, Color{0.98f, 0.36f, 0.58f, 1}));
    const Vec2 c{kSize * 0.5f, kSize * 0.5f};
    for (int arrow = 0; arrow < 2; ++arrow) {
        // The second arrow is the first turned by half a circle.
        const float start = arrow * kPi;
        for (int i = 0; i <= 40; ++i) {
            // Each arc covers 2.3 radians, about 132 degrees. Up to the next arrow's start some
            // 0.84 radians stay free, 40 pixels at radius 48, enough for a head 26 long.
            const float a = start + 0.25f + 2.3f * static_cast<float>(i) / 40.0f;
            // The 41 discs are less than 3 pixels apart and 18 across, so they merge into one
            // smooth stroke with round ends.
            paintCircle(picture, c + Vec2{std::cos(a), std::sin(a)} * 48.0f, 9.0f, Color::white());
        }
        const float tip = start + 0.25f + 2.3f;
        const Vec2 at = c + Vec2{std::cos(tip), std::sin(tip)} * 48.0f;
        // The direction of travel at the arc's end, at right angles to the radius, so the head
        // continues the curve.
        const Vec2 along{-std::sin(tip), std::cos(tip)};
        const Vec2 out{std::cos(tip), std::sin(tip)};
        // A tip 26 pixels ahead and a base 44 wide, against a stroke of 18.
        const std::vector<Vec2> head{at + along * 26.0f, at + out * 22.0f, at - out * 22.0f};
        std::vector<Vec2> unit;  // the arrow head in the picture's unit square
        // paintOutline() takes points measured from the centre in fractions of the area, so pixel
        // 96 becomes 0 and pixel 192 becomes 0.5.
        for (Vec2 p : head) unit.push_back({p.x / kSize - 0.5f, p.y / kSize - 0.5f});
        paintOutline(picture, unit, Rect{0, 0, static_cast<float>(kSize), static_cast<float>(kSize)}, Color::white());
    }
    picture.apply();
    return picture;
}

}  // namespace

const std::array<PopItShape, kPopItShapeCount>& popItShapes() {
    // The order matters: the position here is the number in names such as popit-board-3 and the
    // index given to popItLayout(). Moving an entry changes which toy that number means.
    static const std::array<PopItShape, kPopItShapeCount> kShapes{{
        {"circle", "Circle", {0.98f, 0.62f, 0.78f, 1}},
        {"butterfly", "Butterfly", {0.72f, 0.60f, 0.98f, 1}},
        {"ice-cream", "Ice cream", {0.99f, 0.80f, 0.55f, 1}},
        {"bear-face", "Bear", {0.85f, 0.66f, 0.50f, 1}},
        {"popsicle", "Popsicle", {0.55f, 0.85f, 0.95f, 1}},
        {"hairband", "Hairband", {0.98f, 0.55f, 0.65f, 1}},
        {"heart", "Heart", {1.00f, 0.50f, 0.60f, 1}},
        {"fish", "Fish", {0.45f, 0.75f, 0.98f, 1}},
        {"pineapple", "Pineapple", {0.99f, 0.85f, 0.35f, 1}},
        {"unicorn", "Unicorn", {0.90f, 0.75f, 0.98f, 1}},
        {"fries", "Fries", {0.99f, 0.70f, 0.35f, 1}},
        {"duck", "Duck", {0.99f, 0.88f, 0.40f, 1}},
        {"star", "Star", {0.60f, 0.88f, 0.70f, 1}},
        {"sundae", "Sundae", {0.98f, 0.72f, 0.85f, 1}},
        {"kitty", "Kitty", {0.80f, 0.80f, 0.95f, 1}},
        {"crown", "Crown", {0.99f, 0.78f, 0.45f, 1}},
    }};
    return kShapes;
}

PopItLayout popItLayout(int index) {
    // An unknown shape gets an empty layout, with no centres.
    if (index < 0 || index >= kPopItShapeCount) return {};
    // Laying out tests thousands of points against the outline: done once
    // per shape for the whole run, not on every visit.
    static const std::array<PopItLayout, kPopItShapeCount> layouts = [] {
        // The first valid call lays out all the shapes, whichever one was asked for; later calls
        // just copy from the table.
        std::array<PopItLayout, kPopItShapeCount> all;
        for (int i = 0; i < kPopItShapeCount; ++i) all[static_cast<std::size_t>(i)] = layOut(boardOutline(i));
        return all;
    }();
    return layouts[static_cast<std::size_t>(index)];
}

void definePopItAssets() {
    defineOnce("popit", [](Assets& registry) {
        for (int i = 0; i < kPopItShapeCount; ++i) {
            const std::string n = std::to_string(i);
            // A copy, which the recipes below capture by value along with the number, so none of
            // them depends on this loop's variables still existing.
            const PopItShape shape = popItShapes()[static_cast<std::size_t>(i)];
            registry.defineMesh("popit-board-" + n, [i] {
                const Outline outline = boardOutline(i);
                return extrudeMesh(outline, kBoardDepth, 40.0f);
            });
            registry.defineMaterial("popit-board-" + n,
                                    [n, shape] { return litMaterial("popit-board-" + n, shape.board, 0.25f); });
            // Pixels of outline divided by the board's width: this makes the outline in the
            // picture exactly as wide as the mesh above it.
            registry.defineTextureSprite("popit-base-" + n, [shape] { return basePicture(outlineByName(shape.outline)); },
                                         kBasePixels * 0.86f / kPopItBoardWidth);
            registry.defineTexture("popit-button-" + n, [shape] {
                return buttonPicture(outlineByName(shape.outline), shape.board);
            });
        }
        for (int k = 0; k < kPopItColourCount; ++k) {
            const std::string n = std::to_string(k);
            registry.defineMaterial("popit-bubble-" + n,
                                    [n, k] { return litMaterial("popit-bubble-" + n, rainbow(k), 0.55f); });
            // Pressed bubbles wear the same colour taken 12% towards black, so a red of 1.00
            // becomes 0.88 and the popped ones stand out.
            registry.defineMaterial("popit-dimple-" + n, [n, k] {
                return litMaterial("popit-dimple-" + n, lerp(rainbow(k), Color::black(), 0.12f), 0.2f);
            });
        }
        registry.defineMesh("popit-bubble", [] { return bubbleMesh(); });
        registry.defineMesh("popit-dimple", [] { return dimpleMesh(); });
        registry.defineTexture("popit-highlight", [] { return highlightPicture(); });
        registry.defineTexture("popit-flip", [] { return flipPicture(); });
        registry.defineTextureSprite("popit-table", [] {
            return radialGradient(256, 512, Color{1.0f, 0.96f, 0.90f, 1}, Color{0.98f, 0.82f, 0.86f, 1});
        }, 24.0f);
        // Each variant is 38 higher than the one before (250, 288, 326) and has its own seed, so
        // repeated pops don't sound identical.
        for (int v = 0; v < kPopItSoundCount; ++v) {
            // A soft, rubbery "pok": low, little air, a quick decay.
            defineSound(registry, "popit-pop-" + std::to_string(v),
                        PopParams{.pitch = 250.0f + 38.0f * static_cast<float>(v), .length = 0.12f, .brightness = 0.22f,
                                  .noise = 0.18f, .decay = 0.028f, .seed = static_cast<std::uint64_t>(11 + v)});
        }
        // The bright bell of a finished toy.
        defineSound(registry, "popit-reward", ChimeParams{.pitch = 1174.7f, .length = 1.2f, .brightness = 0.6f,
                                                          .peak = 0.5f, .seed = 27});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(definePopItAssets);

}  // namespace tb
