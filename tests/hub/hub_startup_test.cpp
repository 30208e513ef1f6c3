// The start-up as the app runs it: the splash from the first frame, the
// hand-over to the start panel (7 s after settled consent, or at once
// offline), then the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "hub/loader.h"
#include "tests/support/game_app.h"

namespace tb {
namespace {

class HubStartupTest : public ::testing::Test {
protected:
    bool introPlaying() {
        return app.send({{"cmd", "get"}, {"path", "Canvas/MenuPanel/mainscrollwheel"}, {"component", "Animator"},
                         {"field", "enabled"}})["value"] == true;
    }
    test::TempFolder temp;
    test::HubApp app{temp.path()};
};

TEST_F(HubStartupTest, OnlineTheSplashGivesWayToTheStartPanelSevenSecondsAfterConsent) {
    app.step();
    EXPECT_TRUE(app.active("loader/loadingpanel"));
    EXPECT_FALSE(app.active("Canvas/StartPanel"));
    EXPECT_EQ(app.platform()["sleepTimeout"], DeviceServices::kSleepNever);

    // From the moment consent is settled, however long it took.
    const auto handingOver = [] { return loader::instance && loader::instance->isInvoking("delayandchecksplashfunc"); };
    if (!app.hasConsentFlow()) {
        app.seconds(1.0);
        app.loader("callwithdelay");
    }
    for (int frame = 0; frame < 1200 && !handingOver(); ++frame) app.step();
    ASSERT_TRUE(handingOver());
    app.seconds(6.9);
    EXPECT_TRUE(app.active("loader"));
    EXPECT_FALSE(app.active("Canvas/StartPanel"));
    EXPECT_EQ(app.eventCount("splash_screen"), 0);
    app.seconds(0.2);
    EXPECT_FALSE(app.active("loader"));
    EXPECT_TRUE(app.active("Canvas/StartPanel"));
    EXPECT_GT(app.eventCount("splash_screen"), 0);
    EXPECT_FALSE(introPlaying());  // only the offline hand-over plays it

    EXPECT_TRUE(app.click("Canvas/StartPanel/PlayButton"));
    EXPECT_FALSE(app.active("Canvas/StartPanel"));
    EXPECT_TRUE(app.active("Canvas/MenuPanel"));
}

TEST_F(HubStartupTest, OfflineTheStartPanelShowsAtOnceWithTheIntroAndNoSplashEvent) {
    ASSERT_TRUE(app.runToStartPanel(false, 1.0));
    EXPECT_FALSE(app.active("loader"));
    EXPECT_TRUE(introPlaying());
    app.seconds(8.0);
    EXPECT_EQ(app.eventCount("splash_screen"), 0);
}

TEST_F(HubStartupTest, TheStartPanelTypesItsTaglineAndTheMenuSwipesPageByPage) {
    ASSERT_TRUE(app.runToStartPanel());
    const auto tagline = [&] {
        return app.send({{"cmd", "get"}, {"path", "Canvas/StartPanel/Subtitle"}, {"component", "Text"},
                         {"field", "text"}})["value"].get<std::string>();
    };
    EXPECT_LT(tagline().size(), 20u);  // still typing
    app.seconds(3.0);
    EXPECT_EQ(tagline(), "Fifty little toys to unwind with");

    app.click("Canvas/StartPanel/PlayButton");
    app.step();
    const std::string icon = "Canvas/MenuPanel/mainscrollwheel/Content/Page2";
    const float before = app.find(icon)["object"]["position"][0].get<float>();
    app.swipe({900, 1000}, {300, 1000}, 0.3);
    app.seconds(0.6);
    EXPECT_TRUE(app.active("Canvas/MenuPanel/PageDots/Dot2/Current"));
    EXPECT_FALSE(app.active("Canvas/MenuPanel/PageDots/Dot1/Current"));
    EXPECT_NEAR(app.find(icon)["object"]["position"][0].get<float>(), before - 1080.0f, 0.5f);
}

// The flower is a flat picture: it turns in the screen's plane, so it never
// goes edge-on, while the twinkles beside it turn about their vertical axes.
TEST_F(HubStartupTest, TheStartPanelFlowerTurnsInTheScreensPlane) {
    ASSERT_TRUE(app.runToStartPanel(/*online=*/false));
    const auto euler = [&](const std::string& name) { return app.find("Canvas/StartPanel/" + name)["object"]["euler"]; };
    const float startZ = euler("Flower")[2].get<float>();
    for (int i = 0; i < 8; ++i) {
        app.seconds(0.25);
        const Json flower = euler("Flower");
        EXPECT_NEAR(std::cos(flower[0].get<float>() * 3.14159265f / 180.0f), 1.0f, 1e-3f) << flower.dump();
        EXPECT_NEAR(std::cos(flower[1].get<float>() * 3.14159265f / 180.0f), 1.0f, 1e-3f) << flower.dump();
    }
    EXPECT_GT(std::abs(euler("Flower")[2].get<float>() - startZ), 30.0f);
    EXPECT_NE(euler("TwinkleLeft")[1].get<float>(), 0.0f);
}

}  // namespace
}  // namespace tb
