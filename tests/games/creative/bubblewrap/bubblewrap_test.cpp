// The bubble wrap through its real scene: pops under fingers, the 92nd pop
// and the next sheet, the design buttons, and the start rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "games/creative/bubblewrap/popup_manager.h"
#include "games/creative/bubblewrap/template.h"
#include "platform/analytics_log.h"
#include "tests/support/game_app.h"
#include "tests/support/game_scene.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_host.h"

namespace tb::test {
namespace {


// Each test spawns the bubble wrap template into a fresh scene and reads the manager through its
// instance after the first frame. Bubbles are popped either with fingers, which goes through the
// input and the camera, or by calling changesprite, which tests use when only the number of pops
// matters. The helpers look at popsscreen, the sheet now in play, so their results change when the
// design does. Two counts matter: resetcounter belongs to the sheet, and the static popcounter
// feeds the number on screen.
class BubbleWrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        scene.services().analytics = &analytics;
        scene.spawn(bubbleWrapTemplate("Game 15 Bubble Wrap"), {}, {});
        scene.frame(kFrame);
        manager = PopupManager::instance.get();
        ASSERT_NE(manager, nullptr);
    }
    // The list belongs to the sheet shown at the time of the call, so it has to be fetched again
    // after a design change.
    std::vector<SceneObject*> bubbles() {
        std::vector<SceneObject*> all;
        for (const auto& b : manager->popsscreen->children()) all.push_back(b.get());
        return all;
    }
    // A bubble's state is read from its picture: it is whole while it shows the manager's shared
    // unpopped sprite.
    bool whole(const SceneObject& bubble) const { return bubble.get<SpriteRenderer>()->sprite == manager->unpoped; }
    int wholeCount() {
        int n = 0;
        for (SceneObject* b : bubbles()) n += whole(*b) ? 1 : 0;
        return n;
    }
    // Pops the first whole bubbles in child order and passes over popped ones, so 91 followed by 1
    // makes 92 different bubbles. If the sheet runs out first, fewer are popped and nothing
    // reports it.
    void popDirectly(int count) {
        for (SceneObject* b : bubbles()) {
            if (count == 0) break;
            if (whole(*b)) {
                manager->changesprite(*b);
                --count;
            }
        }
    }
    std::string counterText() const { return manager->counter->text; }

    Scene scene;
    RecordingAnalytics analytics;
    PopupManager* manager = nullptr;
};

TEST_F(BubbleWrapTest, TheFirstSheetStartsWholeAndEverySheetCanComplete) {
    EXPECT_EQ(manager->indexnum, 0);
    EXPECT_TRUE(manager->shapes[0]->activeSelf());
    EXPECT_EQ(wholeCount(), static_cast<int>(bubbles().size()));
    // The reward comes at the 92nd pop, so a sheet with fewer bubbles could never be finished.
    for (const auto& sheet : manager->shapes) EXPECT_GE(sheet->children().size(), 92u);
    EXPECT_FALSE(manager->image->activeSelf());
    EXPECT_EQ(counterText(), "0");
}

TEST_F(BubbleWrapTest, FingersAndASlidePopBubblesOnceAndCount) {
    const std::vector<SceneObject*> all = bubbles();
    scene.input().setFinger(0, TouchPhase::Began, screenOf(*all[0]));
    scene.input().setFinger(1, TouchPhase::Began, screenOf(*all[20]));
    // One frame serves both fingers, and the count of 2 below depends on neither being dropped.
    scene.frame(kFrame);
    EXPECT_FALSE(whole(*all[0]));
    EXPECT_FALSE(whole(*all[20]));
    EXPECT_EQ(PopupManager::popcounter, 2);
    scene.input().setFinger(0, TouchPhase::Moved, screenOf(*all[1]));
    scene.frame(kFrame);
    scene.input().setFinger(0, TouchPhase::Moved, screenOf(*all[0]));  // back over a popped one
    scene.frame(kFrame);
    // The two touches and the slide onto the second bubble make 3. Sliding back over the first
    // adds nothing.
    EXPECT_EQ(PopupManager::popcounter, 3);
    EXPECT_EQ(counterText(), "3");
    const std::shared_ptr<Sprite> popped = all[0]->get<SpriteRenderer>()->sprite;
    // A popped bubble may wear either of two pictures, so the test accepts both.
    EXPECT_TRUE(popped == manager->poped[0] || popped == manager->poped[1]);
}

TEST_F(BubbleWrapTest, The92ndPopRewardsAndTheNextSheetFollowsFourSecondsLater) {
    popDirectly(91);
    EXPECT_FALSE(manager->image->activeSelf());
    popDirectly(1);
    EXPECT_TRUE(manager->image->activeSelf());
    EXPECT_TRUE(manager->confetti->activeSelf());
    // The waits of 3.9 s and 0.2 s close in on the change from both sides: not yet at 3.9 s, done
    // by 4.1 s.
    run(scene, 3.9f);
    EXPECT_EQ(manager->indexnum, 0);
    run(scene, 0.2f);
    EXPECT_EQ(manager->indexnum, 1);
    EXPECT_FALSE(manager->image->activeSelf());
    EXPECT_TRUE(manager->shapes[1]->activeSelf());
    EXPECT_FALSE(manager->shapes[0]->activeSelf());
    EXPECT_TRUE(manager->selected[1]->activeSelf());
    EXPECT_EQ(wholeCount(), static_cast<int>(bubbles().size()));
    EXPECT_EQ(analytics.events().back(), "gpopedup_btn_shape2");
    EXPECT_EQ(PopupManager::popcounter, 92);  // the count on screen goes on

    // Design 4 is the last, so finishing its sheet tests the step back to 0.
    manager->selectionbutton(4);
    popDirectly(92);
    run(scene, 4.1f);
    EXPECT_EQ(manager->indexnum, 0);  // after the last design comes the first
}

TEST_F(BubbleWrapTest, ADesignButtonDuringTheWaitShowsItAndTheWaitMovesOnFromIt) {
    popDirectly(92);
    run(scene, 1.0f);
    manager->selectionbutton(2);
    EXPECT_TRUE(manager->shapes[2]->activeSelf());
    EXPECT_TRUE(manager->image->activeSelf());  // the reward stays until the wait ends
    EXPECT_FALSE(manager->confetti->activeSelf());
    // With the first second this makes 4.1 s since the 92nd pop, so the button did not start the
    // wait over. The change steps on from the design now shown, from 2 to 3.
    run(scene, 3.1f);
    EXPECT_EQ(manager->indexnum, 3);
    EXPECT_FALSE(manager->image->activeSelf());
}

TEST_F(BubbleWrapTest, SwitchingDesignStartsTheSheetCountOverButNotTheCounter) {
    popDirectly(50);
    manager->selectionbutton(1);
    EXPECT_EQ(manager->resetcounter(), 0);
    EXPECT_EQ(wholeCount(), static_cast<int>(bubbles().size()));
    // If the first 50 pops still counted, the 42nd pop here would bring the reward. The number on
    // screen does keep them: 50 and 91 make 141.
    popDirectly(91);
    EXPECT_FALSE(manager->image->activeSelf());
    EXPECT_EQ(counterText(), "141");
    manager->selectionbutton(9);  // not a design: nothing changes
    EXPECT_EQ(manager->indexnum, 1);
}

TEST(BubbleWrapStartTest, AnExhaustedInterstitialCounterBlocksPoppingForTheFirstSeconds) {
    Scene scene;
    scene.screen().width = 1080;
    scene.screen().height = 1920;
    // The host is in place before the spawn, because the game settles its start rule when it first
    // runs.
    TestHost host(scene, 0);
    scene.spawn(bubbleWrapTemplate("Game 15 Bubble Wrap"), {}, {});
    scene.frame(kFrame);
    PopupManager& manager = *PopupManager::instance;
    EXPECT_TRUE(manager.finished);
    SceneObject& first = *manager.popsscreen->children().front();
    manager.changesprite(first);  // the rule blocks fingers, not the manager
    scene.input().setFinger(0, TouchPhase::Began, {540, 960});
    // The finger has been down for 60 steps and the count is still 1, which is the direct pop
    // above. After 72 more steps, 132 in all, the block must have been lifted.
    step(scene, 60);
    EXPECT_EQ(PopupManager::popcounter, 1);
    step(scene, 72);
    EXPECT_FALSE(manager.finished);
}

TEST(BubbleWrapStartTest, AGameEnabledBeforeItsFirstRunStillStartsWholeAndPoppable) {
    Scene scene;
    scene.screen().width = 1080;
    scene.screen().height = 1920;
    SceneObject& copy = scene.spawn(bubbleWrapTemplate("Game 15 Bubble Wrap"), {}, {});
    // Switching off and on before the first frame makes the object's enabling come round again
    // before its first run, and the sheet must still end up whole.
    copy.setActive(false);
    copy.setActive(true);  // enabled again before any frame ran
    scene.frame(kFrame);
    PopupManager& manager = *PopupManager::instance;
    SceneObject& first = *manager.popsscreen->children().front();
    EXPECT_EQ(first.get<SpriteRenderer>()->sprite, manager.unpoped);
    manager.changesprite(first);
    // The count is static, so an exact 1 after other tests in the same process holds only if each
    // new game starts it from zero.
    EXPECT_EQ(PopupManager::popcounter, 1);
}

// On every screen shape the whole sheet shows between the counter at the top
// and the design buttons at the bottom: a squat tablet screen fits it by height.
TEST(BubbleWrapStartTest, TheSheetStaysBetweenTheCounterAndTheDesignButtonsOnEveryScreenShape) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, {1080, 2340}, {1536, 2048}}) {
        Scene scene;
        scene.screen().width = width;
        scene.screen().height = height;
        scene.spawn(bubbleWrapTemplate("Game 15 Bubble Wrap"), {}, {});
        scene.frame(kFrame);
        scene.frame(kFrame);
        PopupManager& manager = *PopupManager::instance;
        const Rect buttons = RectTransform::of(*manager.object().find("Canvas/Designs")).worldRect();
        const Rect plate = RectTransform::of(*manager.object().find("Canvas/CounterPlate")).worldRect();
        // orthographicSize is half the height of the view in world units, so the height divided by
        // twice that gives pixels per unit. With a size of 5 and a height of 1920 that would be
        // 192, and a radius of 0.36 would be about 69 pixels.
        const float radius = 0.36f * static_cast<float>(height) / (2.0f * Camera::main(scene)->orthographicSize);
        for (const auto& bubble : manager.popsscreen->children()) {
            const Vec2 at = screenOf(*bubble);
            // The checks use the bubble's edge and not its centre, with y growing upwards: the
            // lower edge must clear the top of the buttons, and the upper edge the bottom of the
            // plate.
            EXPECT_GT(at.y - radius, buttons.yMax()) << width << "x" << height << " " << bubble->name();
            EXPECT_LT(at.y + radius, plate.yMin()) << width << "x" << height << " " << bubble->name();
            EXPECT_GT(at.x - radius, 0.0f) << width << "x" << height << " " << bubble->name();
            EXPECT_LT(at.x + radius, static_cast<float>(width)) << width << "x" << height << " " << bubble->name();
        }
    }
}

// Through the hub, which hides its own sound switch here: the game's switch
// at the top right mutes and un-mutes, and a press on it pops nothing.
TEST(BubbleWrapInTheHub, ItsOwnVolumeSwitchMutesTheGame) {
    // The folder is declared before the app, so it is destroyed after it and outlives everything
    // that uses its path.
    TempFolder temp;
    HubApp app(temp.path());
    app.step();
    app.call("LauchGame", {15});
    app.step(5);
    ASSERT_EQ(app.currentGame(), "Game 15 Bubble Wrap(Clone)");
    // The hub's switch must be hidden here, which leaves the game's own as the one in use.
    EXPECT_FALSE(app.active("Canvas/ControlPanel/SoundButton"));
    const std::string button = "Game 15 Bubble Wrap(Clone)/Canvas/VolumeButton";
    ASSERT_TRUE(app.active(button));
    app.send({{"cmd", "click"}, {"path", button}});
    app.step(2);
    EXPECT_EQ(app.world()["volume"], 0.0);
    EXPECT_TRUE(app.active(button + "/Muted"));
    // The same button is pressed again, so full volume shows that it toggles and does not only
    // mute.
    app.send({{"cmd", "click"}, {"path", button}});
    app.step(2);
    EXPECT_EQ(app.world()["volume"], 1.0);
    EXPECT_FALSE(app.active(button + "/Muted"));
}

}  // namespace
}  // namespace tb::test
