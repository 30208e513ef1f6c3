// The menu screens: the rate-us panel, the menu's buttons with their links
// and events, and the quit and activities panels.
#include <gtest/gtest.h>

#include <algorithm>

#include "hub/menu_links.h"
#include "tests/support/game_app.h"

namespace tb {
namespace {

class HubMenuTest : public ::testing::Test {
protected:
    // One frame runs before each test body, so the tests begin with a scene that has already been
    // stepped.
    HubMenuTest() { app.step(); }
    // Reads the star bar's fill through the driver, as a fraction from 0 to 1.
    float fill() {
        return app.send({{"cmd", "get"}, {"path", "Canvas/RateUsPanel/Card/Stars/FillImage"}, {"component", "Image"},
                         {"field", "fillAmount"}})["value"];
    }

    test::TempFolder temp;
    test::HubApp app{temp.path()};
};

TEST_F(HubMenuTest, StarsFillTheBarAFifthEachAndAnythingButOneToFourFillsIt) {
    app.call("rateusactive");
    // The rate button stays hidden until a star has been chosen, so the panel cannot be submitted
    // without a rating.
    EXPECT_FALSE(app.active("Canvas/RateUsPanel/Card/RateUsButton"));
    ASSERT_TRUE(app.click("Canvas/RateUsPanel/Card/Stars/Star3"));
    EXPECT_FLOAT_EQ(fill(), 0.6f);
    EXPECT_EQ(app.hub("NumberOfRatedStars"), 3);
    EXPECT_TRUE(app.active("Canvas/RateUsPanel/Card/RateUsButton"));
    // One to four stars give a fifth each, so 4 gives 0.8. Every other value takes the full bar,
    // which covers 5 as well as the out-of-range 0, 6 and -1.
    const std::pair<int, float> cases[] = {{1, 0.2f}, {2, 0.4f}, {4, 0.8f}, {5, 1.0f}, {0, 1.0f}, {6, 1.0f}, {-1, 1.0f}};
    for (const auto& [stars, expected] : cases) {
        // Called directly rather than through a star, because values such as 0, 6 and -1 have no
        // star to tap.
        app.call("rateusNumberOfRatedStars", {stars});
        EXPECT_FLOAT_EQ(fill(), expected) << stars;
    }
}

TEST_F(HubMenuTest, RatingOpensTheStoreAndStopsThePromptForGoodWhileLaterOnlyClosesIt) {
    app.call("rateusactive");
    ASSERT_TRUE(app.click("Canvas/RateUsPanel/Card/LaterButton"));
    EXPECT_FALSE(app.active("Canvas/RateUsPanel"));
    // The lowered flag is the visible trace that the later button went through showgames.
    EXPECT_EQ(app.hub("showanimation"), false);  // later calls showgames
    EXPECT_TRUE(app.platform()["urls"].empty());

    app.call("rateusactive");
    app.click("Canvas/RateUsPanel/Card/Stars/Star2");
    ASSERT_TRUE(app.click("Canvas/RateUsPanel/Card/RateUsButton"));
    EXPECT_FALSE(app.active("Canvas/RateUsPanel"));
    // Compares the whole list, so this also proves that exactly one link was opened in the test so
    // far.
    EXPECT_EQ(app.platform()["urls"], Json::array({menu_links::storePage()}));
    // This stored 1 is what keeps the prompt away in the presses below.
    EXPECT_EQ(app.app().settings().getInt("rateus"), 1);
    EXPECT_EQ(app.eventCount("menu_btn_rateus_clicked"), 1);

    // The fifth back press would have scheduled the prompt.
    for (int i = 0; i < 5; ++i) {
        app.call("LauchGame", {3});
        app.call("BackFunction");
        app.step();
    }
    // Waits past the one-second delay of the prompt; checking at once would pass even if a prompt
    // had been scheduled.
    app.seconds(1.5);
    EXPECT_FALSE(app.active("Canvas/RateUsPanel"));
}

// Each button is tried online and then offline. The link or share sheet must open both times,
// while the event count grows only in the online pass.
TEST_F(HubMenuTest, MenuButtonsOpenTheBuildsLinksAndLogOnlyWhileReachable) {
    struct Case {
        const char* button;  // under Canvas/
        std::string url;     // "" for the share sheet
        const char* event;   // "" for none
    };
    // An empty url selects the share check and an empty event skips the count check, so one loop
    // serves all five buttons.
    const Case cases[] = {
        {"MenuPanel/MenuButtons/RateButton", menu_links::storePage(), "menu_btn_rateus_clicked"},
        {"MenuPanel/MenuButtons/ShareButton", "", "menu_btn_share_clicked"},
        {"MenuPanel/MenuButtons/MoreGamesButton", menu_links::developerPage(), "menu_btn_moregames_clicked"},
        {"MenuPanel/MenuButtons/PrivacyButton", menu_links::privacyPage(), ""},
        {"QuitPanel/CrossPromoButton", menu_links::crossPromoPage(), ""},
    };
    // The cross-promotion button sits in the quit panel and shows only when the back key opened
    // it, so the panel is opened this way before the loop clicks it.
    app.send({{"cmd", "key"}, {"name", "back"}});  // the back key's quit panel offers the other app
    app.step();
    for (bool reachable : {true, false}) {
        app.network(reachable);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.button) + (reachable ? " online" : " offline"));
            // Counts are compared with the value before the click, since events pile up over both
            // passes. The rate event goes from 0 to 1 online and stays at 1 offline.
            const long before = *c.event ? app.eventCount(c.event) : 0;
            ASSERT_TRUE(app.click(std::string("Canvas/") + c.button));
            if (c.url.empty()) {
                // The shared text is the title, a line break and the store link, compared as a
                // whole.
                EXPECT_EQ(app.platform()["shares"].back(), std::string("Quelora\n") + menu_links::storePage());
            } else {
                EXPECT_EQ(app.platform()["urls"].back(), c.url);
            }
            if (*c.event) {
                EXPECT_EQ(app.eventCount(c.event), before + (reachable ? 1 : 0));
            }
        }
    }
    // Readpolicy is a second way to the privacy page, called by name here and not through the menu
    // button.
    app.call("Readpolicy");
    EXPECT_EQ(app.platform()["urls"].back(), menu_links::privacyPage());
    for (const char* link : {menu_links::storePage(), menu_links::developerPage(), menu_links::privacyPage(),
                             menu_links::crossPromoPage()})
        EXPECT_EQ(std::string(link).rfind("https://", 0), 0u) << link;
}

TEST_F(HubMenuTest, TheQuitAndActivitiesPanelsOpenAndClose) {
    ASSERT_TRUE(app.click("Canvas/MenuPanel/MenuButtons/QuitButton"));
    EXPECT_TRUE(app.active("Canvas/QuitPanel"));
    // Opened from the menu button, the quit panel does not offer the other app, unlike when the
    // back key opens it.
    EXPECT_FALSE(app.active("Canvas/QuitPanel/CrossPromoButton"));
    ASSERT_TRUE(app.click("Canvas/QuitPanel/Card/NoButton"));
    EXPECT_FALSE(app.active("Canvas/QuitPanel"));
    // Answering no must close the panel without asking the platform to quit.
    EXPECT_EQ(app.platform()["quitRequested"], false);
    // QuitGame only brings the panel up again; the request to quit comes from the yes button.
    app.call("QuitGame");
    ASSERT_TRUE(app.click("Canvas/QuitPanel/Card/YesButton"));
    EXPECT_EQ(app.platform()["quitRequested"], true);

    ASSERT_TRUE(app.click("Canvas/MenuPanel/MenuButtons/ActivitiesButton"));
    EXPECT_TRUE(app.active("Canvas/ActivitiesPanel"));
    EXPECT_EQ(app.eventCount("menu_btn_activities_clicked"), 1);
    ASSERT_TRUE(app.click("Canvas/ActivitiesPanel/Card/CloseButton"));
    EXPECT_FALSE(app.active("Canvas/ActivitiesPanel"));
    // Still 1: closing the panel logs nothing, so the event counts openings only.
    EXPECT_EQ(app.eventCount("menu_btn_activities_clicked"), 1);
}

}  // namespace
}  // namespace tb
