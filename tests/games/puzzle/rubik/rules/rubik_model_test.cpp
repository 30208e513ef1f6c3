// The cube as numbers: grid rotations and their snapping, layers, turns and
// their inverses, undo, the shuffle, snapshots and the move text.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/puzzle/rubik/rules/rotate_action_info.h"
#include "games/puzzle/rubik/rules/rubik_axes.h"
#include "games/puzzle/rubik/rules/rubik_model.h"

namespace tb {
namespace {

using Floors = std::vector<std::int32_t>;

// Widens an exact grid orientation to the floating-point columns that the snapping functions take,
// so tests can feed them clean or slightly drifted rotations.
RotationColumns columnsOf(const Orientation& o) {
    RotationColumns c;
    for (std::size_t i = 0; i < 3; ++i) c[i] = {double(o.columns[i].x), double(o.columns[i].y), double(o.columns[i].z)};
    return c;
}

// A fixed seed gives the same shuffle on every run, so a failure can be repeated.
RandomGenerator seededDice(unsigned seed) { return RandomGenerator(seed); }

TEST(RubikGrid, QuarterTurnsFollowTheCrossProductRule) {
    // A positive turn about n moves p towards n x p.
    EXPECT_EQ(quarterTurn(AxisName::Z, 1) * (GridVec{1, 0, 0}), (GridVec{0, 1, 0}));
    EXPECT_EQ(quarterTurn(AxisName::Y, 1) * (GridVec{0, 0, 1}), (GridVec{1, 0, 0}));
    EXPECT_EQ(quarterTurn(AxisName::X, 1) * (GridVec{0, 1, 0}), (GridVec{0, 0, 1}));
    // A turn about an opposite axis is the same turn backwards about the plain one; whole-turn
    // counts such as 4 come back to the identity.
    EXPECT_EQ(quarterTurn(AxisName::R_X, 1), quarterTurn(AxisName::X, -1));
    EXPECT_EQ(quarterTurn(AxisName::Y, 4), Orientation{});
}

TEST(RubikGrid, EveryOrientationSnapsBackFromItsOwnRotationAndItsEulerAngles) {
    const auto& all = allOrientations();
    std::set<std::vector<int>> distinct;
    for (const Orientation& o : all) {
        distinct.insert({o.columns[0].x, o.columns[0].y, o.columns[0].z, o.columns[1].x, o.columns[1].y,
                         o.columns[1].z, o.columns[2].x, o.columns[2].y, o.columns[2].z});
        // Drifted by a few degrees, as an animation leaves it (the poles included).
        RotationColumns drifted = columnsOf(o);
        // Every entry is pushed 0.04 off: 0 becomes 0.04, 1 becomes 0.96 and -1 becomes -1.04.
        // Snapping must still find the orientation it started from.
        for (auto& column : drifted)
            for (double& v : column) v += 0.04 * (v == 0.0 ? 1.0 : -1.0);
        EXPECT_EQ(snapOrientation(drifted), o);
        const GridVec e = eulerOf(o);
        EXPECT_EQ(orientationFromEuler(e.x, e.y, e.z), o);
        // One orientation can be written with several sets of Euler angles, so eulerOf must settle
        // on one: x is never 180, and z is 0 when x is 90 or 270. Snapshots hold these angles and
        // are compared by them, so two spellings would make equal cubes look different.
        EXPECT_NE(e.x, 180);
        if (e.x == 90 || e.x == 270) {
            EXPECT_EQ(e.z, 0);
        }
    }
    // Six directions for one axis times four turns about it make 24, so the list holds no
    // duplicates.
    EXPECT_EQ(distinct.size(), 24u);
}

TEST(RubikGrid, NearestAxisPrefersTheEarlierAxisOnATie) {
    EXPECT_EQ(nearestAxis(1.0, 1.0, 0.0), AxisName::X);
    EXPECT_EQ(nearestAxis(0.0, -1.0, -1.0), AxisName::R_Y);
    EXPECT_EQ(nearestAxis(0.1, 0.2, -0.9), AxisName::R_Z);
    // Axis values outside the six names do not fail but act as R_Z: its opposite is Z and its
    // vector is (0, 0, -1).
    EXPECT_EQ(oppositeAxis(static_cast<AxisName>(9)), AxisName::Z);
    EXPECT_EQ(axisVector(static_cast<AxisName>(-1)), (GridVec{0, 0, -1}));
}

TEST(RubikModel, FacesHoldNinePiecesAndMiddlesEight) {
    const CubeModel cube;
    for (AxisName axis : {AxisName::X, AxisName::Y, AxisName::Z, AxisName::R_X, AxisName::R_Y, AxisName::R_Z}) {
        const GridVec a = axisVector(axis);
        for (int floor : {0, 1, 2}) {
            const std::vector<int> layer = cube.layer(axis, floor);
            ASSERT_EQ(layer.size(), floor == 1 ? 8u : 9u);
            // Floors count inwards from the side the axis points to: floor 0 is at level 1, floor
            // 1 at level 0 and floor 2 at level -1.
            const int level = floor == 0 ? 1 : (floor == 1 ? 0 : -1);
            for (int i : layer) EXPECT_EQ(dot(cube.poses[std::size_t(i)].position, a), level);
        }
        // The far floor of an axis is the near floor of its opposite, with the pieces listed in
        // the same order. A floor number past the end, such as 7, counts as floor 2.
        EXPECT_EQ(cube.layer(axis, 2), cube.layer(oppositeAxis(axis), 0));
        EXPECT_EQ(cube.layer(axis, 7), cube.layer(axis, 2));
    }
}

TEST(RubikModel, TurnsAndTheirInversesRestoreTheCube) {
    struct Case {
        AxisName axis;
        Floors floor;
        float angle;
    };
    const Case cases[] = {{AxisName::X, {0}, 90},        {AxisName::Y, {1}, -90},   {AxisName::R_Z, {2}, 90},
                          {AxisName::Z, {0, 1}, -90},    {AxisName::R_Y, {0, 1, 2}, 90}, {AxisName::R_X, {0}, 180},
                          {AxisName::Y, {0}, 270}};
    for (const Case& c : cases) {
        CubeModel cube;
        const RubikCubeInfo before = cube.info();
        ASSERT_TRUE(cube.rotate({c.axis, c.floor, c.angle}, false));
        // Without this, a turn that did nothing would pass the inverse check below.
        EXPECT_FALSE(cube.info().IsSameInfo(before));
        ASSERT_TRUE(cube.rotate({c.axis, c.floor, -c.angle}, false));
        EXPECT_TRUE(cube.info().IsSameInfo(before)) << int(c.axis) << " " << c.angle;
        CubeModel four;
        // Passing true leaves the move out of the history, while the false used above records it.
        for (int i = 0; i < 4; ++i) four.rotate({c.axis, c.floor, 90.0f}, true);
        EXPECT_TRUE(four.info().IsSameInfo(before));
        EXPECT_TRUE(four.history.empty());
    }
}

// Floor 0 of R_X and floor 2 of X are the same layer at x = -1, and the two axes point opposite
// ways, so 90 about one equals -90 about the other.
TEST(RubikModel, OppositeAxisTurnsMatchFarFloorTurnsTheOtherWay) {
    CubeModel a, b;
    a.rotate({AxisName::R_X, {0}, 90}, false);
    b.rotate({AxisName::X, {2}, -90}, false);
    EXPECT_EQ(a.poses, b.poses);
    // A middle turn leaves the face pieces where they are.
    CubeModel c;
    const std::vector<int> face = c.layer(AxisName::X, 0);
    c.rotate({AxisName::X, {1}, 90}, false);
    for (int i : face) EXPECT_EQ(c.poses[std::size_t(i)], CubeModel().poses[std::size_t(i)]);
}

// A refused angle leaves no trace: neither the pieces nor the history change.
TEST(RubikModel, AnglesThatAreNoQuarterTurnAreRefused) {
    CubeModel cube;
    EXPECT_FALSE(cube.rotate({AxisName::X, {0}, 45.0f}, false));
    EXPECT_FALSE(cube.rotate({AxisName::X, {0}, NAN}, false));
    EXPECT_TRUE(cube.history.empty());
    EXPECT_TRUE(cube.info().IsSameInfo(CubeModel().info()));
}

TEST(RubikModel, UndoWalksAMixedSequenceBackToEachEarlierState) {
    CubeModel cube;
    const std::vector<RotateActionInfo> moves = {
        {AxisName::X, {0}, 90}, {AxisName::Y, {1}, -90}, {AxisName::R_Z, {0, 1}, 90}, {AxisName::Z, {2}, -90}};
    std::vector<RubikCubeInfo> states{cube.info()};
    for (const RotateActionInfo& m : moves) {
        cube.rotate(m, false);
        states.push_back(cube.info());
    }
    // states[n] is the cube before move n, so undoing the last of four moves must give states[3]
    // with three moves left. Testing n before lowering it lets the unsigned counter stop at 0
    // without wrapping.
    for (std::size_t n = moves.size(); n-- > 0;) {
        ASSERT_TRUE(cube.undo());
        EXPECT_TRUE(cube.info().IsSameInfo(states[n]));
        EXPECT_EQ(cube.history.size(), n);
    }
    EXPECT_FALSE(cube.undo());
}

TEST(RubikModel, ShuffleTurnsAboutPerpendicularAxesAndUndoesBackToSolved) {
    CubeModel cube;
    RandomGenerator dice3 = seededDice(3);
    cube.upset(200, dice3);
    ASSERT_EQ(cube.history.size(), 200u);
    EXPECT_FALSE(cube.info().IsSameInfo(CubeModel().info()));
    for (std::size_t i = 1; i < cube.history.size(); ++i)
        EXPECT_EQ(dot(axisVector(cube.history[i].axis), axisVector(cube.history[i - 1].axis)), 0);
    std::set<int> floors;
    for (const RotateActionInfo& m : cube.history) {
        ASSERT_EQ(m.floor.size(), 1u);
        floors.insert(m.floor[0]);
        EXPECT_EQ(std::fabs(m.angle), 90.0f);
    }
    EXPECT_EQ(floors, (std::set<int>{0, 1, 2}));
    // The loop ends when undo finds the history empty, after all 200 moves are taken back.
    while (cube.undo()) {
    }
    EXPECT_TRUE(cube.info().IsSameInfo(CubeModel().info()));
}

TEST(RubikModel, SnapshotsRoundTripAndCompareRecordByRecord) {
    CubeModel cube;
    RandomGenerator dice8 = seededDice(8);
    cube.upset(20, dice8);
    const RubikCubeInfo shuffled = cube.info();
    CubeModel copy;
    ASSERT_TRUE(copy.apply(shuffled));
    EXPECT_EQ(copy.poses, cube.poses);
    EXPECT_TRUE(copy.info().IsSameInfo(shuffled));

    RubikCubeInfo changed = shuffled;
    // A single changed angle in the last of the eight corners is enough to make two snapshots
    // differ.
    changed.cornerCubeInfo[7].ry += 90;
    EXPECT_FALSE(changed.IsSameInfo(shuffled));
    RubikCubeInfo shortened = shuffled;
    shortened.edgeCubeInfo.pop_back();
    EXPECT_FALSE(shortened.IsSameInfo(shuffled));
    // A snapshot with a piece missing is refused whole, and the cube keeps the poses it had.
    EXPECT_FALSE(copy.apply(shortened));
    EXPECT_EQ(copy.poses, cube.poses);

    // Positions round halves to even; rotations snap from the rotation itself.
    const RubikCubeItemInfo p = snapPose({0.5, 1.5, -0.49}, columnsOf(Orientation{}));
    // 0.5 goes to 0 and 1.5 to 2, both the even neighbour, while -0.49 goes to 0.
    EXPECT_EQ(p, (RubikCubeItemInfo{0, 2, 0, 0, 0, 0}));
}

TEST(RubikMoveText, ParsesMovesGroupsAndRepeats) {
    using R = RotateActionInfo;
    const auto parse = [](std::string_view text, std::string* error = nullptr) {
        return R::ParseAlgorithms(text, AxisName::X, AxisName::Y, AxisName::Z, error);
    };
    const R r{AxisName::X, {0}, 90}, u{AxisName::Y, {0}, 90}, fi{AxisName::Z, {0}, -90};
    // A count after a move repeats that move, and a count after a bracket repeats the group: R2
    // gives two R turns, then U F' is played twice, six moves in all.
    EXPECT_EQ(parse("R2 (U F')2"), (std::vector<R>{r, r, u, fi, u, fi}));
    EXPECT_EQ(parse("R3"), (std::vector<R>{r, r, r}));
    // L, D and B use the opposite axes, so their plain form is still +90. M turns the middle floor
    // the way L goes, which is -90 about X.
    EXPECT_EQ(parse("L D' B M"), (std::vector<R>{{AxisName::R_X, {0}, 90}, {AxisName::R_Y, {0}, -90},
                                                 {AxisName::R_Z, {0}, 90}, {AxisName::X, {1}, -90}}));
    // A small r takes the two floors nearest its face, and y takes all three, turning the whole
    // cube.
    EXPECT_EQ(parse("r y'"), (std::vector<R>{{AxisName::X, {0, 1}, 90}, {AxisName::Y, {0, 1, 2}, -90}}));
    EXPECT_EQ(parse("R (U"), (std::vector<R>{u}));  // an unclosed group gives only its own moves

    std::string error;
    EXPECT_TRUE(parse("R Q U", &error).empty());
    EXPECT_EQ(error, "Unknown algorithms char 'Q'");
    // Cleared so that the message left by Q cannot satisfy the check for the stray bracket.
    error.clear();
    EXPECT_TRUE(parse("R) U", &error).empty());
    EXPECT_FALSE(error.empty());

    std::vector<R> sequence = parse("R U' F2");
    // Reversing a list flips both the order and each angle: R U' F F becomes F' F' U R'. The
    // expected text also shows that the prime may stand before the count.
    R::ReverseRotateActionInfoList(sequence);
    EXPECT_EQ(sequence, parse("F'2 U R'"));
}

}  // namespace
}  // namespace tb
