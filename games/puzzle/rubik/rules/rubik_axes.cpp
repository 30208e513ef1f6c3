/*
 * Does the cube's rotation arithmetic in whole numbers, so orientations can be compared exactly.
 * Quarter turns are the building block: Euler triples are composed from them, and a table made on
 * first use runs through the triples to collect the 24 distinct orientations, each with one
 * triple. Looking up Euler angles and snapping a free rotation to the grid both search that table,
 * so its order settles which triple is reported and which orientation wins a tie.
 */
#include "games/puzzle/rubik/rules/rubik_axes.h"

#include <cmath>

namespace tb {

GridVec axisVector(AxisName axis) {
    switch (axis) {
        case AxisName::X: return {1, 0, 0};
        case AxisName::Y: return {0, 1, 0};
        case AxisName::Z: return {0, 0, 1};
        case AxisName::R_X: return {-1, 0, 0};
        case AxisName::R_Y: return {0, -1, 0};
        default: return {0, 0, -1};
    }
}

AxisName oppositeAxis(AxisName axis) {
    switch (axis) {
        case AxisName::X: return AxisName::R_X;
        case AxisName::Y: return AxisName::R_Y;
        case AxisName::Z: return AxisName::R_Z;
        case AxisName::R_X: return AxisName::X;
        case AxisName::R_Y: return AxisName::Y;
        default: return AxisName::Z;
    }
}

AxisName nearestAxis(double x, double y, double z) {
    const double dots[6] = {x, y, z, -x, -y, -z};
    int best = 0;
    for (int i = 1; i < 6; ++i)
        if (dots[i] > dots[best]) best = i;
    // The cast relies on `dots` being in the order of the enum's values 0 to 5. A zero vector
    // gives X, since nothing is strictly larger.
    return static_cast<AxisName>(best);
}

Orientation quarterTurn(AxisName axis, int quarters) {
    const GridVec a = axisVector(axis);
    // A quarter turn about the unit vector a: p -> a (a.p) + a x p.
    Orientation once;
    // `once` starts as the identity, so its columns become the images of the unit vectors. About
    // Z, (1, 0, 0) has dot 0 and cross (0, 1, 0), so x goes to y.
    for (GridVec& column : once.columns) column = dot(a, column) * a + cross(a, column);
    Orientation result;
    // The double remainder brings negative counts into 0 to 3: -1 becomes 3 forward turns.
    for (int i = 0, n = ((quarters % 4) + 4) % 4; i < n; ++i) result = once * result;
    return result;
}

namespace {

int quartersOf(int degrees) {
    return static_cast<int>(std::lround(static_cast<double>(degrees) / 90.0));
}

struct EulerTable {
    std::array<Orientation, 24> orientations;
    std::array<GridVec, 24> angles;
};

const EulerTable& eulerTable() {
    static const EulerTable table = [] {
        EulerTable t;
        int count = 0;
        // The first triple found for an orientation is kept, so the loop order matters. x = 0
        // gives 16 orientations, x = 90 and x = 270 add 4 each with z = 0, and x = 180 adds none,
        // as it equals a half turn of both y and z. That makes 24, exactly filling the arrays.
        for (int x = 0; x < 4; ++x)
            for (int z = 0; z < 4; ++z)
                for (int y = 0; y < 4; ++y) {
                    const Orientation o = orientationFromEuler(90 * x, 90 * y, 90 * z);
                    bool seen = false;
                    // Only the filled entries are compared; the unfilled ones hold the identity
                    // and would make it look already seen.
                    for (int i = 0; i < count; ++i) seen = seen || t.orientations[static_cast<std::size_t>(i)] == o;
                    if (seen) continue;
                    t.orientations[static_cast<std::size_t>(count)] = o;
                    t.angles[static_cast<std::size_t>(count)] = {90 * x, 90 * y, 90 * z};
                    ++count;
                }
        return t;
    }();
    return table;
}

}  // namespace

Orientation orientationFromEuler(int x, int y, int z) {
    return quarterTurn(AxisName::Y, quartersOf(y)) * quarterTurn(AxisName::X, quartersOf(x)) *
           quarterTurn(AxisName::Z, quartersOf(z));
}

GridVec eulerOf(const Orientation& orientation) {
    const EulerTable& table = eulerTable();
    for (std::size_t i = 0; i < table.orientations.size(); ++i)
        if (table.orientations[i] == orientation) return table.angles[i];
    // Columns that match no table entry give (0, 0, 0), the same answer as the identity.
    return {};
}

const std::array<Orientation, 24>& allOrientations() { return eulerTable().orientations; }

Orientation snapOrientation(const RotationColumns& columns) {
    const auto& all = allOrientations();
    std::size_t best = 0;
    double bestScore = -1e300;
    for (std::size_t i = 0; i < all.size(); ++i) {
        double score = 0.0;
        for (std::size_t c = 0; c < 3; ++c) {
            const GridVec g = all[i].columns[c];
            // The nine products sum to 1 + 2 cos(t), where t is the angle between the two
            // rotations, so the highest score is the smallest angle. For 30 degrees about Y, the
            // identity scores about 2.73 and the quarter turn 2.
            score += g.x * columns[c][0] + g.y * columns[c][1] + g.z * columns[c][2];
        }
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return all[best];
}

}  // namespace tb
