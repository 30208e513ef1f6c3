#pragma once
// The block puzzle spawned as the hub spawns it, on a phone-sized screen,
// with an in-memory settings store and recorded analytics, and a finger
// that drags shapes onto board cells.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "games/puzzle/blocks/block_shape_spawner.h"
#include "games/puzzle/blocks/game_controller.h"
#include "games/puzzle/blocks/game_play.h"
#include "games/puzzle/blocks/shape_info.h"
#include "games/puzzle/blocks/template.h"
#include "platform/analytics_log.h"
#include "platform/settings_store.h"
#include "tests/support/game_scene.h"

namespace tb::test {



// One launch of the game on a store that outlives it (a restart of the app
// is a new launch on the same store).
struct BlockPuzzleLaunch {
    explicit BlockPuzzleLaunch(SettingsStore& store) {
        scene.services().settings = &store;
        scene.services().analytics = &analytics;
        scene.spawn(blockPuzzleTemplate("Game 22 Block Puzzle"));
    }

    GamePlay& play() const { return *GamePlay::Instance; }
    BlockShapeSpawner& spawner() const { return *BlockShapeSpawner::Instance; }
    Block& cell(int row, int column) const { return *play().blockGrid.at(static_cast<std::size_t>(row * 8 + column)); }
    ShapeInfo* shapeIn(int container) const {
        return BlockShapeSpawner::shapeIn(*spawner().ShapeContainers.at(static_cast<std::size_t>(container)));
    }
    // Deals only this shape from now on (a fresh bag of it).
    void dealOnly(int blockID) {
        ShapeBlockList only;
        for (const ShapeBlockSpawn& s : spawner().shapeBlockList.ShapeBlocks)
            if (s.BlockID == blockID) only.ShapeBlocks.push_back(s);
        spawner().ActiveShapeBlockModule = only;
        spawner().createShapeBlockProbabilityList();
    }

    // From the start, deals only this shape; its first set is in place when this returns.
    void playWithOnly(int blockID) {
        run(scene, 0.1f);
        dealOnly(blockID);
        run(scene, 0.9f);
    }

    Vec2 screenOf(const Transform& t) const { return {t.position().x, t.position().y}; }

    // Presses the shape in `container`, drags it so that its anchor block
    // lies over board cell (row, column) — off the board for cells outside
    // it — and lets go after `holdFrames` frames there.
    void drag(int container, int row, int column, int holdFrames = 1) {
        ShapeInfo* shape = shapeIn(container);
        ASSERT_NE(shape, nullptr) << "no shape in container " << container;
        const Vec2 press = screenOf(shape->object().transform());
        const Vec2 anchor = toVec2(shape->firstBlock.block->localPosition());
        const Vec2 pitch = screenOf(cell(0, 1).transform()) - screenOf(cell(0, 0).transform());
        const Vec2 corner = screenOf(cell(0, 0).transform());
        const Vec2 target = corner + Vec2{pitch.x * static_cast<float>(column), -pitch.x * static_cast<float>(row)};
        const CameraView* camera = mainCamera(scene);
        const float lift = camera->worldToScreenPoint({0, 1, 0}).y - camera->worldToScreenPoint({0, 0, 0}).y;
        const Vec2 finger = target - anchor - Vec2{0.0f, lift};

        scene.input().setFinger(0, TouchPhase::Began, press);
        scene.frame(kFrame);
        scene.input().setFinger(0, TouchPhase::Moved, press + Vec2{0.0f, 40.0f});
        scene.frame(kFrame);
        scene.input().setFinger(0, TouchPhase::Moved, finger);
        scene.frame(kFrame);
        for (int i = 1; i < holdFrames; ++i) {
            scene.input().setFinger(0, TouchPhase::Stationary, finger);
            scene.frame(kFrame);
        }
        scene.input().setFinger(0, TouchPhase::Ended, finger);
        scene.frame(kFrame);
    }

    int coins() const { return scene.services().settings->getInt("coinBalance"); }

    RecordingAnalytics analytics;
    Scene scene;
};

// Keys of the shape catalogue the tests deal.
inline constexpr int kDot = 0;
inline constexpr int kLine4Across = 5;
inline constexpr int kSquare3 = 10;
inline constexpr int kCornerBottomRight = 14;

}  // namespace tb::test
