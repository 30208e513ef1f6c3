#pragma once
// The slime sheet: a grid of mass points joined by springs, drawn as one
// dynamic mesh whose vertices are the points, so the texture stretches with
// the grid. Every frame it runs the springs (only while the slime is pressed
// or still active after a release), steps the points and rewrites the mesh.
// The touch controller pushes it through AddScreenForces, all fingers of a
// frame at once.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "games/creative/slime/screen_points.h"
#include "games/creative/slime/sheet_normals.h"

namespace tb {

enum class ScreenMode { Grid = 0, Plane = 1 };

// One finger's push on the sheet: its world position now and a frame ago.
struct ScreenForce {
    Vec3 cur;
    Vec3 prev;
};

class ScreenManager : public Behaviour {
public:
    // The running sheet; none outside the game.
    inline static Handle<ScreenManager> instance;

    int screenWidth = 16;             // columns; recomputed from the screen's aspect when the grid is built
    int screenHeight = 16;            // rows
    float screenScaling = 0.1f;       // spacing of the points, local units
    ScreenMode screenRenderMode = ScreenMode::Grid;  // Plane builds and draws the mesh
    float screenPointsWeight = 1.0f;  // mass of every point
    float speedDamping = 0.98f;       // velocity factor per step
    Color wideLineColor{0.0f, 1.0f, 0.0f, 1.0f};
    Color narrowLineColor{1.0f, 1.0f, 1.0f, 0.5f};
    int wideLineHorSpace = 6;
    int wideLineVerSpace = 6;
    float springHardness = 0.28f;
    float springDamping = 0.06f;
    float springCornerHardness = 1.0f;
    float springCornerDamping = 0.1f;
    bool limitCorners = true;         // border points never move
    float weakSpringHardness = 0.002f;
    float weakSpringDamping = 0.002f;
    int weakSpringDuration = 3;       // interior points in every such column or row are anchored
    float ScalerQuatityforDistance = 1.0f;  // rest length factor, read when the springs are built
    bool normalCalculation = false;   // recompute the normals every frame
    bool backToPreviousColor = false;
    float backToPreviousColorDelay = 10.0f;
    float backToPreviousColorSpeed = 0.1f;
    std::vector<std::shared_ptr<Texture>> minetextures;  // one per slime kind
    std::shared_ptr<Material> minemat;                  // the sheet's material when a kind is chosen

    static void reflect(Reflection<ScreenManager>& r);

    // Registers the sheet, makes its dynamic mesh and builds the grid.
    void start() override;
    // Rebuilds on a size change, runs the springs and the step, writes the mesh.
    void update() override;
    void onDestroy() override;

    void InitializeScreen();
    void InitializeSprings();
    void changemeshofslime();
    void UpdateScreen();
    void UpdateSlime();
    void Reset(Color color);
    // Pushes the points within `reach` (a squared local distance) of the
    // finger at world position `cur`, along the finger's motion since `prev`
    // and in depth; with `hasColor`, pulls their colour towards `color`.
    void AddScreenForce(bool hasColor, Vec3 cur, Vec3 prev, float force, float reach, Color color);
    // The pushes of several fingers in one pass over the grid; every point
    // takes them in the order given, as from one AddScreenForce per finger.
    void AddScreenForces(bool hasColor, std::span<const ScreenForce> fingers, float force, float reach, Color color);
    void ChangeTexture(std::shared_ptr<Texture> texture);
    void ChangeMaterial();

    bool hasGrid() const { return !grid_.empty(); }
    int gridColumns() const { return columns_; }
    int gridRows() const { return rows_; }
    // Point (column, row); nullptr outside the grid.
    const screenPoints* point(int column, int row) const;
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    MeshRenderer* meshRenderer() const { return renderer_.get(); }

private:
    screenPoints& at(int column, int row) { return grid_[static_cast<std::size_t>(column * rows_ + row)]; }
    Vec3 restPosition(int column, int row) const;
    bool springsActive() const;
    // A finger in the sheet's local plane: where it is and its motion reversed.
    struct LocalFinger {
        Vec2 at;
        Vec2 motion;
    };

    Handle<MeshRenderer> renderer_;
    std::shared_ptr<Mesh> mesh_;
    std::vector<screenPoints> grid_;  // column by column
    std::vector<LocalFinger> fingers_;  // this frame's pushes, kept to reuse its storage
    SheetNormals normals_;              // which vertices moved this frame
    bool normalsStale_ = false;         // vertices moved while the normals were not kept
    int columns_ = 0;
    int rows_ = 0;
};

}  // namespace tb
