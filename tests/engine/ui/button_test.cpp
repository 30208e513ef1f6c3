// Buttons: the driver's click, bindings by method name, the press feedback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "platform/log.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tb {
namespace {

using testing::UiScene;

// Binding target that records its calls. Bindings find methods by the strings given in reflect, so
// those strings must match the ones the tests bind, spelling included.
class Launcher : public Behaviour {
public:
    std::vector<int> launched;
    int backs = 0;
    void LauchGame(int number) { launched.push_back(number); }
    void BackFunction() { ++backs; }
    static void reflect(Reflection<Launcher>& r) {
        r.method("LauchGame", &Launcher::LauchGame);
        r.method("BackFunction", &Launcher::BackFunction);
    }
};

// Puts one 200 x 200 button in the middle of the canvas and a launcher on a separate object named
// Hub. The raw pointers refer to components owned by the scene inside ui.
class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        RectTransform& rt = UiScene::rectUnder(*ui.canvasObject, "Icon", {0.5f, 0.5f}, {200, 200});
        image = &rt.object().add<Image>();
        button = &rt.object().add<Button>();
        launcher = &ui.scene.createObject("Hub").add<Launcher>();
        // The sink captures this and writes to warnings, so the destructor has to detach it before
        // the members go away.
        setLogSink([this](LogLevel, const std::string& line) { warnings.push_back(line); });
        setLogQuiet(true);
    }
    ~ButtonTest() override {
        setLogSink({});
        setLogQuiet(false);
    }
    // What the automation driver does for {"cmd":"click"}.
    void driverClick() {
        // Looks the click up by name as the driver would, so a method missing from reflection
        // fails here. An assertion failure leaves only this helper, not the calling test.
        const MethodInfo* click = button->typeInfo().method("click");
        ASSERT_NE(click, nullptr);
        ASSERT_EQ(click->arity, 0);
        click->call(*button, Json::array(), ReflectContext{&ui.scene});
    }

    UiScene ui;
    Image* image = nullptr;
    Button* button = nullptr;
    Launcher* launcher = nullptr;
    std::vector<std::string> warnings;
};

// A name that cannot be bound throws at once and adds nothing, which is why the wiring read back
// later holds two entries. The listener is a plain callback and does not appear in it.
TEST_F(ButtonTest, ClickRunsBindingsWithTheirArgumentsThenCallbacksAndRefusesBrokenOnesWhenBound) {
    int callbacks = 0;
    button->onClick.addBinding(*launcher, "LauchGame", 12);
    EXPECT_THROW(button->onClick.addBinding(*launcher, "NoSuchMethod"), UnknownMethodName);
    EXPECT_THROW(button->onClick.addBinding(*launcher, "NoSuchMethod", 1), UnknownMethodName);
    EXPECT_THROW(button->onClick.addBinding(*launcher, "LauchGame"), UnknownMethodName);  // needs an argument
    button->onClick.addBinding(*launcher, "BackFunction", 3);  // the argument is not needed: ignored
    button->onClick.addListener([&] { ++callbacks; });
    driverClick();
    EXPECT_EQ(launcher->launched, (std::vector<int>{12}));
    EXPECT_EQ(launcher->backs, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(warnings.empty());

    const Json wiring = button->typeInfo().field("onClick")->get(*button, ReflectContext{&ui.scene});
    ASSERT_EQ(wiring.size(), 2u);
    EXPECT_EQ(wiring[0]["path"], "Hub");
    EXPECT_EQ(wiring[0]["method"], "LauchGame");
    EXPECT_EQ(wiring[0]["argument"], 12);
    EXPECT_EQ(wiring[1]["method"], "BackFunction");

    // After this the launcher pointer dangles, so the remaining checks use only the callback
    // counter.
    ui.scene.destroy(launcher->object());
    ui.step();
    driverClick();  // the target is gone: skipped, the callback still runs
    EXPECT_EQ(callbacks, 2);
}

TEST_F(ButtonTest, ANonInteractableButtonIgnoresClicksAndTaps) {
    button->onClick.addBinding(*launcher, "LauchGame", 1);
    const Json no = false;
    // Goes through the reflected field, while the second half of the test assigns the member
    // directly.
    button->typeInfo().field("interactable")->set(*button, no, ReflectContext{});
    driverClick();
    ui.tap({540, 960});
    EXPECT_TRUE(launcher->launched.empty());
    EXPECT_EQ(button->state(), ButtonState::Disabled);

    button->interactable = true;
    // The button's own flag is on again, but a group higher up still blocks it.
    ui.canvasObject->add<CanvasGroup>().interactable = false;
    driverClick();
    EXPECT_TRUE(launcher->launched.empty());
    ui.canvasObject->get<CanvasGroup>()->interactable = true;
    ui.tap({540, 960});
    // A single entry shows that the refused clicks were dropped and not replayed once the button
    // became usable.
    EXPECT_EQ(launcher->launched, (std::vector<int>{1}));
}

// The button spans x 440 to 640. The ray at 441 is one unit inside that full rectangle but outside
// the shrunken drawing, so it tells the hit area from the picture.
TEST_F(ButtonTest, APressTintsAndShrinksTheDrawnButtonAndReleaseEasesBack) {
    // Corners 0 and 1 share an edge along x, so their distance is the width; nothing drawn counts
    // as zero.
    auto drawnWidth = [this] {
        const OverlayList quads = ui.draw();
        return quads.empty() ? 0.0f : quads[0].corners[1].x - quads[0].corners[0].x;
    };
    EXPECT_FLOAT_EQ(drawnWidth(), 200.0f);
    ui.finger(TouchPhase::Began, {540, 960});
    // Ten frames let the easing finish, so the exact pressed values can be compared.
    ui.step(10);
    EXPECT_EQ(image->tint(), button->pressedColor);
    EXPECT_FLOAT_EQ(button->visualScale(), button->pressedScale);
    EXPECT_NEAR(drawnWidth(), 200.0f * button->pressedScale, 1e-3f);
    const OverlayList pressed = ui.draw();
    EXPECT_NEAR((pressed[0].corners[0].x + pressed[0].corners[1].x) * 0.5f, 540.0f, 1e-3f);  // about its centre
    // The hit area does not shrink with the drawing.
    EXPECT_EQ(eventSystem(ui.scene).raycast({441, 960}), image);
    ui.finger(TouchPhase::Ended, {540, 960});
    ui.step(10);
    EXPECT_EQ(image->tint(), button->normalColor);
    EXPECT_FLOAT_EQ(drawnWidth(), 200.0f);
}

}  // namespace
}  // namespace tb
