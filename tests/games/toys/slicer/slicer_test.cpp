// The slice machine: downward swipes push the vegetable into the blades, each
// segment comes out as one slice (also when it meets both blades at once),
// the next vegetable comes 2 s after the last slice, upward swipes never
// lift, and slices are gone 10.5 s after they came out.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "games/toys/slicer/piece_destroy_script.h"
#include "games/toys/slicer/slice_machine_manager.h"
#include "games/toys/slicer/slice_machine_vegetable.h"
#include "games/toys/slicer/template.h"
#include "tests/support/game_scene.h"
#include "tests/support/scene_driver.h"
#include "tests/support/test_host.h"

namespace tb::test {
namespace {

int slicesOut(const SliceMachineManager& m) {
    int n = 0;
    for (const auto& child : m.mainparent->object().children()) n += child->get<PieceDestroyScript>() ? 1 : 0;
    return n;
}

class SlicerTest : public ::testing::Test {
protected:
    SlicerTest() {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        scene.spawn(sliceMachineTemplate("Game 41 Slice Machine"));
        step(scene);
        manager = SliceMachineManager::instance.get();
    }
    float vegetableHeight() const { return manager->veg->transform().position().y; }
    void swipe(Vec2 from, Vec2 to) {
        driver.ok({{"cmd", "swipe"}, {"from", {from.x, from.y}}, {"to", {to.x, to.y}}, {"seconds", 0.3}});
    }

    Scene scene;
    TestHost host{scene};
    SceneDriver driver{scene};
    SliceMachineManager* manager = nullptr;
};

TEST_F(SlicerTest, SwipingDownSlicesTheVegetableThroughToTheNextOne) {
    ASSERT_NE(manager, nullptr);
    EXPECT_FLOAT_EQ(scene.environment().gravity.y, -50.0f);
    const int pieces = manager->totalPieces;
    const std::string first = manager->veg->name();
    ASSERT_GT(pieces, 0);
    for (int i = 0; i < 12 && manager->countpieces < pieces && slicesOut(*manager) < pieces; ++i)
        swipe({540, 1500}, {540, 700});
    EXPECT_EQ(slicesOut(*manager), pieces);  // one slice per segment, however many blades it met
    EXPECT_EQ(manager->com_count, 0);
    driver.seconds(2.1);
    EXPECT_EQ(manager->com_count, 1);
    EXPECT_EQ(manager->countpieces, 0);
    EXPECT_FLOAT_EQ(vegetableHeight(), manager->veg->get<SliceMachineVegetableMove>()->startYposition);
    EXPECT_EQ(manager->veg->childCount(), manager->totalPieces);
}

TEST_F(SlicerTest, SwipingUpNeverLiftsTheVegetable) {
    const float start = vegetableHeight();
    swipe({540, 900}, {540, 1300});
    EXPECT_FLOAT_EQ(vegetableHeight(), start);
    swipe({540, 1300}, {540, 1100});
    EXPECT_NEAR(vegetableHeight(), start - 200.0f * SliceMachineVegetableMove::kPushPerPixel, 0.05f);
}

TEST_F(SlicerTest, ASegmentIsCutOnceAndItsSliceIsGoneAfterTenAndAHalfSeconds) {
    SceneObject& segment = manager->veg->child(0);
    const std::string tag = segment.tag();
    manager->cutSegment(segment, tag);
    manager->cutSegment(segment, tag);  // a second blade in the same step
    EXPECT_EQ(manager->countpieces, 1);
    ASSERT_EQ(slicesOut(*manager), 1);
    run(scene, 10.0f);
    EXPECT_EQ(slicesOut(*manager), 1);
    run(scene, 0.6f);
    EXPECT_EQ(slicesOut(*manager), 0);
}

}  // namespace
}  // namespace tb::test
