/*
 * Checks that answers from the app services arrive on a later frame and never inside the call that
 * asked for them. The first test counts frames through a scene, and the second drives the queue
 * directly, where the order of continuations can be seen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/scene.h"
#include "services/app_services/app_services_platform.h"

namespace tb {
namespace {

TEST(AppServicesPlatformTest, TheDependencyCheckAnswersOnALaterFrameAfterItsDelay) {
    struct Case {
        bool available;
        double seconds;
        DependencyStatus status;
        int frames;  // frames of 1/60 s before the answer
    };
    // Even with no delay the answer takes two frames. For 0.51 s, 30 frames make only 0.5 s, so it
    // comes on the 31st.
    for (const Case& c : {Case{true, 0.0, DependencyStatus::available, 2},
                          Case{false, 0.0, DependencyStatus::unavailable, 2},
                          Case{true, 0.51, DependencyStatus::available, 31}}) {
        Scene scene;
        installAppServices(scene, {c.available, c.seconds, ""});
        std::optional<DependencyStatus> answer;
        int frames = 0;
        appServices(scene).checkAndFixDependencies([&](DependencyStatus status) { answer = status; });
        // The limit turns an answer that never comes into a failed test instead of an endless
        // loop.
        while (!answer && frames < 100) {
            scene.frame(1.0f / 60);
            ++frames;
        }
        EXPECT_EQ(answer, c.status);
        EXPECT_EQ(frames, c.frames) << c.seconds;
    }
}

TEST(AppServicesPlatformTest, TheQueueRunsDueContinuationsInOrderAndLeavesNewOnesForLater) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.post([&] { ran.push_back(2); }, 1.0);
    queue.post([&] {
        ran.push_back(1);
        queue.post([&] { ran.push_back(3); });
    });
    // Far beyond both delays, yet nothing runs: a continuation waits for a drain after the one
    // that follows its posting.
    queue.drain(5.0);  // both were posted in this tick
    EXPECT_TRUE(ran.empty());
    // Below the 1.0 delay, so only the continuation without one runs. The one it posts meanwhile
    // must wait for the next drain.
    queue.drain(0.5);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    queue.drain(2.0);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 2}));  // by due time
    EXPECT_EQ(queue.pending(), 0u);
}

}  // namespace
}  // namespace tb
