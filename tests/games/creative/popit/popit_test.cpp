// The pop-it game through its real scene: pops under fingers, completion and
// the next shape, the shape buttons, the flip and the shape events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/creative/popit/pop_selector.h"
#include "games/creative/popit/popup3d.h"
#include "games/creative/popit/template.h"
#include "platform/analytics_log.h"
#include "tests/support/game_scene.h"
#include "tests/support/test_host.h"

namespace tb::test {
namespace {


// Spawns the whole game into a fresh scene for each test and plays it in two ways: with touches
// aimed at the screen positions of bubbles, or with direct calls to popit that skip the input. The
// selector, taken from its static instance after the first frame, leads to the toys, and the toys
// lead to their bubbles. Results are read from the bubbles' renderers, the selector's state and
// the pop counter, which belongs to the class and not to one toy. The last test builds its own
// scene, because it needs a host in place before the game starts.
class PopItTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        // Must be set before the spawn: starting the game already logs an event, which the tests
        // expect first in the list.
        scene.services().analytics = &analytics;
        copy = &scene.spawn(popItTemplate("Game 5 Pop It"), {}, {});
        scene.frame(kFrame);
        selector = PopSelector::instance.get();
        ASSERT_NE(selector, nullptr);
    }

    popup3d& toy(int index) {
        // The toy component sits on the first child of each entry in pops, so an entry without
        // children must not be asked for.
        return *selector->pops[static_cast<std::size_t>(index)]->children().front()->get<popup3d>();
    }
    std::vector<SceneObject*> bubbles(int index) {
        std::vector<SceneObject*> all;
        for (const auto& b : toy(index).pops->children()) all.push_back(b.get());
        return all;
    }
    // A bubble is drawn by two renderers: its own while it stands up, and its first child's once
    // it is pushed in.
    static bool raised(const SceneObject& bubble) { return bubble.get<MeshRenderer>()->enabled(); }
    static bool pressed(const SceneObject& bubble) {
        return bubble.children().front()->get<MeshRenderer>()->enabled();
    }
    int raisedCount(int index) {
        int n = 0;
        for (SceneObject* b : bubbles(index)) n += raised(*b) ? 1 : 0;
        return n;
    }
    // Pops the first `count` still-raised bubbles of the toy shown.
    void popDirectly(int index, int count) {
        // The list is taken once before the first pop, so the loop keeps walking the same bubbles
        // even when a pop completes the toy. If fewer than count are raised, it ends having popped
        // fewer.
        for (SceneObject* b : bubbles(index)) {
            if (count == 0) break;
            if (!raised(*b)) continue;
            toy(index).popit(*b);
            --count;
        }
    }
    // Gives -1 when no shape is active. Two active shapes fail the test but do not stop it, and
    // the later index is returned.
    int shown() const {
        int active = -1;
        for (std::size_t i = 0; i < selector->pops.size(); ++i)
            if (selector->pops[i]->activeSelf()) {
                EXPECT_EQ(active, -1) << "two shapes shown";
                active = static_cast<int>(i);
            }
        return active;
    }

    Scene scene;
    RecordingAnalytics analytics;
    SceneObject* copy = nullptr;
    PopSelector* selector = nullptr;
};

TEST_F(PopItTest, EveryShapeHasBubblesAndStartsOnTheFirstWithAllRaised) {
    ASSERT_EQ(selector->pops.size(), 16u);
    for (int i = 0; i < 16; ++i) EXPECT_GE(toy(i).Totalpop, 12) << "shape " << i;
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(raisedCount(0), toy(0).Totalpop);
    EXPECT_EQ(analytics.events(), std::vector<std::string>{"circle_pop"});
    // The camera shows exactly the toy's base across the screen.
    const Camera& camera = *Camera::main(scene);
    // The orthographic size is half the visible height, so the width is twice that times the
    // aspect: a size of 5 would show 10 units in height and 5.625 in width. Extents are half sizes
    // too, hence the factor 2 on the toy's side.
    const float visibleWidth = 2.0f * camera.orthographicSize * 1080.0f / 1920.0f;
    EXPECT_NEAR(visibleWidth, 2.0f * toy(0).rink->worldBounds().extents.x, 1e-4f);
}

TEST_F(PopItTest, FingersPopBubblesOnceEachAndTwoFingersCountTwice) {
    const std::vector<SceneObject*> all = bubbles(0);
    tap(scene, screenOf(*all[0]));
    EXPECT_FALSE(raised(*all[0]));
    EXPECT_TRUE(pressed(*all[0]));
    EXPECT_EQ(popup3d::popcounter(), 1);
    tap(scene, screenOf(*all[0]));  // already popped: no count
    EXPECT_EQ(popup3d::popcounter(), 1);

    // Both fingers land before the one frame runs, so the counter must go from 1 to 3 in a single
    // step.
    scene.input().setFinger(1, TouchPhase::Began, screenOf(*all[1]));
    scene.input().setFinger(2, TouchPhase::Began, screenOf(*all[2]));
    scene.frame(kFrame);
    EXPECT_EQ(popup3d::popcounter(), 3);
    // A finger sliding on to another bubble pops it (and any it crossed on
    // the way), each counted once.
    scene.input().setFinger(1, TouchPhase::Moved, screenOf(*all[3]));
    scene.frame(kFrame);
    EXPECT_FALSE(raised(*all[3]));
    EXPECT_GE(popup3d::popcounter(), 4);
    // The counter must equal the number of lowered bubbles, which would not hold if a bubble
    // crossed by the slide were counted twice.
    EXPECT_EQ(popup3d::popcounter(), toy(0).Totalpop - raisedCount(0));
}

// A slide that crosses a whole row within one frame pops every bubble of
// the row, not only the ones under its two ends.
TEST_F(PopItTest, AFastSlidePopsEveryBubbleAlongItsPath) {
    const std::vector<SceneObject*> all = bubbles(0);
    const float rowY = all[0]->transform().position().y;
    std::vector<SceneObject*> row;
    for (SceneObject* b : all)
        if (std::abs(b->transform().position().y - rowY) < 0.05f) row.push_back(b);
    // With only two bubbles the row would have nothing between its ends, and the slide would prove
    // nothing about its path.
    ASSERT_GE(row.size(), 3u);
    auto byX = [](const SceneObject* a, const SceneObject* b) { return a->transform().position().x < b->transform().position().x; };
    const SceneObject* left = *std::min_element(row.begin(), row.end(), byX);
    const SceneObject* right = *std::max_element(row.begin(), row.end(), byX);
    touch(scene, TouchPhase::Began, screenOf(*left));
    touch(scene, TouchPhase::Moved, screenOf(*right));
    touch(scene, TouchPhase::Ended, screenOf(*right));
    for (const SceneObject* b : row) EXPECT_FALSE(raised(*b)) << b->name();
    // An equal count also shows that no bubble outside the row was popped.
    EXPECT_EQ(popup3d::popcounter(), static_cast<int>(row.size()));
}

TEST_F(PopItTest, ACompleteToyGivesWayToTheNextShapeASecondLaterAndTheLastWrapsToTheFirst) {
    EXPECT_FALSE(selector->rewardBurst->activeSelf());
    popDirectly(0, toy(0).Totalpop);
    // The finished toy is rewarded at once with its bell and confetti.
    EXPECT_TRUE(selector->rewardSound->isPlaying());
    EXPECT_TRUE(selector->rewardBurst->activeSelf());
    EXPECT_EQ(popup3d::popcounter(), 0);
    // The index moves on at the last pop, while the finished toy stays on screen until the wait is
    // over. The two runs below check either side of one second: 0.9 s and 1.1 s.
    EXPECT_EQ(selector->currentshapeint, 1);
    run(scene, 0.9f);
    EXPECT_EQ(shown(), 0);
    run(scene, 0.2f);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(raisedCount(1), toy(1).Totalpop);

    // Index 15 is the last of the 16 shapes, so completing it must lead to 0 and not to 16.
    selector->SelectPopfrombutton(15);
    popDirectly(15, toy(15).Totalpop);
    run(scene, 1.1f);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(raisedCount(0), toy(0).Totalpop);  // shown again: fresh
}

TEST_F(PopItTest, AButtonDuringTheWaitShowsItsShapeAndTheWaitShowsItAgainFresh) {
    popDirectly(0, toy(0).Totalpop);
    run(scene, 0.3f);
    selector->SelectPopfrombutton(3);
    EXPECT_EQ(shown(), 3);
    popDirectly(3, 2);
    EXPECT_EQ(popup3d::popcounter(), 2);
    // The wait began 0.3 s before the button, so it ends about 0.7 s into this run. It shows shape
    // 3 again instead of shape 1, and the two pops made meanwhile are gone.
    run(scene, 1.0f);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(raisedCount(3), toy(3).Totalpop);
    EXPECT_EQ(popup3d::popcounter(), 0);
}

TEST_F(PopItTest, AFlipRaisesEveryBubbleButKeepsTheCount) {
    const int total = toy(0).Totalpop;
    popDirectly(0, 10);
    toy(0).Flipit();
    run(scene, 0.4f);
    // At 0.4 s the popped bubbles are still down; they are up again by 0.6 s.
    EXPECT_EQ(raisedCount(0), total - 10);
    run(scene, 0.2f);
    EXPECT_EQ(raisedCount(0), total);
    EXPECT_EQ(popup3d::popcounter(), 10);
    // The count stands at 10, so total - 11 more pops bring it to total - 1, one short of
    // completion. With 30 bubbles that is 10 + 19 = 29. The next pop completes the toy although
    // ten bubbles are still raised after the flip.
    popDirectly(0, total - 11);
    EXPECT_EQ(selector->currentshapeint, 0);
    popDirectly(0, 1);
    EXPECT_EQ(selector->currentshapeint, 1);  // completes after the remaining count
}

TEST_F(PopItTest, ShapeButtonsLogTheirEventsAndHighlightTheirShape) {
    selector->SelectPopfrombutton(2);
    selector->SelectPopfrombutton(4);
    selector->SelectPopfrombutton(15);
    selector->SelectPopfrombutton(16);  // not a shape: nothing changes
    // The first entry comes from the start, not from a button. Shapes 2 and 4 share one event
    // name, and index 16 adds no entry.
    const std::vector<std::string> expected{"circle_pop", "icecream1_pop", "icecream1_pop", "rainbowcrown_pop"};
    EXPECT_EQ(analytics.events(), expected);
    EXPECT_EQ(shown(), 15);
    const auto& buttons = selector->Buttons->children();
    // The second child of each button is its highlight, so exactly the button of shape 15 may have
    // it active.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->children()[1]->activeSelf(), i == 15) << i;
}

TEST(PopItStartTest, AnExhaustedInterstitialCounterBlocksPoppingForTheFirstSeconds) {
    Scene scene;
    scene.screen().width = 1080;
    scene.screen().height = 1920;
    TestHost host(scene, 1);
    scene.spawn(popItTemplate("Game 5 Pop It"), {}, {});
    scene.frame(kFrame);
    EXPECT_EQ(host.credit, 0);
    // The finished flag is set from the first frame here and must clear by itself within the 2.2 s
    // that follow.
    EXPECT_TRUE(PopSelector::instance->finished);
    run(scene, 2.2f);
    EXPECT_FALSE(PopSelector::instance->finished);
}

}  // namespace
}  // namespace tb::test
