// Launching games: by number, the next-game button and its timer, random
// games with their video cycle, locks and unlocks, the per-game rules, the
// sound switch and the remote values read at start.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "services/ads/ad_sdk.h"
#include "services/google_admob_controller.h"
#include "services/internetcheckscript.h"
#include "services/remote_values.h"
#include "tests/support/game_app.h"

namespace tb {
namespace {

class HubLaunchTest : public ::testing::Test {
protected:
    // A connectivity check starts after the change, as one placed in the app would.
    void network(bool reachable) {
        app.network(reachable);
        app.app().scene().createObject("internetcheckscript").add<internetcheckscript>();
        app.step();
    }
    // Videos of that ad unit the ad SDK was asked to show.
    long videoShows(const std::string& unit) {
        const std::vector<std::string>& log = adSdk(app.app().scene()).log();
        return std::count(log.begin(), log.end(), "rewarded.show " + unit);
    }
    test::TempFolder temp;
    test::HubApp app{temp.path()};
};

// Remote values a test chooses; unknown keys fall back to the defaults.
class ChosenRemoteValues : public RemoteValues {
public:
    // Public so that a test can change them after handing the object over. The shared pointer
    // keeps both sides on the same values, and the next read picks up the change.
    double timer = 15.0;
    std::string locks = "[10,20,30,40]";
    bool getBool(std::string_view key) const override { return defaults.getBool(key); }
    double getDouble(std::string_view key) const override {
        return key == remote_keys::kNextGameButtonTimer ? timer : defaults.getDouble(key);
    }
    std::string getString(std::string_view key) const override {
        return key == remote_keys::kLockedGames ? locks : defaults.getString(key);
    }
    DefaultRemoteValues defaults;
};

TEST_F(HubLaunchTest, ALaunchSpawnsTheCopyHidesTheMenuAndLogsTheGamesName) {
    app.step();
    app.launch(6);
    EXPECT_EQ(app.currentGame(), "Game 6 Paper Toss(Clone)");
    EXPECT_FALSE(app.active("Canvas/MenuPanel"));
    EXPECT_TRUE(app.active("Canvas/ControlPanel"));
    EXPECT_TRUE(app.active("Canvas/ControlPanel/RandomButton"));
    EXPECT_EQ(app.hub("LaunchedGameNumber"), 6);
    EXPECT_EQ(app.events().back(), "paper_toss");
    EXPECT_EQ(app.find("Game 6 Paper Toss(Clone)/ThrowPapper")["object"]["exists"], true);

    // Through the menu icon, as a tap would.
    app.call("BackFunction");
    app.step();
    EXPECT_TRUE(app.click("Canvas/MenuPanel/mainscrollwheel/Content/Page1/Icon5"));
    app.step();
    EXPECT_EQ(app.currentGame(), "Game 5 Pop It(Clone)");
}

TEST_F(HubLaunchTest, TheNextGameButtonAppearsAfterTheDelayAndWrapsAfterTheLastMenuPosition) {
    app.seconds(2.0);  // the remote values are read at 1.5 s
    EXPECT_EQ(app.hub("timeRequired"), 15.0);
    const std::vector<int> order = app.hub("gameNumbers");
    ASSERT_EQ(order.size(), 50u);

    struct Case {
        int position;  // launched from this menu position
        int offered;   // position the button offers
    };
    long presses = 0;
    for (const Case& c : {Case{0, 1}, Case{48, 49}, Case{49, 0}}) {
        const int game = order[static_cast<std::size_t>(c.position)];
        ASSERT_FALSE(QueloraManager::nextButtonNeverShown(game)) << game;
        app.launch(game);
        app.seconds(14.5);
        EXPECT_FALSE(app.active("Canvas/ControlPanel/nextGameButton")) << c.position;
        app.seconds(0.6);
        EXPECT_TRUE(app.active("Canvas/ControlPanel/nextGameButton")) << c.position;
        const int next = order[static_cast<std::size_t>(c.offered)];
        EXPECT_EQ(app.hub("nextGameNumber"), next);
        const Json icon = app.send(
            {{"cmd", "get"}, {"path", "Canvas/ControlPanel/nextGameButton"}, {"component", "Image"}, {"field", "sprite"}});
        EXPECT_EQ(icon["value"], "icon-" + std::to_string(next));

        app.call("NextGameBtn");
        app.step();
        EXPECT_EQ(app.currentGame().rfind("Game " + std::to_string(next) + " ", 0), 0u) << app.currentGame();
        // The game that opens may log its own events after the button's.
        EXPECT_EQ(app.eventCount("gameplay_nextgame_btn_clicked"), ++presses);
        EXPECT_FALSE(app.active("Canvas/ControlPanel/nextGameButton"));
        app.call("BackFunction");
        app.step();
    }
}

TEST_F(HubLaunchTest, AGameMissingFromTheMenuOrderOffersTheFirstPositionAndLongGamesNeverOfferOne) {
    app.seconds(2.0);
    std::vector<int> order = app.hub("gameNumbers");
    const int first = order[0];
    order.erase(std::find(order.begin(), order.end(), 9));
    order.push_back(1);  // 9 is gone: the list holds 1 twice
    app.send({{"cmd", "set"}, {"component", "QueloraManager"}, {"field", "gameNumbers"}, {"value", order}});
    app.launch(9);
    EXPECT_EQ(app.hub("currentGameSiblingIndex"), -1);
    app.seconds(15.1);
    EXPECT_EQ(app.hub("nextGameNumber"), first);

    for (int game : {2, 8, 10, 14, 18, 22, 28, 29, 40, 43}) {
        if (game == 10 || game == 40) app.app().settings().setInt("Unlocked" + std::to_string(game), 1);
        app.call("BackFunction");
        app.launch(game);
        app.seconds(16.0);
        EXPECT_FALSE(app.active("Canvas/ControlPanel/nextGameButton")) << game;
    }
}

TEST_F(HubLaunchTest, ARemoteDelayOfZeroShowsTheButtonInTheFirstFrameOfAGame) {
    auto remote = std::make_shared<ChosenRemoteValues>();
    remote->timer = 0.0;
    setRemoteValues(app.app().scene(), remote);
    app.seconds(1.6);
    app.launch(1);
    EXPECT_TRUE(app.active("Canvas/ControlPanel/nextGameButton"));
}

TEST_F(HubLaunchTest, RandomNeverLaunchesTheLastGameIgnoresLocksAndPlaysAVideoEverySecondPress) {
    app.seconds(2.0);
    bool playedLocked = false;
    for (int press = 1; press <= 150; ++press) {
        app.call(press % 2 ? "randomfunction" : "randomfunctionIngames");
        app.step();
        const std::string game = app.currentGame();
        ASSERT_NE(game, "") << press;
        EXPECT_NE(game.rfind("Game 50 ", 0), 0u);
        playedLocked = playedLocked || game.rfind("Game 10 ", 0) == 0 || game.rfind("Game 20 ", 0) == 0;
        EXPECT_EQ(app.activeSelf("Canvas/MenuPanel/MenuRandomButton/randomvideo1"), press % 2 == 1) << press;
        EXPECT_EQ(app.active("Canvas/ControlPanel/RandomButton/randomvideo2"), press % 2 == 1) << press;
        EXPECT_FALSE(app.active("Canvas/ControlPanel/nextGameButton"));
    }
    EXPECT_TRUE(playedLocked);
    // Every second press asks for the general video: the first plays and the
    // others cannot while it is on screen, each lowering the random flag.
    EXPECT_EQ(videoShows(GoogleAdMobController::Instance->RewardedId), 75);
    EXPECT_EQ(app.hub("israndomclick"), false);
    EXPECT_EQ(app.app().settings().getInt("Unlocked10"), 0);
    // Random launches leave the number and the position of the last launch by number alone.
    EXPECT_EQ(app.hub("LaunchedGameNumber"), 0);

    // Offline, the presses are not logged.
    const std::size_t logged = app.events().size();
    app.network(false);
    app.call("randomfunctionIngames");
    EXPECT_EQ(app.events().size(), logged);
}

TEST_F(HubLaunchTest, EveryGameCopyRetestsConnectivityWhenItOpens) {
    app.network(false);
    app.step();
    GoogleAdMobController::Instance->IsInternetAvailable = false;
    app.launch(1);
    EXPECT_FALSE(GoogleAdMobController::Instance->IsInternetAvailable);
    app.call("BackFunction");
    app.network(true);
    app.step();
    EXPECT_FALSE(GoogleAdMobController::Instance->IsInternetAvailable);  // nothing polls
    app.launch(3);
    app.step();
    EXPECT_TRUE(app.find(app.currentGame() + "/internetcheckscript")["object"].is_object());
    EXPECT_TRUE(GoogleAdMobController::Instance->IsInternetAvailable);
}

TEST_F(HubLaunchTest, ALockedGameAsksForAVideoOnlineAndOpensForGoodOnceRewarded) {
    app.seconds(1.0);  // consent settled and the videos loaded
    EXPECT_TRUE(app.active("Canvas/MenuPanel/mainscrollwheel/Content/Page3/Icon10/Rwsymbol10"));

    network(false);
    app.launch(10);
    EXPECT_EQ(app.currentGame(), "");
    EXPECT_EQ(app.lastToast(), "Please connect to the internet.");

    network(true);
    app.manager().InterstitialCounter = 1;
    app.launch(10);
    EXPECT_EQ(app.currentGame(), "");
    EXPECT_EQ(app.hub("Gametounlockint"), 10);
    EXPECT_EQ(app.hub("InterstitialCounter"), 0);
    app.launch(20);
    EXPECT_EQ(app.hub("InterstitialCounter"), 0);  // never below 0 here
    EXPECT_EQ(videoShows(GoogleAdMobController::Instance->RewardedId_gameunlock), 2);

    // A stray stored value other than 1 does not unlock.
    app.app().settings().setInt("Unlocked20", 2);
    app.launch(20);
    EXPECT_EQ(app.currentGame(), "");

    app.manager().Gametounlockint = 10;
    app.call("GiveUnlockReward");
    app.step();
    EXPECT_EQ(app.currentGame(), "Game 10 3D Matching(Clone)");
    EXPECT_EQ(app.send({{"cmd", "settings"}})["settings"]["Unlocked10"], 1);
    EXPECT_FALSE(app.active("Canvas/MenuPanel/mainscrollwheel/Content/Page3/Icon10/Rwsymbol10"));
    EXPECT_EQ(app.events().back(), "3d_matching");
}

// Copies of games named "Game <n> <title>(Clone)" in the scene.
int gameCopies(test::HubApp& app) {
    int copies = 0;
    for (const auto& root : app.app().scene().roots())
        copies += root->name().rfind("Game ", 0) == 0 && root->name().ends_with("(Clone)");
    return copies;
}

TEST_F(HubLaunchTest, BackOrAnotherLaunchDropsAPendingUnlockLaunchAndTheSceneHoldsOneGame) {
    app.seconds(1.0);  // consent settled and the videos loaded
    app.launch(10);    // locked: its video plays
    EXPECT_EQ(app.currentGame(), "");
    app.send({{"cmd", "key"}, {"name", "back"}});
    app.step(2);
    app.launch(3);
    app.seconds(8.0);  // the video plays to its end and rewards
    EXPECT_EQ(app.app().settings().getInt("Unlocked10"), 1);  // earned all the same
    EXPECT_EQ(app.currentGame(), "Game 3 Slime(Clone)");
    EXPECT_EQ(gameCopies(app), 1);

    // A launch while a game runs replaces it.
    app.launch(5, 2);
    app.launch(1, 2);
    EXPECT_EQ(app.currentGame(), "Game 1 Bubble Bursting(Clone)");
    EXPECT_EQ(gameCopies(app), 1);
    app.call("BackFunction");
    app.step(2);
    EXPECT_EQ(gameCopies(app), 0);
}

// A random-game video pays for the random game alone: a second request
// refused while it plays lowers its flag, and its reward still unlocks
// nothing (neither the last locked game asked for nor a game 0).
TEST_F(HubLaunchTest, ARandomGameVideoNeverPaysOutAsAnUnlock) {
    app.seconds(1.0);  // consent settled and the videos loaded
    app.manager().Gametounlockint = 10;  // a lock request came earlier
    for (int press = 1; press <= 4; ++press) {
        app.call("randomfunction");
        app.step();
    }
    EXPECT_EQ(videoShows(GoogleAdMobController::Instance->RewardedId), 2);
    EXPECT_EQ(app.hub("israndomclick"), false);  // the refused second request lowered it
    const std::string game = app.currentGame();
    app.seconds(8.0);  // the first video plays to its end and rewards
    EXPECT_EQ(app.app().settings().getInt("Unlocked10"), 0);
    EXPECT_EQ(app.app().settings().getInt("Unlocked0"), 0);
    EXPECT_EQ(app.currentGame(), game);
    EXPECT_EQ(gameCopies(app), 1);
}

TEST_F(HubLaunchTest, TheNextButtonToALockedGameOfflineKeepsTheCurrentGame) {
    app.seconds(2.0);
    app.manager().gameNumbers[1] = 20;  // the game after position 0 is locked
    app.launch(app.manager().gameNumbers[0]);
    app.seconds(15.1);
    ASSERT_EQ(app.hub("nextGameNumber"), 20);
    const std::string running = app.currentGame();
    network(false);
    app.call("NextGameBtn");
    app.step();
    EXPECT_EQ(app.currentGame(), running);
    EXPECT_EQ(app.lastToast(), "Please connect to the internet.");
}

TEST_F(HubLaunchTest, RemoteLockListsReplaceTheScenesAndBadOnesKeepIt) {
    auto remote = std::make_shared<ChosenRemoteValues>();
    setRemoteValues(app.app().scene(), remote);
    struct Case {
        const char* locks;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"[5,5,0,51,-3]", {5, 5}},  // only game numbers lock anything
        {"[]", {}},                 // every game unlocked
        {"not json", {}},          // kept from the case before
        {"[1.5]", {}},             // kept
        {"[99999999999]", {}},     // kept
        {"{\"a\":1}", {}},         // kept
        {"null", {}},              // kept
        {"[7]", {7}},
    };
    for (const Case& c : cases) {
        remote->locks = c.locks;
        app.call("GetFbValues");
        EXPECT_EQ(app.hub("firsttoeightunlock").get<std::vector<int>>(), c.expected) << c.locks;
    }
    remote->locks = "[5,5]";
    app.call("GetFbValues");
    app.step();
    EXPECT_TRUE(app.active("Canvas/MenuPanel/mainscrollwheel/Content/Page1/Icon5/Rwsymbol5"));
    app.manager().Gametounlockint = 5;
    app.call("GiveUnlockReward");
    app.step();
    EXPECT_EQ(app.currentGame(), "Game 5 Pop It(Clone)");
    app.call("BackFunction");
    app.launch(5);
    EXPECT_EQ(app.currentGame(), "Game 5 Pop It(Clone)");
}

TEST_F(HubLaunchTest, PerGameRulesSetTheLightTheSkyAndTheSoundSwitch) {
    app.step();
    const std::vector<int> lit{2, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 34, 39, 40, 43, 46};
    for (int game = 1; game <= 50; ++game) {
        app.app().settings().setInt("Unlocked" + std::to_string(game), 1);
        app.launch(game);
        EXPECT_EQ(app.active("DirectionalLightObj"), std::count(lit.begin(), lit.end(), game) == 1) << game;
        EXPECT_EQ(app.world()["sky"], game == 49 ? "night" : "default") << game;
        EXPECT_EQ(app.active("Canvas/ControlPanel/SoundButton"), game != 4 && game != 15) << game;
        app.call("BackFunction");
        app.step();
    }
}

TEST_F(HubLaunchTest, TheSoundSwitchPausesAllAudioAndIsStored) {
    app.step();
    EXPECT_EQ(app.world()["audioPaused"], false);
    // Reads the sprite anew at each call, so one lambda serves before and after each switch.
    const auto glyph = [&] {
        return app.send({{"cmd", "get"},
                         {"path", "Canvas/ControlPanel/SoundButton/SoundButtonImage"},
                         {"component", "Image"},
                         {"field", "sprite"}})["value"];
    };
    EXPECT_EQ(glyph(), "hub-sound-on");
    app.call("SoundFunction");
    // Checked with no step in between: the pause takes effect within the call.
    EXPECT_EQ(app.world()["audioPaused"], true);
    EXPECT_EQ(glyph(), "hub-sound-off");
    // 2 is stored for muted and 3 for switched back on, so the setting is not a plain 0 or 1 flag.
    EXPECT_EQ(app.app().settings().getInt("Sound"), 2);
    app.call("SoundFunction");
    EXPECT_EQ(app.world()["audioPaused"], false);
    EXPECT_EQ(app.app().settings().getInt("Sound"), 3);
}

TEST(HubStartTest, ASoundStoredAsTwoStartsMutedWithTheOffImage) {
    test::TempFolder temp;
    {
        // The inner scope ends the first run before the second opens the same folder, so the value
        // must have gone through storage.
        test::HubApp first(temp.path());
        first.app().settings().setInt("Sound", 2);
    }
    test::HubApp app(temp.path());
    app.step();
    EXPECT_EQ(app.world()["audioPaused"], true);
    // Issound is true while the audio is paused, the reverse of what its name suggests. Keep this
    // in mind when reading it elsewhere.
    EXPECT_EQ(app.hub("Issound"), true);
    EXPECT_EQ(app.send({{"cmd", "get"},
                        {"path", "Canvas/ControlPanel/SoundButton/SoundButtonImage"},
                        {"component", "Image"},
                        {"field", "sprite"}})["value"],
              "hub-sound-off");
    app.call("SoundFunction");
    EXPECT_EQ(app.world()["audioPaused"], false);
}

TEST(HubStartTest, TheMenuIntroPlaysOnceAndStopsAfterThreeSeconds) {
    test::TempFolder temp;
    test::HubApp app(temp.path());
    const auto playing = [&] {
        return app.send({{"cmd", "get"}, {"path", "Canvas/MenuPanel/mainscrollwheel"}, {"component", "Animator"},
                         {"field", "enabled"}})["value"];
    };
    ASSERT_TRUE(app.runToStartPanel(false));  // the offline hand-over plays it
    EXPECT_EQ(playing(), true);
    EXPECT_TRUE(app.click("Canvas/StartPanel/PlayButton"));
    app.step();
    EXPECT_FALSE(app.active("Canvas/StartPanel"));
    app.seconds(3.1);
    EXPECT_EQ(playing(), false);
    app.call("showgames");
    app.step();
    EXPECT_EQ(playing(), false);
}

}  // namespace
}  // namespace tb
