// Routing fingers to the interface: ray casts, presses, clicks and drags.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tb {
namespace {

using testing::UiScene;

// A 1000x400 horizontal scroll view in the middle of the screen (x 40..1040,
// y 760..1160) whose 3000-wide content holds two 200x200 buttons.
class PointerTest : public ::testing::Test {
protected:
    // Lays out the list at offset 0: the content starts at the viewport's left edge, x 40, so Play
    // spans x 140..340 and Other 540..740, both centred on y 960. The background image gives
    // fingers something to hit between the buttons. The closing step runs a frame so that tests
    // begin with the layout in place.
    PointerTest() {
        RectTransform& scrollRect = UiScene::rectUnder(*ui.canvasObject, "Scroll", {0.5f, 0.5f}, {1000, 400});
        scrollRect.object().add<Image>().color = Color::gray();
        scroll = &scrollRect.object().add<ScrollRect>();
        scroll->vertical = false;
        content = &UiScene::rectUnder(scrollRect.object(), "Content", {0, 0.5f}, {3000, 400});
        scroll->content = content;
        play = addButton("Play", 100, playClicks);
        other = addButton("Other", 500, otherClicks);
        ui.step();
    }

    // x is the button's left edge within the content. clicks is captured by reference, so it must
    // stay alive as long as the button can be clicked; the fixture passes its own counters.
    Button* addButton(const std::string& name, float x, int& clicks) {
        RectTransform& rt = UiScene::rectUnder(content->object(), name, {0, 0.5f}, {200, 200}, {x, 0});
        rt.object().add<Image>();
        Button& b = rt.object().add<Button>();
        b.onClick.addListener([&clicks] { ++clicks; });
        return &b;
    }

    UiScene ui;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* play = nullptr;
    Button* other = nullptr;
    int playClicks = 0;
    int otherClicks = 0;
    // These points hold while the content is at offset 0; once it scrolls, a test has to add the
    // offset.
    const Vec2 onPlay{240, 960};
    const Vec2 onOther{640, 960};
};

TEST_F(PointerTest, ATapClicksAndAWobbleBelowTheDragThresholdStillClicks) {
    ui.finger(TouchPhase::Began, onPlay);
    EXPECT_EQ(play->state(), ButtonState::Pressed);
    ui.finger(TouchPhase::Moved, onPlay + Vec2{6, 5});
    EXPECT_FALSE(scroll->dragging());
    ui.finger(TouchPhase::Ended, onPlay + Vec2{6, 5});
    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(play->state(), ButtonState::Normal);
    EXPECT_EQ(content->anchoredPosition, (Vec2{0, 0}));
    // Sliding off the button before lifting does not click it either.
    ui.finger(TouchPhase::Began, onPlay);
    ui.finger(TouchPhase::Moved, {240, 1300});
    ui.finger(TouchPhase::Ended, {240, 1300});
    EXPECT_EQ(playClicks, 1);
}

TEST_F(PointerTest, ASwipeBubblesToTheScrollViewAndCancelsTheButtonUnderTheFinger) {
    ui.finger(TouchPhase::Began, onPlay);
    for (int i = 1; i <= 10; ++i) {
        ui.finger(TouchPhase::Moved, onPlay - Vec2{10.0f * static_cast<float>(i), 0});
        // The first 10 pixels are not checked. From 20 on the drag must have begun and the button
        // must have lost its press, well before the finger reaches the button's edge at x 140.
        if (i >= 2) {
            EXPECT_TRUE(scroll->dragging()) << i;
            EXPECT_NE(play->state(), ButtonState::Pressed) << i;
        }
    }
    // The content followed the finger from where the drag began (after the threshold).
    EXPECT_NEAR(content->anchoredPosition.x, -90.0f, 1e-3f);
    ui.finger(TouchPhase::Ended, onPlay - Vec2{100, 0});
    EXPECT_EQ(playClicks, 0);
    EXPECT_FALSE(scroll->dragging());
    EXPECT_LT(content->anchoredPosition.x, -90.0f);  // and glides on
    EXPECT_EQ(play->state(), ButtonState::Normal);
}

TEST_F(PointerTest, TheTopmostActiveRaycastTargetWins) {
    struct Case {
        const char* name;
        void (*change)(SceneObject& top);
        bool topWins;
    };
    // Both panels cover the same area, so the bottom one gets the tap just when the change takes
    // the top one out of ray casting.
    const Case cases[] = {
        {"drawn last", [](SceneObject&) {}, true},
        {"raycastTarget off", [](SceneObject& top) { top.get<Image>()->raycastTarget = false; }, false},
        {"inactive", [](SceneObject& top) { top.setActive(false); }, false},
        {"image disabled", [](SceneObject& top) { top.get<Image>()->setEnabled(false); }, false},
        {"group lets pointers through", [](SceneObject& top) { top.add<CanvasGroup>().blocksRaycasts = false; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene ui;
        int bottomClicks = 0, topClicks = 0;
        for (int* clicks : {&bottomClicks, &topClicks}) {
            RectTransform& rt = UiScene::rectUnder(*ui.canvasObject, "Panel", {0.5f, 0.5f}, {600, 600});
            rt.object().add<Image>();
            // clicks is captured by value: it is the loop's own variable, and a reference to it
            // would dangle by the time of the tap.
            rt.object().add<Button>().onClick.addListener([clicks] { ++*clicks; });
        }
        c.change(ui.canvasObject->child(1));
        ui.step();
        ui.tap({540, 960});
        EXPECT_EQ(topClicks, c.topWins ? 1 : 0);
        EXPECT_EQ(bottomClicks, c.topWins ? 0 : 1);
    }
}

TEST_F(PointerTest, AHigherCanvasWinsAndClippedPartsOfTheListCannotBeHit) {
    // Scroll the content so that the Play button hangs out of the viewport's left edge (x 40).
    content->anchoredPosition = {-250, 0};  // Play now spans x -110..90
    ui.step();
    // Inside Play's rectangle but left of the viewport, so the clip must reject it; x 60 lies in
    // both and clicks.
    ui.tap({20, 960});
    EXPECT_EQ(playClicks, 0);
    ui.tap({60, 960});
    EXPECT_EQ(playClicks, 1);

    SceneObject& popupRoot = ui.scene.createObject("Popup");
    popupRoot.add<Canvas>().sortingOrder = 10;
    RectTransform& blocker = RectTransform::of(popupRoot.addChild("Dim"));
    blocker.stretchToParent();
    // The dim image has no button, yet it must stop the tap: being hit on the higher canvas is
    // enough to keep Play from seeing it.
    blocker.object().add<Image>().color = {0, 0, 0, 0.5f};
    ui.step();
    EXPECT_EQ(eventSystem(ui.scene).raycast({60, 960}), blocker.object().get<Image>());
    ui.tap({60, 960});
    EXPECT_EQ(playClicks, 1);
}

TEST_F(PointerTest, APressOutlivesItsButtonBeingHiddenOrDestroyedAndACancelledTouchNeverClicks) {
    ui.finger(TouchPhase::Began, onPlay);
    // The button that took the press is hidden before the release, so lifting the finger must not
    // click it.
    play->object().setActive(false);
    ui.finger(TouchPhase::Ended, onPlay);
    EXPECT_EQ(playClicks, 0);

    ui.finger(TouchPhase::Began, onOther);
    ui.scene.destroy(other->object());
    ui.step();
    ui.finger(TouchPhase::Ended, onOther);
    EXPECT_EQ(otherClicks, 0);

    play->object().setActive(true);
    ui.finger(TouchPhase::Began, onPlay);
    ui.scene.input().reset();  // the app lost focus: the touch reports Canceled
    ui.step();
    ui.step();
    EXPECT_EQ(playClicks, 0);
    EXPECT_EQ(play->state(), ButtonState::Normal);
    // A fresh tap must click, which shows that the cancelled press left neither the button nor the
    // finger's routing stuck.
    ui.tap(onPlay);
    EXPECT_EQ(playClicks, 1);
}

TEST_F(PointerTest, EachFingerIsRoutedOnItsOwnAndADragSurvivesAnotherFingerLifting) {
    ui.finger(TouchPhase::Began, {900, 960}, 0);  // on the list, away from the buttons
    ui.finger(TouchPhase::Moved, {860, 960}, 0);
    EXPECT_TRUE(scroll->dragging());
    // Read back instead of written as a number, because how much of the 40 pixels goes to the
    // threshold does not matter here.
    const float afterFirstDrag = content->anchoredPosition.x;

    // Other moved with the content, so the second finger aims at its shifted place.
    ui.finger(TouchPhase::Began, onOther + Vec2{afterFirstDrag, 0}, 1);
    EXPECT_TRUE(isPointerOverUi(ui.scene, 1));
    ui.finger(TouchPhase::Ended, onOther + Vec2{afterFirstDrag, 0}, 1);
    EXPECT_EQ(otherClicks, 1);

    ui.finger(TouchPhase::Moved, {800, 960}, 0);
    EXPECT_TRUE(scroll->dragging());
    EXPECT_NEAR(content->anchoredPosition.x, afterFirstDrag - 60.0f, 1e-3f);
    ui.finger(TouchPhase::Ended, {800, 960}, 0);
    EXPECT_FALSE(scroll->dragging());

    ui.finger(TouchPhase::Began, {540, 100}, 2);  // below the list: not over the interface
    EXPECT_FALSE(isPointerOverUi(ui.scene, 2));
    // Finger 0 has been lifted, so it counts as over nothing even though its last point was on the
    // list.
    EXPECT_FALSE(isPointerOverUi(ui.scene, 0));
}

}  // namespace
}  // namespace tb
