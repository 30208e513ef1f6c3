// The order of gesture events a bound scene sees, for the usual gestures.
#include <functional>
#include <optional>

#include "games/toys/gestures/touchable_glass.h"
#include "tests/games/toys/gestures/gesture_fixture.h"

namespace tb::test {
namespace {

// One frame: a finger report, or nothing (idle), after an optional action.
struct Step {
    // Empty for an idle frame, in which no finger is reported and the position and finger number
    // are ignored.
    std::optional<TouchPhase> phase;
    Vec2 at;
    int finger = 0;
    // Runs ahead of the finger report of the same frame, and also when the frame is idle.
    std::function<void(TouchableGlass&)> before;
};

Step began(Vec2 at, int finger = 0) { return {TouchPhase::Began, at, finger, {}}; }
Step moved(Vec2 at) { return {TouchPhase::Moved, at, 0, {}}; }
Step still(Vec2 at) { return {TouchPhase::Stationary, at, 0, {}}; }
Step ended(Vec2 at, int finger = 0) { return {TouchPhase::Ended, at, finger, {}}; }
Step canceled(Vec2 at) { return {TouchPhase::Canceled, at, 0, {}}; }
Step idle() { return {}; }
// Takes the step by value and returns the changed copy. The action comes before the report, so a
// glass disabled here misses the Ended of that very frame.
Step then(Step step, std::function<void(TouchableGlass&)> action) {
    step.before = std::move(action);
    return step;
}

std::vector<Step> repeat(int n, const Step& step) { return std::vector<Step>(static_cast<std::size_t>(n), step); }
std::vector<std::string> repeat(int n, const std::string& event) {
    return std::vector<std::string>(static_cast<std::size_t>(n), event);
}
template <class T>
std::vector<T> join(std::initializer_list<std::vector<T>> parts) {
    std::vector<T> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Vec2 right(float px) { return kCentre + Vec2{px, 0.0f}; }

struct SequenceCase {
    // Also becomes the end of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> events;
    // Applied once, before the first frame; an empty function means the glass keeps its defaults.
    std::function<void(TouchableGlass&)> setup = {};
};

// GoogleTest finds this by its name and prints the case's name in messages instead of the raw
// bytes of the struct.
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

// The tap is raised ahead of the release of the same frame. It must stay defined above kCases,
// which copies it while both are being initialised in order of definition.
const std::vector<std::string> kTap{"firstEnter", "enter", "press", "tap", "release"};

// A frame raises keep first, then beginDrag, then the drag owed for the previous frame's movement.
// In the slow drag the move to 12 px is past the limit and follows a move to 6 px, so it gives
// keep, beginDrag and drag together. In the flick the first move already begins the drag but has
// no move before it, so its drag comes with the next frame.
const SequenceCase kCases[] = {
    {"Tap", {began(kCentre), ended(kCentre)}, kTap},
    {"DoubleTapAlsoTapsByDefault",
     {began(kCentre), ended(kCentre), idle(), began(right(20)), ended(right(20))},
     join<std::string>({kTap, {"firstEnter", "enter", "press", "tap", "doubleTap", "release"}})},
    {"DoubleTapExcludingTheSingleTap",
     {began(kCentre), ended(kCentre), idle(), began(right(20)), ended(right(20))},
     join<std::string>({kTap, {"firstEnter", "enter", "press", "doubleTap", "release"}}),
     [](TouchableGlass& g) { g.doubleTapExcludesSingleTap = true; }},
    {"TapsTooFarApartInTimeAreTwoTaps",
     join<Step>({{began(kCentre), ended(kCentre)}, repeat(16, idle()), {began(kCentre), ended(kCentre)}}),
     join<std::string>({kTap, kTap})},
    {"HeldTooLongIsNoTap",
     join<Step>({{began(kCentre)}, repeat(16, still(kCentre)), {ended(kCentre)}}),
     join<std::string>({{"firstEnter", "enter", "press"}, repeat(16, "keep"), {"release"}})},
    // The drag starts past 0.01 of the view (10.8 px); each drag event
    // follows the frame that moved, one frame late; 18 px of path is no swipe.
    {"DragBeginsOnceThenDragsPerMove",
     {began(kCentre), moved(right(6)), moved(right(12)), moved(right(18)), moved(right(24)), ended(right(24))},
     {"firstEnter", "enter", "press", "keep", "keep", "beginDrag", "drag", "keep", "drag", "keep", "drag",
      "release"}},
    {"FastFlickSwipes",
     {began(right(-80)), moved(right(-20)), moved(right(40)), ended(right(40))},
     {"firstEnter", "enter", "press", "keep", "beginDrag", "keep", "drag", "swipe", "release"}},
    {"PressOffTheObjectMovingOntoItEntersButDoesNotPress",
     {began(kAway), moved(kCentre), ended(kCentre)},
     {"firstEnter", "enter", "keep", "release"}},
    {"LeavingTheObjectExitsAndTheDragGoesOn",
     {began(kCentre), moved(kAway), moved(kAway + Vec2{0, 50}), ended(kAway + Vec2{0, 50})},
     // The flick is a swipe too, with no movement on the object's surface.
     {"firstEnter", "enter", "press", "exit", "keep", "beginDrag", "keep", "drag", "swipe", "release"}},
    {"ScreenModeNeverPresses",
     {began(kCentre), moved(right(40)), ended(right(40))},
     {"keep", "release"},
     [](TouchableGlass& g) { g.inputType = InputType::Screen; }},
    {"AnotherFingerIsNotFollowed", {began(kCentre, 1), ended(kCentre, 1)}, {}},
    // A canceled touch counts as held in its last frame and raises no
    // release; the next touch starts clean.
    {"AfterACanceledDragTheNextTouchStartsClean",
     {began(kCentre), moved(right(60)), canceled(right(60)), idle(), began(kCentre), moved(right(60))},
     {"firstEnter", "enter", "press", "keep", "beginDrag", "keep", "drag",  //
      "firstEnter", "enter", "press", "keep", "beginDrag"}},
    {"AfterACanceledPressAPressElsewhereDoesNotTap",
     {began(kCentre), canceled(kCentre), idle(), began(kAway), ended(kAway)},
     {"firstEnter", "enter", "press", "keep", "release"}},
    // The component missed its touch's release while disabled.
    {"APressStartsCleanWhateverTheLastTouchLeft",
     {began(kCentre), then(ended(kCentre), [](TouchableGlass& g) { g.setEnabled(false); }),
      then(idle(), [](TouchableGlass& g) { g.setEnabled(true); }), began(kAway), ended(kAway)},
     {"firstEnter", "enter", "press", "release"}},
};

class GestureSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(GestureSequence, RaisesTheEventsInOrder) {
    const SequenceCase& c = GetParam();
    // Each case gets a world of its own, so no touch or pending double tap reaches the next one.
    GestureWorld world;
    TouchableGlass& glass = world.touchable<TouchableGlass>("Glass");
    glass.mycamera = world.camera;
    if (c.setup) c.setup(glass);
    logEveryEvent(glass, world.log);
    // A frame without a finger, so that the glass has started before the first step; it must add
    // nothing to the log.
    step(world.scene);
    for (const Step& s : c.steps) {
        if (s.before) s.before(glass);
        if (s.phase) world.scene.input().setFinger(s.finger, *s.phase, s.at);
        step(world.scene);
    }
    // The whole log is compared, so an extra event fails the case just as a missing or misplaced
    // one does.
    EXPECT_EQ(world.log, c.events);
}

TEST(TouchableGlass, ACanceledTouchEndsHeldAtOnceWithoutARelease) {
    GestureWorld world;
    TouchableGlass& glass = world.touchable<TouchableGlass>("Glass");
    glass.mycamera = world.camera;
    logEveryEvent(glass, world.log);
    step(world.scene);
    touch(world.scene, TouchPhase::Began, kCentre);
    touch(world.scene, TouchPhase::Moved, right(60));
    // Makes sure the flags are up before the cancel; otherwise finding them down afterwards would
    // prove nothing.
    ASSERT_TRUE(glass.heldDown && glass.hasDragged && glass.isFirstEnter);
    touch(world.scene, TouchPhase::Canceled, right(60));
    // The two kinds of state part here: inputKeep still reports the finger as held in the frame of
    // the cancel, while the flags of the gesture are already cleared.
    EXPECT_TRUE(glass.inputKeep);
    EXPECT_FALSE(glass.heldDown || glass.hasDragged || glass.isFirstEnter);
    // The last entry is the drag owed for the move before, so no release came after it.
    EXPECT_EQ(world.log.back(), "drag");
}

INSTANTIATE_TEST_SUITE_P(Gestures, GestureSequence, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tb::test
