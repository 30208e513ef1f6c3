// Board shapes: the lay-out on a permutation of the places, a shape carried
// into its own hole, a shape dropped on the wrong hole gliding back while
// touches wait, and the ninth fit laying the board out anew exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "games/creative/board_shapes/board_shapes.h"
#include "games/creative/board_shapes/board_shapes_assets.h"
#include "games/creative/board_shapes/template.h"
#include "tests/support/game_scene.h"

namespace tb {
namespace {

using test::kFrame;

// Each test spawns the board shapes template, waits half a second for the shapes to settle and
// then drags them with one finger. A drag has two halves, carry and lift, so a test can look at
// the board while the finger is still down. Shapes are found by tag among the children of
// MainGameObj, and holes by name under the board. A fit shows in three places: the loose shape is
// gone, completed has changed and the hole's picture is active.
class BoardShapesTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        copy = &scene.spawn(boardShapesTemplate("Game 37 Board Shapes"));
        scene.frame(kFrame);
        board = BoardShapes::instance.get();
        ASSERT_NE(board, nullptr);
        run(0.5f);  // the shapes settle on the table
    }
    void run(float seconds) { test::run(scene, seconds); }
    Vec2 screenOf(Vec3 world) const { return test::screenOf(scene, world); }
    // Null means that no loose shape with this tag is left, which the tests use as the sign of a
    // fit. Callers that go on to read its transform need the shape to be still on the table.
    SceneObject* shape(const std::string& tag) const {
        Transform* found = board->MainGameObj->find(tag + "(Clone)");
        return found ? &found->object() : nullptr;
    }
    Vec3 hole(const std::string& tag) const { return copy->find("Board/Hole " + tag)->transform().position(); }
    // Picks the shape up and carries it over `to` in a few moves; the finger stays down.
    void carry(const std::string& tag, Vec3 to) {
        const Vec2 from = screenOf(shape(tag)->transform().position());
        // The finger aims at a point 1.2 above the hole, and lift uses the same offset, so the
        // release happens where the carry ended and adds no extra movement.
        const Vec2 target = screenOf(to + Vec3{0.0f, 1.2f, 0.0f});
        scene.input().setFinger(0, TouchPhase::Began, from);
        scene.frame(kFrame);
        for (int i = 1; i <= 12; ++i) {
            // The path is cut into twelve equal moves with a frame for each, so the shape travels
            // across the board and does not jump to the hole.
            scene.input().setFinger(0, TouchPhase::Moved, from + (target - from) * (static_cast<float>(i) / 12.0f));
            scene.frame(kFrame);
        }
    }
    void lift(Vec3 over) {
        scene.input().setFinger(0, TouchPhase::Ended, screenOf(over + Vec3{0.0f, 1.2f, 0.0f}));
        scene.frame(kFrame);
    }
    int fittedShown() const {
        int n = 0;
        for (const auto& picture : board->fixedshapes) n += picture->activeSelf() ? 1 : 0;
        return n;
    }

    Scene scene;
    SceneObject* copy = nullptr;
    BoardShapes* board = nullptr;
};

TEST_F(BoardShapesTest, TheNineShapesLieOnADifferentStartingPlaceEach) {
    std::vector<int> places;
    for (Handle<SceneObject>* slot : board->spawned()) {
        ASSERT_NE(slot->get(), nullptr);
        const Vec3 at = (*slot)->transform().position();
        // A shape that lies near none of the places keeps -1 and fails the check below.
        int nearest = -1;
        for (std::size_t p = 0; p < board->objectsStartingPositions.size(); ++p) {
            const Vec3 place = board->objectsStartingPositions[p]->position();
            // Height is left out and 0.3 is allowed sideways, because the shapes have settled on
            // the table since they were placed.
            if (std::hypot(at.x - place.x, at.z - place.z) < 0.3f) nearest = static_cast<int>(p);
        }
        EXPECT_GE(nearest, 0) << (*slot)->name();
        places.push_back(nearest);
    }
    std::sort(places.begin(), places.end());
    // After sorting, equal places stand side by side, so one neighbouring pair is enough to show
    // two shapes on the same place.
    EXPECT_TRUE(std::adjacent_find(places.begin(), places.end()) == places.end());
    EXPECT_EQ(fittedShown(), 0);
}

TEST_F(BoardShapesTest, AShapeCarriedOverItsOwnHoleDropsIn) {
    carry("heart", hole("heart"));
    run(0.1f);
    EXPECT_EQ(shape("heart"), nullptr) << "the heart dropped in";
    EXPECT_EQ(board->completed, 1);
    EXPECT_TRUE(copy->find("Board/Hole heart/Fitted")->activeSelf());
    EXPECT_EQ(board->toDrag.get(), nullptr);
    // The finger comes up only after the shape has gone, so the release has nothing to carry back.
    lift(hole("heart"));
    EXPECT_FALSE(board->present) << "nothing glides back";
}

TEST_F(BoardShapesTest, AShapeOnTheWrongHoleGlidesBackAndTouchesWaitMeanwhile) {
    // The resting place is noted before the drag, since the glide has to end there.
    const Vec3 start = shape("star")->transform().position();
    carry("star", hole("triangle"));
    EXPECT_NE(shape("star"), nullptr);
    EXPECT_GT(shape("star")->transform().position().z, start.z + 3.0f) << "carried over the board";
    lift(hole("triangle"));
    EXPECT_TRUE(board->present);
    // A touch during the glide picks nothing up.
    const Vec2 other = screenOf(shape("sun")->transform().position());
    scene.input().setFinger(0, TouchPhase::Began, other);
    scene.frame(kFrame);
    EXPECT_NE(board->selectedShape.get(), shape("sun"));
    scene.input().setFinger(0, TouchPhase::Ended, other);
    // The glide has to be over within this time, and only then is the position compared with the
    // start.
    run(0.7f);
    EXPECT_FALSE(board->present);
    const Vec3 back = shape("star")->transform().position();
    EXPECT_NEAR(back.x, start.x, 0.3f);
    EXPECT_NEAR(back.z, start.z, 0.3f);
    EXPECT_EQ(board->completed, 0);
    EXPECT_EQ(fittedShown(), 0);
}

TEST_F(BoardShapesTest, TheNinthFitCelebratesAndLaysTheBoardOutAnewOnce) {
    for (const char* tag : kBoardShapeTags) {
        carry(tag, hole(tag));
        lift(hole(tag));
        // A few frames pass after each shape so that its fit is finished before the next touch
        // begins.
        run(0.05f);
    }
    EXPECT_EQ(fittedShown(), 9);
    // The count is already back at zero after the ninth fit, while the nine pictures stay until
    // the new lay-out.
    EXPECT_EQ(board->completed, 0);
    EXPECT_TRUE(board->winparticles->activeSelf());
    run(2.1f);
    EXPECT_FALSE(board->winparticles->activeSelf());
    EXPECT_EQ(fittedShown(), 0);
    EXPECT_EQ(board->MainGameObj->childCount(), BoardShapes::kShapeCount) << "nine shapes, laid out once";
    for (const char* tag : kBoardShapeTags) EXPECT_NE(shape(tag), nullptr) << tag;
    // A second queued lay-out would show up in this extra time as a changed number of children.
    run(2.5f);
    EXPECT_EQ(board->MainGameObj->childCount(), BoardShapes::kShapeCount);
}

}  // namespace
}  // namespace tb
