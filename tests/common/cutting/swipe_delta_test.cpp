// The first finger's slide read frame by frame.
#include <gtest/gtest.h>

#include "common/cutting/swipe_delta.h"
#include "engine/core/scene.h"

namespace tb {
namespace {

class SwipeDeltaTest : public ::testing::Test {
protected:
    // The order matters: the finger is queued, the frame takes it in, and only then is the slide
    // read, once for that frame.
    SwipeStep frame(TouchPhase phase, Vec2 at) {
        scene.input().setFinger(0, phase, at);
        scene.frame(1.0f / 60.0f);
        return swipe.read(scene.input());
    }
    Scene scene;
    SwipeDelta swipe;
};

TEST_F(SwipeDeltaTest, ASlideReportsItsStartItsFrameMoveAndHowFarItWent) {
    const SwipeStep began = frame(TouchPhase::Began, {100, 100});
    EXPECT_TRUE(began.touching);
    EXPECT_FALSE(began.moved());
    // With no movement there is no direction to work out, and x must come back as plain zero.
    EXPECT_EQ(began.direction().x, 0.0f);

    frame(TouchPhase::Moved, {100, 130});
    // The frame's move counts from the last position, (100, 130), giving (30, 40). The distance
    // travelled counts from the start, giving (30, 70), about 76.2.
    const SwipeStep moved = frame(TouchPhase::Moved, {130, 170});
    EXPECT_TRUE(moved.moved());
    EXPECT_FLOAT_EQ(moved.start.y, 100.0f);
    EXPECT_FLOAT_EQ(moved.delta.x, 30.0f);
    EXPECT_FLOAT_EQ(moved.delta.y, 40.0f);
    EXPECT_FLOAT_EQ(moved.travelled(), std::sqrt(30.0f * 30.0f + 70.0f * 70.0f));
    // This tells the two apart: 70 / 76.2 is about 0.92, while the frame's own move would give
    // only 40 / 50 = 0.8.
    EXPECT_GT(moved.direction().y, 0.9f);

    const SwipeStep held = frame(TouchPhase::Stationary, {130, 170});
    EXPECT_EQ(held.delta.y, 0.0f);  // a finger at rest moves nothing
    frame(TouchPhase::Ended, {130, 170});
    // No finger is queued for this frame, so the ended touch is gone when the slide is read.
    scene.frame(1.0f / 60.0f);
    EXPECT_FALSE(swipe.read(scene.input()).touching);
}

TEST_F(SwipeDeltaTest, ANewFingerStartsAFreshSlide) {
    frame(TouchPhase::Began, {100, 100});
    frame(TouchPhase::Moved, {100, 400});
    frame(TouchPhase::Ended, {100, 400});
    const SwipeStep again = frame(TouchPhase::Began, {500, 500});
    // Neither the old start nor the 300 pixels already travelled may leak into the new slide.
    EXPECT_FLOAT_EQ(again.start.x, 500.0f);
    EXPECT_FLOAT_EQ(again.travelled(), 0.0f);
}

}  // namespace
}  // namespace tb
