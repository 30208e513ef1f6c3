/*
 * Keeps the cube as 26 integer poses and turns them by grid arithmetic, so repeated turns build up
 * no rounding error. A move enters through rotate, which checks its angle, records it and hands it
 * to turn; turn learns from layer, by way of piecesToTurn, which poses to change. Undo and shuffle
 * go through the same rotate. Snapshots are copied out and in as records in one common form, so
 * they can be compared.
 */
#include "games/puzzle/rubik/rules/rubik_model.h"

#include <cmath>
#include <cstdlib>

namespace tb {

RubikCubeItemInfo infoOf(const PiecePose& pose) {
    const GridVec e = eulerOf(pose.rotation);
    return {pose.position.x, pose.position.y, pose.position.z, e.x, e.y, e.z};
}

PiecePose poseOf(const RubikCubeItemInfo& info) {
    return {{info.px, info.py, info.pz}, orientationFromEuler(info.rx, info.ry, info.rz)};
}

RubikCubeItemInfo snapPose(const std::array<double, 3>& position, const RotationColumns& rotation) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const auto grid = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    // Going through infoOf gives the angles the same form as the model's own records, so a pose
    // read off a transform can be compared with them. A position of (0.98, -1.02, 0.004) becomes
    // (1, -1, 0).
    return infoOf({{grid(position[0]), grid(position[1]), grid(position[2])}, snapOrientation(rotation)});
}

// Rotation counts as well as position, so a centre that has only spun in place makes two snapshots
// differ.
bool RubikCubeInfo::IsSameInfo(const RubikCubeInfo& other) const {
    return centerCubeInfo == other.centerCubeInfo && edgeCubeInfo == other.edgeCubeInfo &&
           cornerCubeInfo == other.cornerCubeInfo;
}

CubeModel::CubeModel() {
    const GridVec outward[kCentres] = {{0, 1, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}};
    int next = 0;
    for (const GridVec& out : outward) {
        PiecePose& centre = poses[static_cast<std::size_t>(next++)];
        centre.position = out;
        for (const Orientation& o : allOrientations())
            if (o.forward() == out) {
                centre.rotation = o;
                break;
            }
    }
    // The sum of absolute coordinates tells edges from corners: (1, 0, -1) gives 2, (1, 1, -1)
    // gives 3. Taking 2 first puts edges at indices 6 to 17 and corners at 18 to 25, as kFirstEdge
    // and kFirstCorner require.
    for (int wanted : {2, 3}) {
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 1; ++y)
                for (int z = -1; z <= 1; ++z)
                    if (std::abs(x) + std::abs(y) + std::abs(z) == wanted)
                        poses[static_cast<std::size_t>(next++)] = {{x, y, z}, {}};
    }
}

std::vector<int> CubeModel::layer(AxisName axis, int floor) const {
    const GridVec a = axisVector(axis);
    std::vector<int> out;
    GridVec reference{};
    if (floor == 1) {
        for (int i = 0; i < kCentres; ++i)
            if (perpendicular(poses[static_cast<std::size_t>(i)].position - reference, a)) out.push_back(i);
    } else {
        // The centre whose forward vector makes the smallest angle with the direction.
        const GridVec direction = floor == 0 ? a : -a;
        int best = 0;
        for (int i = 1; i < kCentres; ++i)
            if (dot(poses[static_cast<std::size_t>(i)].rotation.forward(), direction) >
                dot(poses[static_cast<std::size_t>(best)].rotation.forward(), direction))
                best = i;
        out.push_back(best);
        reference = poses[static_cast<std::size_t>(best)].position;
    }
    // A piece is in the layer when its offset from the reference is perpendicular to the axis.
    // With axis and centre both (0, 1, 0), edge (1, 1, 0) leaves (1, 0, 0) and is taken; edge (1,
    // 0, 1) leaves (1, -1, 1) and is not. The middle layer keeps the zero reference, which no
    // corner satisfies.
    for (int i = kFirstEdge; i < kPieces; ++i)
        if (perpendicular(poses[static_cast<std::size_t>(i)].position - reference, a)) out.push_back(i);
    return out;
}

std::vector<int> CubeModel::piecesToTurn(AxisName axis, const std::vector<std::int32_t>& floor) const {
    std::vector<int> out;
    for (std::int32_t f : floor) {
        const std::vector<int> one = layer(axis, f);
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

void CubeModel::turn(AxisName axis, const std::vector<std::int32_t>& floor, int quarters) {
    const Orientation r = quarterTurn(axis, quarters);
    for (int i : piecesToTurn(axis, floor)) {
        PiecePose& pose = poses[static_cast<std::size_t>(i)];
        // The turn multiplies from the left because it happens in the cube's frame, about the
        // origin. Position and rotation must both change, since layer finds face centres by their
        // forward vector and the other pieces by position.
        pose.position = r * pose.position;
        pose.rotation = r * pose.rotation;
    }
}

bool CubeModel::quartersOf(float angle, int& quarters) {
    const double q = std::nearbyint(static_cast<double>(angle) / 90.0);
    if (!std::isfinite(q) || std::fabs(static_cast<double>(angle) - 90.0 * q) > 1e-3) return false;
    // The remainder is taken before the cast, so a huge angle still fits an int. 450 gives 5 and
    // then 1, -450 gives -1, and 45 was already refused above.
    quarters = static_cast<int>(std::fmod(q, 4.0));
    return true;
}

bool CubeModel::rotate(const RotateActionInfo& move, bool isUndo) {
    int quarters = 0;
    // The check comes before the recording, so history receives no move that undo could not turn
    // back.
    if (!quartersOf(move.angle, quarters)) return false;
    if (!isUndo) history.push_back(move);
    turn(move.axis, move.floor, quarters);
    return true;
}

bool CubeModel::undo() {
    if (history.empty()) return false;
    RotateActionInfo back = std::move(history.back());
    history.pop_back();
    back.angle = -back.angle;
    // Passing true keeps the reverse turn out of history; otherwise the next undo would only undo
    // this one.
    rotate(back, true);
    return true;
}

void CubeModel::upset(int step, RandomGenerator& random) {
    const auto drawCentre = [&] {
        const int i = static_cast<int>(random.range(0.0f, 5.999f));
        return static_cast<std::size_t>(i < 0 ? 0 : (i >= kCentres ? kCentres - 1 : i));
    };
    // This first draw turns nothing; it only limits which axis the first turn may use.
    GridVec previous = poses[drawCentre()].rotation.forward();
    for (int n = 0; n < step; ++n) {
        // Without this check the redraw loop below would never end on poses that have no
        // perpendicular centre.
        bool anyPerpendicular = false;
        for (int i = 0; i < kCentres; ++i)
            anyPerpendicular = anyPerpendicular || perpendicular(poses[static_cast<std::size_t>(i)].rotation.forward(), previous);
        if (!anyPerpendicular) return;  // not a cube of six outward centres: no such turn exists
        GridVec forward = poses[drawCentre()].rotation.forward();
        while (!perpendicular(forward, previous)) forward = poses[drawCentre()].rotation.forward();
        const AxisName axis = nearestAxis(forward);
        const std::int32_t floor = random.range(0, 3);
        const float angle = random.range(0, 2) == 0 ? 90.0f : -90.0f;
        rotate({axis, {floor}, angle}, false);
        previous = forward;
    }
}

RubikCubeInfo CubeModel::info() const {
    RubikCubeInfo out;
    for (int i = 0; i < kPieces; ++i) {
        std::vector<RubikCubeItemInfo>& list =
            i < kFirstEdge ? out.centerCubeInfo : (i < kFirstCorner ? out.edgeCubeInfo : out.cornerCubeInfo);
        list.push_back(infoOf(poses[static_cast<std::size_t>(i)]));
    }
    return out;
}

bool CubeModel::apply(const RubikCubeInfo& info) {
    // Sizes are checked before the first write, so a refused snapshot leaves the poses whole.
    // History is not touched in either case.
    if (info.centerCubeInfo.size() != kCentres || info.edgeCubeInfo.size() != kEdges ||
        info.cornerCubeInfo.size() != kCorners)
        return false;
    int next = 0;
    for (const auto* list : {&info.centerCubeInfo, &info.edgeCubeInfo, &info.cornerCubeInfo})
        for (const RubikCubeItemInfo& record : *list) poses[static_cast<std::size_t>(next++)] = poseOf(record);
    return true;
}

}  // namespace tb
