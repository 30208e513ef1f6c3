// Leaving a game by the back button, the back key, the next-game button and
// random: what is removed first, what of the world is restored, and the
// rate-us count.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "tests/support/game_app.h"

namespace tb {
namespace {

// Stand-ins for the two games the hub treats by the name of their copy.
class GameManager : public Behaviour {
public:
    // Static, so the count outlives the component, which goes away together with the game copy
    // before the test reads it. The price is that it also carries over between tests and rounds,
    // hence the resets to 0.
    static inline int removals = 0;
    void destroydices() { ++removals; }
    static void reflect(Reflection<GameManager>& r) { r.method("destroydices", &GameManager::destroydices); }
};

// Records whether its flag was raised before the copy was destroyed. The flag alone could not be
// checked afterwards, because it dies with the component.
class SpriteRotator : public Behaviour {
public:
    static inline int frozen = 0;
    bool check = false;
    static void reflect(Reflection<SpriteRotator>& r) { r.field("check", &SpriteRotator::check); }
    // Counts only a destruction with check already true. A way out that destroys the copy first,
    // or leaves the flag alone, adds 0.
    void onDestroy() override { frozen += check ? 1 : 0; }
};

class HubLeaveTest : public ::testing::Test {
protected:
    HubLeaveTest() {
        GameManager::removals = 0;
        SpriteRotator::frozen = 0;
        // Templates are indexed by game number minus one: game 7 sits at 6 and game 28 at 27.
        app.manager().GameTemplates[6] = Template("Game 7 Dice Rolling", [](SceneObject& root) { root.add<GameManager>(); });
        app.manager().GameTemplates[27] =
            Template("Game 28 Photo Spin", [](SceneObject& root) { root.add<SpriteRotator>(); });
        app.step();
    }
    test::TempFolder temp;
    test::HubApp app{temp.path()};
};

TEST_F(HubLeaveTest, TheDiceAreRemovedAndThePictureSpinFrozenOnTheWaysOutThatSayItsSo) {
    struct Way {
        const char* name;
        int dice;     // removals expected when leaving the dice game this way
        int rotator;  // freezes expected when leaving the picture spin this way
    };
    // The back key is the odd one out: it removes the dice like the others but destroys the
    // picture spin without raising its flag, so its second number is 0.
    const Way ways[] = {{"BackFunction", 1, 1}, {"key", 1, 0}, {"NextGameBtn", 1, 1}, {"randomfunctionIngames", 1, 1}};
    for (const Way& way : ways) {
        for (int game : {7, 28}) {
            // Reset for each round, since the counters are shared by all eight combinations of way
            // and game.
            GameManager::removals = 0;
            SpriteRotator::frozen = 0;
            app.launch(game);
            if (std::string(way.name) == "key") {
                app.send({{"cmd", "key"}, {"name", "back"}});
            } else {
                app.call(way.name);
            }
            app.step(2);
            EXPECT_EQ(GameManager::removals, game == 7 ? way.dice : 0) << way.name << " game " << game;
            EXPECT_EQ(SpriteRotator::frozen, game == 28 ? way.rotator : 0) << way.name << " game " << game;
            // The next-game and random ways leave another game open. Closing it here starts the
            // next round from the menu.
            app.call("BackFunction");
            app.step();
        }
    }
}

// Games 8 and 17 get their gravity restored by the key itself. Game 41 stands for the rest: the
// key leaves -80 in force until a press of the back button.
TEST_F(HubLeaveTest, TheBackKeyRestoresGravityOnlyAfterGames8And17AndTheBackButtonAlways) {
    const Vec3 strong{0.0f, -80.0f, 0.0f};
    for (int game : {8, 17, 41}) {
        app.launch(game);
        app.app().scene().environment().gravity = strong;  // as the game would
        app.app().scene().environment().gravity2d = {0.0f, -80.0f};
        app.send({{"cmd", "key"}, {"name", "back"}});
        app.step();
        EXPECT_EQ(app.currentGame(), "") << game;
        EXPECT_TRUE(app.active("Canvas/MenuPanel"));
        EXPECT_FALSE(app.active("Canvas/ControlPanel"));
        // Read before the branch below, which launches and leaves another game and so changes the
        // gravity.
        const float y = app.world()["gravity"][1];
        const float y2 = app.world()["gravity2d"][1];
        if (game == 41) {
            EXPECT_EQ(y, -80.0f);
            EXPECT_EQ(y2, -80.0f);
            app.launch(1);  // still in force in the next game from the menu
            EXPECT_EQ(app.world()["gravity"][1].get<float>(), -80.0f);
            app.call("BackFunction");
            app.step();
        }
        // For 8 and 17 this checks what the key did; for 41 it checks the BackFunction call in the
        // branch above.
        EXPECT_FLOAT_EQ(app.world()["gravity"][1].get<float>(), -9.81f) << game;
        EXPECT_FLOAT_EQ(app.world()["gravity2d"][1].get<float>(), -9.81f) << game;
    }
    // The back button also brings multi-touch back.
    app.launch(4);
    app.app().scene().input().setMultiTouchEnabled(false);
    app.call("BackFunction");
    EXPECT_EQ(app.world()["multiTouch"], true);
}

// The three exits by key come first so that counting them would show: the panel would then appear
// at press 2 (3 + 2 = 5) instead of press 5.
TEST_F(HubLeaveTest, TheFifthBackButtonPressOfARunShowsRateUsASecondLaterAndTheBackKeyNeverCounts) {
    for (int i = 0; i < 3; ++i) {
        app.launch(1);
        app.send({{"cmd", "key"}, {"name", "back"}});
        app.step();
    }
    for (int press = 1; press <= 5; ++press) {
        app.launch(1);
        app.call("BackFunction");
        // Slightly more than the one-second delay, so a panel scheduled by this press is already
        // visible when checked.
        app.seconds(1.1);
        EXPECT_EQ(app.active("Canvas/RateUsPanel"), press == 5) << press;
    }
    EXPECT_EQ(app.hub("NumberOfGamebackForRateus"), 5);
    EXPECT_EQ(app.events().back(), "back_btn_clicked");
}

TEST_F(HubLeaveTest, RateUsStaysAwayOnceRatedOrWhileEntryIsTwo) {
    for (const char* key : {"rateus", "entry"}) {
        app.app().settings().setInt(key, std::string(key) == "rateus" ? 1 : 2);
        // Both rounds share one app, so the count starts again from 0 and the fifth press is
        // reached under each setting.
        app.manager().NumberOfGamebackForRateus = 0;
        for (int press = 1; press <= 6; ++press) {
            app.launch(1);
            app.call("BackFunction");
        }
        // One wait after all six presses is enough: it outlasts the delay of a prompt scheduled by
        // any of them.
        app.seconds(1.5);
        EXPECT_FALSE(app.active("Canvas/RateUsPanel")) << key;
        // Cleared so that the second round tests entry alone, without rateus still suppressing the
        // panel.
        app.app().settings().setInt(key, 0);
    }
}

TEST_F(HubLeaveTest, TheBackKeyInTheMenuTogglesTheQuitPanelAndDoesNothingWhileTheBarIsHidden) {
    app.send({{"cmd", "key"}, {"name", "back"}});
    app.step();
    EXPECT_TRUE(app.active("Canvas/QuitPanel"));
    app.send({{"cmd", "key"}, {"name", "back"}});
    app.step();
    EXPECT_FALSE(app.active("Canvas/QuitPanel"));

    app.launch(29);
    // The game keeps running; only its bar is hidden. The key must then neither leave the game nor
    // open the quit panel.
    app.app().scene().findPath("Canvas/ControlPanel")->setActive(false);  // a game drawing full screen
    app.send({{"cmd", "key"}, {"name", "back"}});
    app.step();
    EXPECT_EQ(app.currentGame(), "Game 29 Finger Painting(Clone)");
    EXPECT_FALSE(app.active("Canvas/QuitPanel"));
}

}  // namespace
}  // namespace tb
