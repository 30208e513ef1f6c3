#pragma once
// The cube as numbers, without any engine type: the poses of its 26 pieces
// on the integer grid (centres, then edges, then corners, in a fixed order),
// which pieces form a layer along an axis, quarter turns of layers, the turn
// history with undo, the shuffle, and snapshots of the whole cube with their
// comparison. Positions and axes are in the cube's own frame.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/random_generator.h"
#include "games/puzzle/rubik/rules/rotate_action_info.h"
#include "games/puzzle/rubik/rules/rubik_axes.h"

namespace tb {

struct PiecePose {
    GridVec position;
    Orientation rotation;
    bool operator==(const PiecePose&) const = default;
};

// One piece's pose as integers: its local position and local Euler angles
// (multiples of 90, in the grid's one Euler form).
struct RubikCubeItemInfo {
    std::int32_t px = 0, py = 0, pz = 0;
    std::int32_t rx = 0, ry = 0, rz = 0;
    bool operator==(const RubikCubeItemInfo&) const = default;
};

RubikCubeItemInfo infoOf(const PiecePose& pose);
PiecePose poseOf(const RubikCubeItemInfo& info);
// A pose read off a transform: each position component rounded to the
// nearest integer (halves to even) and the rotation snapped to the nearest
// grid rotation.
RubikCubeItemInfo snapPose(const std::array<double, 3>& position, const RotationColumns& rotation);

// A snapshot of the whole cube, index-aligned with its three piece lists.
struct RubikCubeInfo {
    std::vector<RubikCubeItemInfo> centerCubeInfo;  // 6
    std::vector<RubikCubeItemInfo> edgeCubeInfo;    // 12
    std::vector<RubikCubeItemInfo> cornerCubeInfo;  // 8

    // True when every record matches (centres, then edges, then corners).
    bool IsSameInfo(const RubikCubeInfo& other) const;
};

class CubeModel {
public:
    static constexpr int kCentres = 6;
    static constexpr int kEdges = 12;
    static constexpr int kCorners = 8;
    static constexpr int kPieces = kCentres + kEdges + kCorners;
    static constexpr int kFirstEdge = kCentres;
    static constexpr int kFirstCorner = kCentres + kEdges;

    // The solved cube on the grid -1..1: centres on +Y, -Y, -Z, +Z, +X, -X
    // (each turned so that its forward vector points outward), then the 12
    // edges and the 8 corners unturned, each group in x, y, z order.
    CubeModel();

    std::array<PiecePose, kPieces> poses;
    std::vector<RotateActionInfo> history;  // oldest first

    // The pieces of one layer, as indices into `poses`: floor 0 faces the
    // axis, 1 is the middle, any other value faces away. A face gives the
    // centre nearest the direction, then its 4 edges and 4 corners; the
    // middle gives its 4 centres and 4 edges.
    std::vector<int> layer(AxisName axis, int floor) const;
    // The layers of every listed floor, one after another (a piece listed
    // twice turns twice).
    std::vector<int> piecesToTurn(AxisName axis, const std::vector<std::int32_t>& floor) const;
    // Turns those pieces by quarter turns about the axis.
    void turn(AxisName axis, const std::vector<std::int32_t>& floor, int quarters);

    // Records the move (unless isUndo) and turns by it. False, with nothing
    // recorded or turned, when its angle is not a whole number of quarter turns.
    bool rotate(const RotateActionInfo& move, bool isUndo);
    // Takes back the newest recorded move; false when there is none.
    bool undo();
    // `step` instant random turns about ever perpendicular axes, recorded.
    void upset(int step, RandomGenerator& random);

    RubikCubeInfo info() const;
    // Takes every pose of a snapshot; false (and unchanged) unless it holds
    // exactly 6, 12 and 8 records.
    bool apply(const RubikCubeInfo& info);

    // The whole number of quarter turns an angle makes, or false.
    static bool quartersOf(float angle, int& quarters);
};

}  // namespace tb
