// Balloon popping: fingers pop what they touch or slide over (two at once),
// a hovering mouse pops nothing, the bursts match the colour, a cleared
// board brings the next exactly once, the board buttons, and the faces.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "games/creative/balloon_pop/ballonemojis.h"
#include "games/creative/balloon_pop/objectdetect.h"
#include "games/creative/balloon_pop/template.h"
#include "platform/analytics_log.h"
#include "tests/support/game_scene.h"

namespace tb {
namespace {

using test::kFrame;

// Each test spawns the balloon popping template into a fresh 1080x1920 scene and plays it with
// simulated touches or mouse input, then reads the game's public fields. The control object comes
// from objectdetect::instance after the first frame, and the tests reach balloons through its
// boards. Input is only queued by setFinger and the mouse calls, so a frame has to run before a
// result can be checked. The recorder in events takes the analytics names that board changes send.
class BalloonPopTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        // The recorder is attached before the spawn, so nothing the game logs from its start
        // onwards is missed.
        scene.services().analytics = &events;
        copy = &scene.spawn(balloonPoppingTemplate("Game 35 Balloon Popping"));
        scene.frame(kFrame);
        game = objectdetect::instance.get();
        ASSERT_NE(game, nullptr);
    }
    void run(float seconds) { test::run(scene, seconds); }
    SceneObject& balloon(int board, int i) { return *(*game->balloonsOf(board))[static_cast<std::size_t>(i)].get(); }
    Vec2 screenOf(const SceneObject& o) const { return test::screenOf(o); }
    void finger(int id, TouchPhase phase, const SceneObject& o) { scene.input().setFinger(id, phase, screenOf(o)); }
    void tap(const SceneObject& o) { test::tap(scene, screenOf(o)); }
    int bursts() const {
        int n = 0;
        // rfind with position 0 matches only at the very start of the name, so this is a "starts
        // with" test that counts the burst copies hanging under the game's root.
        for (const auto& child : copy->children()) n += child->name().rfind("Burst ", 0) == 0 ? 1 : 0;
        return n;
    }

    RecordingAnalytics events;
    Scene scene;
    SceneObject* copy = nullptr;
    objectdetect* game = nullptr;
};

TEST_F(BalloonPopTest, FingersPopWhatTheyTouchOrSlideOverWithABurstInTheBalloonsColour) {
    SceneObject& first = balloon(0, 0);
    // The name is copied before the tap, because the burst that follows is compared with the
    // colour the balloon wore while whole.
    const std::string colour = first.get<MeshRenderer>()->drawnMaterial().name;
    tap(first);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(game->count, 1);
    EXPECT_EQ(game->counttext->text, "1");
    ASSERT_EQ(bursts(), 1);
    // With "balloonpop-Red (Instance)" the cut at the first space leaves "balloonpop-Red", and
    // adding the suffix must give the full name back.
    EXPECT_EQ(colour.substr(0, colour.find(' ')) + " (Instance)", colour) << "the balloon wears its own instance";
    std::string burst;
    for (const auto& child : copy->children())
        if (child->name().rfind("Burst ", 0) == 0) burst = child->name();
    const std::string material = colour.substr(0, colour.find(' '));  // "balloonpop-Red"
    // The part after the dash names the burst, so "balloonpop-Red" must have produced "Burst
    // Red(Clone)".
    EXPECT_EQ(burst, "Burst " + material.substr(material.find('-') + 1) + "(Clone)");
    tap(first);
    EXPECT_EQ(game->count, 1) << "a popped balloon cannot be hit again";

    // Sliding from one balloon onto the next pops that one too.
    finger(0, TouchPhase::Began, balloon(0, 1));
    scene.frame(kFrame);
    finger(0, TouchPhase::Moved, balloon(0, 2));
    scene.frame(kFrame);
    finger(0, TouchPhase::Ended, balloon(0, 2));
    scene.frame(kFrame);
    EXPECT_EQ(game->count, 3);

    // Two fingers, two balloons, one frame.
    finger(0, TouchPhase::Began, balloon(0, 3));
    // Both touches are set before the one frame that follows, so the count can go from 3 to 5 only
    // if that frame handles both fingers.
    finger(1, TouchPhase::Began, balloon(0, 4));
    scene.frame(kFrame);
    EXPECT_EQ(game->count, 5);
    EXPECT_EQ(game->totalcount, 5);
}

TEST_F(BalloonPopTest, AHoveringMousePopsNothingAndAPressedOnePops) {
    SceneObject& target = balloon(0, 5);
    scene.input().mouseMove(screenOf(target));
    // The pointer rests on the balloon for many frames, so hovering is shown to do nothing over
    // time and not just in one frame.
    run(0.2f);
    EXPECT_TRUE(target.activeSelf());
    EXPECT_EQ(game->count, 0);
    scene.input().mouseButton(true, screenOf(target));
    scene.frame(kFrame);
    scene.input().mouseButton(false, screenOf(target));
    scene.frame(kFrame);
    EXPECT_FALSE(target.activeSelf());
    EXPECT_EQ(game->count, 1);
}

TEST_F(BalloonPopTest, AClearedBoardBringsTheNextBoardExactlyOnce) {
    for (int i = 0; i < 12; ++i) tap(balloon(0, i));
    EXPECT_EQ(game->count, 12);
    EXPECT_TRUE(game->isInvoking("respawn"));
    run(1.05f);
    EXPECT_EQ(game->framnum, 1);
    // The board's own count starts over with the new board, while totalcount keeps the 12 pops of
    // the whole visit.
    EXPECT_EQ(game->count, 0);
    EXPECT_EQ(game->totalcount, 12);
    EXPECT_FALSE(game->b[0]->activeSelf());
    EXPECT_TRUE(game->b[1]->activeSelf());
    EXPECT_TRUE(game->selected[1]->activeSelf());
    EXPECT_EQ(events.events(), std::vector<std::string>{"gballon_btn_shape2"});
    // Waiting well past the first change would expose a second queued one, which would move
    // framnum on to 2.
    run(2.0f);
    EXPECT_EQ(game->framnum, 1) << "one board on, not two";
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(balloon(1, i).activeSelf());
}

TEST_F(BalloonPopTest, ABoardButtonShowsThatBoardAndOverridesAPendingNextBoard) {
    for (int i = 0; i < 12; ++i) tap(balloon(0, i));
    game->emojiesbutton(5);
    // The twelfth pop has already queued the next board, and 1.5 s is longer than that wait.
    // Staying on board 5 shows that the button's choice wins over the queued change.
    run(1.5f);
    EXPECT_EQ(game->framnum, 5);
    EXPECT_TRUE(game->b[5]->activeSelf());
    EXPECT_EQ(events.events().back(), "gballon_btn_shape6");
    EXPECT_EQ(game->totalcount, 12) << "the visit's count keeps counting";
    game->emojiesbutton(7);
    EXPECT_EQ(game->framnum, 5) << "no such board";

    // Boards 4..6 keep their own colours; 0..3 draw theirs from the first five.
    for (int i = 0; i < 12; ++i) {
        const std::string name = balloon(5, i).get<MeshRenderer>()->drawnMaterial().name;
        EXPECT_EQ(name.find("(Instance)"), std::string::npos) << name;
    }
}

TEST_F(BalloonPopTest, ABalloonOfAnUnknownColourPopsWithoutABurstAndEveryBalloonShowsOneFace) {
    SceneObject& odd = balloon(0, 7);
    // No burst goes with this material name, so the pop has to cope with finding no match.
    auto silver = std::make_shared<Material>();
    silver->name = "Silver";
    odd.get<MeshRenderer>()->setMaterial(silver);
    tap(odd);
    EXPECT_FALSE(odd.activeSelf());
    EXPECT_EQ(bursts(), 0);

    for (int i = 0; i < 12; ++i) {
        int faces = 0;
        for (const auto& face : balloon(0, i).get<ballonemojis>()->emojies) faces += face->activeSelf() ? 1 : 0;
        EXPECT_EQ(faces, 1) << i;
    }
}

}  // namespace
}  // namespace tb
