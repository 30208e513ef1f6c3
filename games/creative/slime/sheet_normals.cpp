/*
 * Keeps a grid mesh's vertex normals current by redoing only the neighbourhood of moved vertices.
 * A full pass sizes the arrays, marks every row as moved and runs the same refresh as a partial
 * one. After that a frame goes begin, moved per vertex, update; update leaves the marks in place,
 * so skipping begin would redo the old rows again.
 */
#include "games/creative/slime/sheet_normals.h"

#include <algorithm>
#include <cstddef>

namespace tb {
namespace {

// A triangle's normal as the whole-mesh pass computes it.
Vec3 face(Vec3 a, Vec3 b, Vec3 c) { return cross(b - a, c - a); }

std::size_t index(int column, int row, int rows) { return static_cast<std::size_t>(column * rows + row); }

}  // namespace

void SheetNormals::recalculate(int columns, int rows, const std::vector<Vec3>& vertices, std::vector<Vec3>& normals) {
    columns_ = columns;
    rows_ = rows;
    const auto size = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    faces_.assign(2 * size, Vec3{});
    // Up is also the final value for a grid of one row or column, which has no cells to refresh.
    normals.assign(size, Vec3::up());
    low_.assign(static_cast<std::size_t>(columns), 0);
    high_.assign(static_cast<std::size_t>(columns), rows - 1);
    anyMoved_ = true;
    refresh(vertices, normals);
    begin();
}

void SheetNormals::begin() {
    // An empty range is low = rows_, high = -1, so the first min and max in moved replace both
    // ends.
    std::fill(low_.begin(), low_.end(), rows_);
    std::fill(high_.begin(), high_.end(), -1);
    anyMoved_ = false;
}

void SheetNormals::moved(int column, int row) {
    const auto c = static_cast<std::size_t>(column);
    low_[c] = std::min(low_[c], row);
    high_[c] = std::max(high_[c], row);
    anyMoved_ = true;
}

void SheetNormals::update(const std::vector<Vec3>& vertices, std::vector<Vec3>& normals) {
    if (anyMoved_) refresh(vertices, normals);
}

void SheetNormals::refresh(const std::vector<Vec3>& vertices, std::vector<Vec3>& normals) {
    const auto v = [&](int c, int r) { return vertices[index(c, r, rows_)]; };
    cellLow_.assign(static_cast<std::size_t>(columns_), rows_);
    cellHigh_.assign(static_cast<std::size_t>(columns_), -1);
    // Cell (c, r) holds the vertices of columns c - 1 and c, rows r - 1 and r.
    for (int c = 1; c < columns_; ++c) {
        const auto left = static_cast<std::size_t>(c - 1), right = static_cast<std::size_t>(c);
        // A moved row r touches cells r and r + 1. With 16 rows and only row 5 moved this gives
        // cells 5 to 6; the clamps keep to cells that exist, 1 to rows_ - 1.
        const int first = std::max(std::min(low_[left], low_[right]), 1);
        const int last = std::min(std::max(high_[left], high_[right]) + 1, rows_ - 1);
        for (int r = first; r <= last; ++r) {
            Vec3* pair = &faces_[2 * index(c, r, rows_)];
            pair[0] = face(v(c - 1, r - 1), v(c - 1, r), v(c, r));
            pair[1] = face(v(c, r), v(c, r - 1), v(c - 1, r - 1));
        }
        cellLow_[right] = first;
        cellHigh_[right] = last;
    }
    // Vertex (c, r) lies in the cells of columns c and c + 1, rows r and r + 1.
    for (int c = 0; c < columns_; ++c) {
        int first = rows_, last = -1;
        for (int cell = std::max(c, 1); cell <= std::min(c + 1, columns_ - 1); ++cell) {
            const auto k = static_cast<std::size_t>(cell);
            if (cellLow_[k] > cellHigh_[k]) continue;
            // Cell r reaches down to vertex row r - 1, so cells 5 to 6 refresh vertex rows 4 to 6.
            // This needs the faces of both neighbouring cell columns, hence the separate second
            // pass.
            first = std::min(first, cellLow_[k] - 1);
            last = std::max(last, cellHigh_[k]);
        }
        for (int r = std::max(first, 0); r <= last; ++r) normals[index(c, r, rows_)] = normalAt(c, r);
    }
}

Vec3 SheetNormals::normalAt(int column, int row) const {
    const auto faces = [&](int c, int r) { return &faces_[2 * index(c, r, rows_)]; };
    const int c = column, r = row;
    const bool left = c >= 1, right = c + 1 < columns_, below = r >= 1, above = r + 1 < rows_;
    // The cells around the vertex in index order: (c, r), (c, r + 1),
    // (c + 1, r), (c + 1, r + 1); in each, the triangles that hold it.
    Vec3 sum{};
    if (left && below) {
        sum += faces(c, r)[0];
        sum += faces(c, r)[1];
    }
    // Each cell is split along the diagonal from (c-1, r-1) to (c, r). A vertex on that diagonal
    // belongs to both triangles, one off it to a single triangle, so an inner vertex sums six.
    if (left && above) sum += faces(c, r + 1)[1];
    if (right && below) sum += faces(c + 1, r)[0];
    if (right && above) {
        sum += faces(c + 1, r + 1)[0];
        sum += faces(c + 1, r + 1)[1];
    }
    // The summed faces are not unit length, so larger triangles weigh more. A zero sum has no
    // direction and falls back to up.
    return sqrLength(sum) > 0.0f ? normalized(sum) : Vec3::up();
}

}  // namespace tb
