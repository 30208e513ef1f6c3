// The cube game's model: one layer turn with the commit that snaps all 26
// pieces back onto the grid (as after an animated turn), and 10,000 random
// turns followed by undoing every one of them.
#include <benchmark/benchmark.h>

#include <array>
#include <random>

#include "games/puzzle/rubik/rules/rubik_model.h"

namespace tb::bench {
namespace {

RotateActionInfo randomMove(std::mt19937& rng) {
    const int draw = std::uniform_int_distribution<int>(0, 35)(rng);
    return {static_cast<AxisName>(draw % 6), {(draw / 6) % 3}, draw >= 18 ? 90.0f : -90.0f};
}

// The poses as a finished animation leaves them: a little off the grid.
RubikCubeInfo commit(const CubeModel& cube) {
    RubikCubeInfo info;
    for (int i = 0; i < CubeModel::kPieces; ++i) {
        const PiecePose& pose = cube.poses[static_cast<std::size_t>(i)];
        RotationColumns columns;
        for (std::size_t c = 0; c < 3; ++c) {
            const GridVec g = pose.rotation.columns[c];
            columns[c] = {g.x + 1e-4, g.y - 1e-4, g.z + 2e-4};
        }
        const RubikCubeItemInfo record =
            snapPose({pose.position.x + 1e-4, pose.position.y - 1e-4, pose.position.z + 2e-4}, columns);
        (i < CubeModel::kFirstEdge ? info.centerCubeInfo
                                   : (i < CubeModel::kFirstCorner ? info.edgeCubeInfo : info.cornerCubeInfo))
            .push_back(record);
    }
    return info;
}

void BM_RubikModelTurnAndCommit(benchmark::State& state) {
    CubeModel cube;
    std::mt19937 rng(7);
    std::array<RotateActionInfo, 64> moves;
    for (RotateActionInfo& m : moves) m = randomMove(rng);
    std::size_t next = 0;
    for (auto _ : state) {
        cube.rotate(moves[next++ % moves.size()], true);
        cube.apply(commit(cube));
        benchmark::DoNotOptimize(cube.poses);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RubikTenThousandTurnsAndUndo(benchmark::State& state) {
    std::mt19937 rng(11);
    for (auto _ : state) {
        CubeModel cube;
        for (int i = 0; i < 10000; ++i) cube.rotate(randomMove(rng), false);
        while (cube.undo()) {
        }
        benchmark::DoNotOptimize(cube.poses);
    }
    state.SetItemsProcessed(state.iterations() * 20000);
}

}  // namespace

BENCHMARK(BM_RubikModelTurnAndCommit);
BENCHMARK(BM_RubikTenThousandTurnsAndUndo)->Unit(benchmark::kMillisecond);

}  // namespace tb::bench
