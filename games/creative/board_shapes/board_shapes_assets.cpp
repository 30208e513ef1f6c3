/*
 * Makes the looks and sounds of the shape board in code and registers them by name. One outline
 * per index is the source of both the solid piece and its painted hole, so the two match in form.
 * Tags, colours, outlines and hole offsets all go by the same index from 0 to 8, and a change of
 * order must be made in each of them. defineBoardShapesAssets registers a maker function under
 * each name, and it can be called repeatedly because defineOnce guards it.
 */
#include "games/creative/board_shapes/board_shapes_assets.h"

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"
#include "engine/audio/synth.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace tb {
namespace {

// In the order of kBoardShapeTags, so the box is the first colour and the triangle the last.
constexpr std::array<Color, 9> kShapeColours{{
    {0.93f, 0.25f, 0.25f, 1}, {0.98f, 0.62f, 0.15f, 1}, {0.25f, 0.72f, 0.95f, 1},
    {0.95f, 0.45f, 0.75f, 1}, {0.90f, 0.15f, 0.35f, 1}, {0.35f, 0.75f, 0.35f, 1},
    {0.98f, 0.82f, 0.15f, 1}, {1.0f, 0.58f, 0.10f, 1}, {0.55f, 0.40f, 0.90f, 1},
}};
constexpr int kBoardPixels = 512;

// The sun is a star with twelve shallow points. An index outside 0 to 7 falls through to the
// triangle, which is how shape 8 gets its outline.
Outline shapeOutline(int index) {
    switch (index) {
        case 0: return squareOutline(0.12f);
        case 1: return circleOutline(48);
        case 2: return diamondOutline();
        case 3: return flowerOutline(6);
        case 4: return heartOutline();
        case 5: return hexagonOutline();
        case 6: return starOutline(5, 0.48f);
        case 7: return starOutline(12, 0.72f);
        default: return triangleOutline();
    }
}

// The outline pushed up into a slab that lies flat, turned so that a shape
// at rest (turned half round about y) shows the outline's top away from the viewer.
Mesh shapeMesh(int index) {
    Outline outline = shapeOutline(index);
    for (Vec2& p : outline) p = p * kShapeWidth;
    Mesh mesh = extrudeMesh(outline, kShapeThickness, 40.0f);
    // Maps (x, y, z) to (-x, -z, -y), which is a pure turn and no mirroring, so the triangles keep
    // their facing. An outline point at y 1 goes to z -1, and the half turn given at spawning
    // brings it to z 1, the far side.
    for (Vec3& v : mesh.vertices) v = {-v.x, -v.z, -v.y};
    // The normals need the same turn, or the light would fall on the slab as if it still stood
    // upright.
    for (Vec3& n : mesh.normals) n = {-n.x, -n.z, -n.y};
    mesh.name = std::string("shapes-") + kBoardShapeTags[static_cast<std::size_t>(index)];
    mesh.changed();
    return mesh;
}

// The board's top: warm wood with nine dark holes, each the shape of its piece.
Texture boardPicture() {
    Texture t = noiseTexture(kBoardPixels, kBoardPixels, Color{0.86f, 0.62f, 0.38f, 1}, Color{0.93f, 0.72f, 0.48f, 1},
                             90.0f, 3, NoiseKind::Perlin, 37);
    // Pixels per world unit, 512 / 9 or about 56.9.
    const float unit = kBoardPixels / kBoardSize;
    paintRoundedRectBorder(t, Rect{0, 0, kBoardPixels, kBoardPixels}, 24, 10, Color{0.62f, 0.40f, 0.22f, 1});
    for (int i = 0; i < 9; ++i) {
        const Vec2 at = boardHoleOffset(i);
        // Texture x runs with world x, texture y with world z.
        const Vec2 centre{(at.x + kBoardSize * 0.5f) * unit, (at.y + kBoardSize * 0.5f) * unit};
        // The hole is 12 percent wider than its piece, about 108 pixels against 97, which leaves
        // some 6 pixels, or 0.1 units, on each side.
        const float size = kShapeWidth * 1.12f * unit;
        const Rect area{centre.x - size * 0.5f, centre.y - size * 0.5f, size, size};
        paintOutline(t, shapeOutline(i), area, Color{0.25f, 0.14f, 0.08f, 1});
        // A second, darker outline 6 pixels further in leaves a lighter rim that makes the hole
        // look deep.
        const Rect inner{area.x + 6, area.y + 6, size - 12, size - 12};
        paintOutline(t, shapeOutline(i), inner, Color{0.16f, 0.09f, 0.05f, 1});
    }
    t.apply();
    return t;
}

}  // namespace

// The second component is a z offset on the board. Index 5 is row 1, column 2 and gives (2.8, 0);
// index 0 gives (-2.8, 2.8), the far left.
Vec2 boardHoleOffset(int index) {
    const int row = index / 3, column = index % 3;
    return {(static_cast<float>(column) - 1.0f) * kHoleSpacing, (1.0f - static_cast<float>(row)) * kHoleSpacing};
}

void defineBoardShapesAssets() {
    defineOnce("shapes", [](Assets& a) {
        for (int i = 0; i < 9; ++i) {
            const std::string name = std::string("shapes-") + kBoardShapeTags[static_cast<std::size_t>(i)];
            // The makers capture index and name by value, because they may run after this loop has
            // ended.
            a.defineMesh(name, [i] { return shapeMesh(i); });
            a.defineMaterial(name, [name, i] { return litMaterial(name, kShapeColours[static_cast<std::size_t>(i)], 0.6f); });
        }
        a.defineTexture("shapes-board", [] { return boardPicture(); });
        a.defineMesh("shapes-board-top", [] { return planeMesh(kBoardSize, kBoardSize, 1, 1); });
        a.defineMaterial("shapes-board", [] {
            // White leaves the colours of the painted board as they are.
            Material m = litMaterial("shapes-board", Color::white(), 0.15f);
            m.texture = assets().texture("shapes-board");
            return m;
        });
        a.defineMaterial("shapes-wood", [] { return litMaterial("shapes-wood", {0.72f, 0.48f, 0.28f, 1}, 0.1f); });
        a.defineMaterial("shapes-table", [] { return litMaterial("shapes-table", {0.55f, 0.75f, 0.62f, 1}, 0.05f); });
        a.defineSound("shapes-pick", [] {
            ClickParams click;
            click.pitch = 1400.0f;
            click.release = 0.0f;
            click.seed = 37;
            return synthClick(click, "shapes-pick");
        });
        a.defineSound("shapes-drop", [] {
            TickParams knock;
            knock.pitch = 520.0f;
            knock.length = 0.18f;
            knock.decay = 0.05f;
            knock.peak = 0.8f;
            knock.seed = 37;
            return synthTick(knock, "shapes-drop");
        });
        a.defineSound("shapes-cheer", [] {
            ChimeParams chime;
            chime.pitch = 784.0f;
            chime.length = 1.6f;
            chime.seed = 37;
            return synthChime(chime, "shapes-cheer");
        });
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineBoardShapesAssets);

}  // namespace tb
