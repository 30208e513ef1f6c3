/*
 * Feeds an Input from touch, mouse and driver calls and checks the touches, mouse button, Back and
 * acceleration it reports. Calls only queue input; beginFrame turns the queue into what the
 * getters return, so the tests alternate between queueing and frame(). Device touches are named by
 * a source number and are given a finger id, while setFinger names the id itself, and both draw on
 * the same ids. The state carries over between frames, including held fingers and earlier taps, so
 * the table tests start each case with a new Input.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tb {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Gives the phases readable names in failure messages. Without a default, a compiler that checks
// enum switches can report a phase added later; "?" is left for values outside the enum.
const char* name(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    return "?";
}

class InputTest : public ::testing::Test {
protected:
    Input input;

    void frame(float dt = kDt) { input.beginFrame(dt); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // "Began", "Moved", ... for the finger, or "-" when it is not reported.
    std::string phaseOf(int fingerId) const {
        const Touch* t = input.findTouch(fingerId);
        return t ? name(t->phase) : "-";
    }

    // Keeps the order of touches() and does not sort, so comparisons also check the order in which
    // fingers are reported.
    std::vector<int> fingerIds() const {
        std::vector<int> ids;
        for (const Touch& t : input.touches()) ids.push_back(t.fingerId);
        return ids;
    }
};

// ---- Phases over frames ------------------------------------------------------

struct PhaseCase {
    const char* what;
    // Input queued before each frame; the frame's expected phase of finger 0.
    std::vector<std::function<void(Input&)>> before;
    // Its length sets how many frames the case runs. Frames beyond the end of `before` get no new
    // input.
    std::vector<std::string> expected;
};

TEST_F(InputTest, OnePhasePerFingerPerFrame) {
    // These helpers build steps that run later, after the helper has returned, so each step
    // captures its position by value.
    const auto down = [](Vec2 p) { return [p](Input& in) { in.touchDown(1, p); }; };
    const auto move = [](Vec2 p) { return [p](Input& in) { in.touchMove(1, p); }; };
    const auto up = [](Vec2 p) { return [p](Input& in) { in.touchUp(1, p); }; };
    const auto none = [](Input&) {};
    // Runs several steps in the same gap between frames, which is how a case puts a whole batch in
    // front of one beginFrame.
    const auto seq = [](std::vector<std::function<void(Input&)>> steps) {
        return [steps](Input& in) {
            for (const auto& step : steps) step(in);
        };
    };
    // A batch may need more than one frame to show: press, move and release queued together read
    // as Began, Moved and Ended over three frames. Moves alone are merged, and the result is
    // compared with the last reported position, so going to (5, 5) and back to (1, 1) counts as
    // Stationary.
    const std::vector<PhaseCase> cases = {
        {"press and release between two frames", {seq({down({1, 1}), up({1, 1})}), none, none},
         {"Began", "Ended", "-"}},
        {"held still", {down({1, 1}), none, none}, {"Began", "Stationary", "Stationary"}},
        {"moves merge into one Moved", {down({1, 1}), seq({move({2, 2}), move({3, 3})}), none},
         {"Began", "Moved", "Stationary"}},
        {"moved back where it was", {down({1, 1}), seq({move({5, 5}), move({1, 1})})},
         {"Began", "Stationary"}},
        {"press, move, release in one batch", {seq({down({1, 1}), move({9, 9}), up({9, 9})}), none, none},
         {"Began", "Moved", "Ended"}},
        {"ended shows exactly one frame", {down({1, 1}), up({4, 4}), none, none},
         {"Began", "Ended", "-", "-"}},
        {"canceled shows exactly one frame", {down({1, 1}), [](Input& in) { in.touchCancel(1); }, none},
         {"Began", "Canceled", "-"}},
    };
    for (const PhaseCase& c : cases) {
        input = Input{};
        std::vector<std::string> got;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            if (i < c.before.size()) c.before[i](input);
            frame();
            got.push_back(phaseOf(0));
        }
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST_F(InputTest, QueuedInputIsInvisibleUntilTheNextFrame) {
    input.touchDown(1, {5, 5});
    input.pressBack();
    input.setAcceleration({1, 0, 0});
    // Until the first frame the getters give their starting values, including an acceleration of
    // (0, 0, -1), whatever has been queued.
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.backPressed());
    EXPECT_EQ(input.acceleration(), (Vec3{0, 0, -1}));
    frame();
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_TRUE(input.backPressed());
    EXPECT_EQ(input.acceleration(), (Vec3{1, 0, 0}));
}

TEST_F(InputTest, PositionsDeltasAndTimesOverATouch) {
    input.touchDown(1, {10, 10});
    frame();
    Touch t = input.getTouch(0);
    EXPECT_EQ(t.position, (Vec2{10, 10}));
    EXPECT_EQ(t.deltaPosition, (Vec2{0, 0}));
    // A new touch has no earlier report to measure from, so both its deltas are zero.
    EXPECT_EQ(t.deltaTime, 0.0f);
    frame();  // a still frame before the move: its time does not carry over

    input.touchMove(1, {20, 10});
    input.touchMove(1, {30, 15});
    // Both queued moves land in this frame, so the delta spans them: from (10, 10) to (30, 15) is
    // (20, 5).
    frame();
    t = input.getTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, (Vec2{30, 15}));
    EXPECT_EQ(t.deltaPosition, (Vec2{20, 5}));
    EXPECT_FLOAT_EQ(t.deltaTime, kDt);

    frame();
    frame();
    t = input.getTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.position, (Vec2{30, 15}));
    EXPECT_EQ(t.deltaPosition, (Vec2{0, 0}));
    // While the finger rests the time adds up, one kDt for each still frame since the move.
    EXPECT_FLOAT_EQ(t.deltaTime, 2 * kDt);

    input.touchUp(1, {32, 15});
    frame();
    t = input.getTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.position, (Vec2{32, 15}));
    EXPECT_EQ(t.deltaPosition, (Vec2{2, 0}));
    // The two still frames count here as well as the frame of the lift. The Moved above differs:
    // it reported a single kDt although a still frame came before it.
    EXPECT_FLOAT_EQ(t.deltaTime, 3 * kDt);
}

TEST_F(InputTest, TouchesFarOffTheScreenAreHeldWithinReach) {
    // These values are finite, so they are accepted, but squaring 1e22 would overflow a float.
    // Held within 1e5 on each axis, even a jump from corner to corner has a delta of at most 2e5,
    // and the squared length checked below stays near 8e10.
    input.setFinger(0, TouchPhase::Began, {1e22f, -1e22f});
    input.touchDown(7, {-3e30f, 5.0f});
    frame();
    for (const Touch& t : input.touches()) {
        EXPECT_LE(std::abs(t.position.x), 1e5f) << t.fingerId;
        EXPECT_LE(std::abs(t.position.y), 1e5f) << t.fingerId;
    }
    input.setFinger(0, TouchPhase::Moved, {-1e22f, 1e22f});
    frame();
    const Touch* moved = input.findTouch(0);
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(std::isfinite(moved->deltaPosition.x * moved->deltaPosition.x + moved->deltaPosition.y * moved->deltaPosition.y));
}

TEST_F(InputTest, BadFrameTimesDoNotRunTimeBackwards) {
    input.touchDown(1, {0, 0});
    frame();
    // Negative and NaN times must count as no time at all. A NaN added to a running time would
    // make every later sum NaN too, so only the last frame's kDt may remain.
    frame(-1.0f);
    frame(std::numeric_limits<float>::quiet_NaN());
    frame(kDt);
    EXPECT_FLOAT_EQ(input.getTouch(0).deltaTime, kDt);
}

// ---- Finger ids --------------------------------------------------------------

TEST_F(InputTest, DeviceFingersTakeTheSmallestIdFreedAFrameAfterTheirEnd) {
    input.touchDown(100, {0, 0});
    input.touchDown(200, {0, 0});
    frame();
    EXPECT_EQ(fingerIds(), (std::vector<int>{0, 1}));

    // 0 lifts; until its Ended has been reported the id stays taken.
    input.touchUp(100, {0, 0});
    input.touchDown(300, {0, 0});
    frame();
    EXPECT_EQ(phaseOf(0), "Ended");
    // Ids 0 and 1 are both still taken when source 300 presses, so it gets 2.
    EXPECT_EQ(phaseOf(2), "Began");

    // The platform reuses its own id for a new finger: that is a new touch.
    input.touchDown(100, {0, 0});
    frame();
    EXPECT_EQ(phaseOf(0), "Began");
    EXPECT_EQ(fingerIds(), (std::vector<int>{1, 2, 0}));  // in the order they began

    input.touchCancel(200);
    frame();
    EXPECT_EQ(phaseOf(1), "Canceled");
    input.touchDown(400, {0, 0});
    frame();
    EXPECT_EQ(phaseOf(1), "Began");
}

TEST_F(InputTest, StaleDeviceEventsAndTooManyFingersAreIgnored) {
    input.touchMove(7, {1, 1});  // never pressed
    input.touchUp(7, {1, 1});
    input.touchCancel(7);
    frame();
    EXPECT_EQ(input.touchCount(), 0);

    // Three more presses than there are ids; the surplus must be dropped without disturbing the
    // fingers already down.
    for (int i = 0; i < Input::kMaxFingers + 3; ++i) input.touchDown(i, {0, 0});
    frame();
    EXPECT_EQ(input.touchCount(), Input::kMaxFingers);

    input.touchDown(0, {4, 4});  // pressed again while down: a move
    frame();
    EXPECT_EQ(phaseOf(0), "Moved");
}

TEST_F(InputTest, GetTouchOutOfRangeIsAHarmlessCanceledDummy) {
    input.touchDown(1, {3, 4});
    frame();
    // With one touch present only index 0 is valid. The list covers the nearest index on either
    // side and the extremes of int, where careless index arithmetic would overflow.
    for (int index : {-1, 1, 2, INT_MAX, INT_MIN}) {
        const Touch t = input.getTouch(index);
        EXPECT_EQ(t.phase, TouchPhase::Canceled) << index;
        EXPECT_EQ(t.fingerId, -1) << index;
    }
    EXPECT_EQ(input.getTouch(0).position, (Vec2{3, 4}));
    // An id that is not down gives a null pointer here, not the dummy that getTouch returns, so
    // callers have to check it.
    EXPECT_EQ(input.findTouch(5), nullptr);
}

// ---- Driver fingers ----------------------------------------------------------

struct DriverCase {
    const char* what;
    bool downBefore;  // finger 3 held at (10, 10) first
    TouchPhase phase;
    std::string expected;
    // Compared only when the finger is reported, so the ignored requests leave it empty.
    Vec2 position;
};

TEST_F(InputTest, DriverFingerOddRequestsReadAsTheClosestSensibleOne) {
    const Vec2 at{40, 50};
    const std::vector<DriverCase> cases = {
        {"Began on a finger that is down moves it", true, TouchPhase::Began, "Moved", at},
        {"Moved on a finger that is up begins it", false, TouchPhase::Moved, "Began", at},
        {"Stationary on a finger that is up begins it", false, TouchPhase::Stationary, "Began", at},
        {"Stationary elsewhere moves it", true, TouchPhase::Stationary, "Moved", at},
        {"Ended on a finger that is up is ignored", false, TouchPhase::Ended, "-", {}},
        {"Canceled on a finger that is up is ignored", false, TouchPhase::Canceled, "-", {}},
        {"Ended on a finger that is down ends it there", true, TouchPhase::Ended, "Ended", at},
        {"Canceled keeps the last position", true, TouchPhase::Canceled, "Canceled", {10, 10}},
    };
    for (const DriverCase& c : cases) {
        input = Input{};
        if (c.downBefore) {
            ASSERT_TRUE(input.setFinger(3, TouchPhase::Began, {10, 10}));
            // Lets Began be reported first. Otherwise the request would share a batch with the
            // press, and this frame would show Began in every case.
            frame();
        }
        // The result says whether the request was well formed, not whether it did anything: ending
        // a finger that is up returns true and changes nothing.
        ASSERT_TRUE(input.setFinger(3, c.phase, at)) << c.what;
        frame();
        EXPECT_EQ(phaseOf(3), c.expected) << c.what;
        if (const Touch* t = input.findTouch(3)) {
            EXPECT_EQ(t->position, c.position) << c.what;
        }
    }
}

TEST_F(InputTest, DriverRejectsIdsOutOfRangeAndNonFinitePositions) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Valid ids run from 0 to kMaxFingers - 1. These two lie just outside, and the last accepted
    // request below uses the highest valid one.
    EXPECT_FALSE(input.setFinger(-1, TouchPhase::Began, {0, 0}));
    EXPECT_FALSE(input.setFinger(Input::kMaxFingers, TouchPhase::Began, {0, 0}));
    EXPECT_FALSE(input.setFinger(INT_MAX, TouchPhase::Began, {0, 0}));
    EXPECT_FALSE(input.setFinger(INT_MIN, TouchPhase::Began, {0, 0}));
    EXPECT_FALSE(input.setFinger(0, TouchPhase::Began, {nan, 0}));
    EXPECT_FALSE(input.setFinger(0, TouchPhase::Began, {0, inf}));
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(input.setFinger(Input::kMaxFingers - 1, TouchPhase::Began, {0, 0}));
    frame();
    EXPECT_EQ(fingerIds(), (std::vector<int>{Input::kMaxFingers - 1}));
}

TEST_F(InputTest, DeviceFingersSkipIdsTheDriverHolds) {
    input.setFinger(0, TouchPhase::Began, {0, 0});
    input.touchDown(9, {0, 0});
    frame();
    EXPECT_EQ(fingerIds(), (std::vector<int>{0, 1}));

    // The driver ends the device's finger: later moves of that source are stale,
    // and the source's next press is a new touch.
    input.setFinger(1, TouchPhase::Ended, {0, 0});
    input.touchMove(9, {5, 5});
    frame();
    EXPECT_EQ(phaseOf(1), "Ended");
    // A further frame shows that the stale move did not start a new touch once the Ended was gone.
    frame();
    EXPECT_EQ(phaseOf(1), "-");
    input.touchDown(9, {7, 7});
    frame();
    EXPECT_EQ(phaseOf(1), "Began");
}

// ---- Mouse -------------------------------------------------------------------

TEST_F(InputTest, MouseDrivesFingerZeroAndButtonZeroMirrorsIt) {
    input.mouseMove({7, 8});  // hover: no touch
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    // The position follows the pointer even while no button is held and no touch exists.
    EXPECT_EQ(input.mousePosition(), (Vec2{7, 8}));
    EXPECT_FALSE(input.getMouseButton(0));

    input.mouseButton(true, {10, 10});
    frame();
    EXPECT_EQ(phaseOf(0), "Began");
    EXPECT_TRUE(input.getMouseButtonDown(0));
    EXPECT_TRUE(input.getMouseButton(0));
    EXPECT_FALSE(input.getMouseButtonUp(0));
    // Only button 0 is tied to a touch; other numbers, including a negative one, read as not
    // pressed.
    for (int other : {1, 2, -1}) {
        EXPECT_FALSE(input.getMouseButtonDown(other));
        EXPECT_FALSE(input.getMouseButton(other));
    }

    input.mouseMove({20, 30});
    frame();
    EXPECT_EQ(phaseOf(0), "Moved");
    EXPECT_FALSE(input.getMouseButtonDown(0));
    EXPECT_TRUE(input.getMouseButton(0));
    EXPECT_EQ(input.mousePosition(), (Vec2{20, 30}));

    input.mouseButton(false, {25, 30});
    frame();
    EXPECT_EQ(phaseOf(0), "Ended");
    EXPECT_TRUE(input.getMouseButtonUp(0));
    // In the frame of the release the button already reads as up, and getMouseButtonUp is true for
    // that frame alone.
    EXPECT_FALSE(input.getMouseButton(0));
    frame();
    EXPECT_FALSE(input.getMouseButtonUp(0));
    EXPECT_EQ(input.mousePosition(), (Vec2{25, 30}));  // keeps the last position

    // A click between two frames: down seen in one frame, up in the next.
    input.mouseButton(true, {1, 1});
    input.mouseButton(false, {1, 1});
    frame();
    EXPECT_TRUE(input.getMouseButtonDown(0));
    frame();
    EXPECT_TRUE(input.getMouseButtonUp(0));
}

TEST_F(InputTest, ButtonZeroFollowsThePrimaryTouchOnly) {
    input.touchDown(1, {10, 10});
    input.touchDown(2, {90, 90});
    frame();
    EXPECT_TRUE(input.getMouseButtonDown(0));
    EXPECT_EQ(input.mousePosition(), (Vec2{10, 10}));

    // The primary lifts while another finger holds: the button is up and
    // stays up; the other finger does not become primary.
    input.touchUp(1, {12, 10});
    frame();
    EXPECT_TRUE(input.getMouseButtonUp(0));
    frame();
    EXPECT_FALSE(input.getMouseButton(0));
    input.touchMove(2, {80, 80});
    frame();
    EXPECT_FALSE(input.getMouseButtonDown(0));
    EXPECT_EQ(input.mousePosition(), (Vec2{12, 10}));

    // With every finger up, the next press is primary.
    input.touchUp(2, {80, 80});
    frame();
    // This press comes after a frame in which finger 2's lift was processed, so no finger is down
    // and it can become primary.
    input.touchDown(3, {50, 50});
    frame();
    EXPECT_TRUE(input.getMouseButtonDown(0));
    EXPECT_EQ(input.mousePosition(), (Vec2{50, 50}));

    // A press queued with the primary's lift: the primary was still down.
    input.touchUp(3, {50, 50});
    input.touchDown(4, {60, 60});
    frame();
    EXPECT_TRUE(input.getMouseButtonUp(0));
    EXPECT_FALSE(input.getMouseButtonDown(0));
    // Finger 4 is still held but did not begin as primary, so neither the button nor the position
    // follows it.
    frame();
    EXPECT_FALSE(input.getMouseButton(0));
    EXPECT_EQ(input.mousePosition(), (Vec2{50, 50}));
}

TEST_F(InputTest, MouseIsIgnoredWhileATouchDeviceIsActive) {
    input.touchDown(1, {10, 10});
    input.mouseButton(true, {10, 10});  // the platform's echo of the touch
    frame();
    EXPECT_EQ(fingerIds(), (std::vector<int>{0}));

    input.touchUp(1, {10, 10});
    input.mouseButton(false, {10, 10});
    frame();
    frame();
    EXPECT_EQ(input.touchCount(), 0);

    // The echo of a lift keeps coming for a moment: still ignored.
    frame(0.4f);
    // About 0.42 s have passed since the lift: one plain frame plus the 0.4 s one. That is still
    // inside the half second during which the mouse is ignored.
    input.mouseButton(true, {10, 10});
    frame();
    EXPECT_EQ(input.touchCount(), 0);

    frame(0.2f);  // more than half a second since the lift
    input.mouseButton(true, {10, 10});
    frame();
    EXPECT_EQ(phaseOf(0), "Began");
}

// The mouse finger ends where it was last reported, (10, 10), because the move and release queued
// after the touch are ignored. The touch gets id 1, since id 0 stays taken until its Canceled has
// been shown.
TEST_F(InputTest, ATouchCancelsAHeldMouseFinger) {
    input.mouseButton(true, {10, 10});
    frame();
    input.touchDown(1, {50, 50});
    input.mouseMove({60, 60});
    input.mouseButton(false, {60, 60});
    frame();
    EXPECT_EQ(phaseOf(0), "Canceled");
    EXPECT_EQ(phaseOf(1), "Began");
    EXPECT_EQ(input.findTouch(0)->position, (Vec2{10, 10}));
    frame();
    EXPECT_EQ(fingerIds(), (std::vector<int>{1}));
}

// ---- Multi-touch switch --------------------------------------------------------

TEST_F(InputTest, MultiTouchOffHidesLaterFingersForTheirWholeLife) {
    EXPECT_TRUE(input.multiTouchEnabled());
    input.setMultiTouchEnabled(false);
    EXPECT_FALSE(input.multiTouchEnabled());

    input.touchDown(1, {0, 0});
    frame();
    input.touchDown(2, {0, 0});  // finger 1: hidden
    frame();
    EXPECT_EQ(fingerIds(), (std::vector<int>{0}));

    input.touchUp(1, {0, 0});
    // The first frame reports finger 0 as Ended and the second drops it, leaving only the hidden
    // finger down.
    frame();
    frame();
    input.touchMove(2, {5, 5});
    input.touchDown(3, {0, 0});  // begins while the hidden finger 1 is down
    frame();
    input.setMultiTouchEnabled(true);  // does not reveal fingers already down
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    // Hidden fingers do not press the mouse button either.
    EXPECT_FALSE(input.getMouseButton(0));

    input.touchUp(2, {5, 5});
    input.touchUp(3, {0, 0});
    frame();
    EXPECT_EQ(input.touchCount(), 0);  // their ends stay hidden too
    input.touchDown(4, {0, 0});
    input.touchDown(5, {0, 0});
    // The switch is on again and no earlier finger remains, so both new presses are visible.
    frame();
    EXPECT_EQ(input.touchCount(), 2);
}

// ---- Taps ----------------------------------------------------------------------

struct TapCase {
    const char* what;
    float wait;  // seconds between the end of the first tap and the next press
    Vec2 next;   // where the next press lands; the first tap ends at (100, 100)
    int expected;
};

// The distance limit is inclusive: a press 50 away from the end of the first tap still counts, and
// one 51 away starts again at 1.
TEST_F(InputTest, TapCountGrowsForQuickNearbyTaps) {
    const std::vector<TapCase> cases = {
        {"quick and near", 0.1f, {120, 100}, 2},
        {"at the distance limit", 0.4f, {150, 100}, 2},
        {"too late", 0.6f, {100, 100}, 1},
        {"too far", 0.1f, {151, 100}, 1},
    };
    for (const TapCase& c : cases) {
        input = Input{};
        input.setFinger(0, TouchPhase::Began, {100, 100});
        frame();
        EXPECT_EQ(input.getTouch(0).tapCount, 1);
        input.setFinger(0, TouchPhase::Ended, {100, 100});
        frame();
        // The whole wait passes as one long frame. The press is read a frame later, so the real
        // gap is the wait plus kDt.
        frame(c.wait);
        input.setFinger(0, TouchPhase::Began, c.next);
        frame();
        EXPECT_EQ(input.getTouch(0).tapCount, c.expected) << c.what;
    }
}

TEST_F(InputTest, TapCountKeepsCountingAndCancelIsNoTap) {
    for (int expected = 1; expected <= 3; ++expected) {
        input.touchDown(1, {100, 100});
        frame();
        EXPECT_EQ(input.getTouch(0).tapCount, expected);
        input.touchUp(1, {100, 100});
        frame();
        EXPECT_EQ(input.getTouch(0).tapCount, expected);  // kept through the touch
    }
    // This would be the fourth tap in the row. Since it is cancelled, the press after it starts
    // again at 1 instead of continuing the count.
    input.touchDown(1, {100, 100});
    frame();
    input.touchCancel(1);
    frame();
    input.touchDown(1, {100, 100});
    frame();
    EXPECT_EQ(input.getTouch(0).tapCount, 1);
}

// ---- Back, acceleration, reset -------------------------------------------------

TEST_F(InputTest, BackIsPressedForExactlyOneFrame) {
    input.pressBack();
    // A second press before the frame merges with the first; it does not make Back read as pressed
    // for another frame.
    input.pressBack();
    frame();
    EXPECT_TRUE(input.backPressed());
    frame();
    EXPECT_FALSE(input.backPressed());
}

TEST_F(InputTest, AccelerationStartsFlatScreenUp) {
    EXPECT_EQ(input.acceleration(), (Vec3{0, 0, -1}));
    input.setAcceleration({0.5f, -0.5f, 0});
    // Readings are not added or averaged: the last one set before a frame is the one reported.
    input.setAcceleration({0.2f, 0.1f, -0.9f});
    frame();
    EXPECT_EQ(input.acceleration(), (Vec3{0.2f, 0.1f, -0.9f}));
}

TEST_F(InputTest, ResetCancelsHeldFingersAndDropsQueuedInput) {
    input.touchDown(1, {10, 10});
    input.setFinger(4, TouchPhase::Began, {40, 40});
    frame();
    input.touchMove(1, {20, 20});      // queued, dropped
    input.touchDown(2, {30, 30});      // queued, dropped
    input.setFinger(5, TouchPhase::Began, {0, 0});
    input.pressBack();
    // Reset discards the queue and ends the held fingers, but their Canceled phase appears only at
    // the next frame. Fingers 2 and 5 were merely queued, so they never appear at all.
    input.reset();
    frame();
    EXPECT_EQ(fingerIds(), (std::vector<int>{0, 4}));
    EXPECT_EQ(phaseOf(0), "Canceled");
    EXPECT_EQ(phaseOf(4), "Canceled");
    // The dropped move to (20, 20) must not leak into the final report.
    EXPECT_EQ(input.findTouch(0)->position, (Vec2{10, 10}));
    // Finger 0 was the primary touch, and being cancelled releases button 0 just as a lift does.
    EXPECT_TRUE(input.getMouseButtonUp(0));
    EXPECT_FALSE(input.backPressed());

    // The forgotten device finger's later events are stale; ids are free again.
    input.touchMove(1, {20, 20});
    input.touchUp(1, {20, 20});
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    input.touchDown(8, {0, 0});
    frame();
    EXPECT_EQ(fingerIds(), (std::vector<int>{0}));
}

}  // namespace
}  // namespace tb
