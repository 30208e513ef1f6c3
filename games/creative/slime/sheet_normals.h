#pragma once
// The smooth normals of the slime sheet's grid mesh, recomputed each frame
// only next to the vertices that moved. The mesh is the sheet's own: vertex
// c x rows + r for point (c, r), and per cell (c, r) with c, r >= 1 the
// triangles (c-1, r-1), (c-1, r), (c, r) and (c, r), (c, r-1), (c-1, r-1).
// Each triangle's normal is kept, so a frame recomputes only the triangles
// that hold a moved vertex and the normals of their vertices; a vertex's
// normal sums its triangles' in the order of the index list, so it comes out
// as Mesh::recalculateNormals gives it.
#include <vector>

#include "engine/math/vec.h"

namespace tb {

class SheetNormals {
public:
    // Every normal of a grid of `columns` x `rows` vertices, from scratch
    // (`normals` gets one per vertex).
    void recalculate(int columns, int rows, const std::vector<Vec3>& vertices, std::vector<Vec3>& normals);
    // A new frame: nothing moved yet.
    void begin();
    // Vertex (column, row) moved this frame.
    void moved(int column, int row);
    bool anyMoved() const { return anyMoved_; }
    // Recomputes the triangles that hold a vertex that moved since begin()
    // and the normals of their vertices. The grid must be the one of the
    // last recalculate.
    void update(const std::vector<Vec3>& vertices, std::vector<Vec3>& normals);

private:
    void refresh(const std::vector<Vec3>& vertices, std::vector<Vec3>& normals);
    Vec3 normalAt(int column, int row) const;

    int columns_ = 0;
    int rows_ = 0;
    bool anyMoved_ = false;
    // Per column, the lowest and highest row that moved (none: low > high);
    // then, per column of cells, the rows of the cells recomputed.
    std::vector<int> low_;
    std::vector<int> high_;
    std::vector<int> cellLow_;
    std::vector<int> cellHigh_;
    std::vector<Vec3> faces_;  // two per cell, cell (c, r) at 2 x (c x rows + r)
};

}  // namespace tb
