// The light switches toy in the hub: a tap on each switch's plate flips its
// looks, its lamp (and the dark panel for the white one) and clicks; the
// room's light follows the lamps, and a tap on the bare wall does nothing.
#include <gtest/gtest.h>

#include <string>

#include "common/behaviours/switch_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/late_binding.h"
#include "engine/render/light.h"
#include "games/toys/lightswitches/room_lighting.h"
#include "tests/support/game_app.h"
#include "tests/support/temp_folder.h"

namespace tb {
namespace {

const std::string kGame = "Game 49 Light Switches(Clone)/";

class LightSwitchesInTheHub : public ::testing::Test {
protected:
    void SetUp() override {
        app.step();
        app.app().settings().setInt("Unlocked49", 1);
        app.call("LauchGame", {49});
        app.step(150);  // past any start block
        ASSERT_EQ(app.currentGame(), "Game 49 Light Switches(Clone)");
        ASSERT_NE(SwitchManager::instance.get(), nullptr);
    }

    // Taps the middle of the object at `path` and runs a few frames.
    void tapOn(const std::string& path) {
        const Vec2 at = app.screenOf(kGame + path);
        app.tap(at.x, at.y);
        app.step(2);
    }
    bool clicking() { return SwitchManager::instance->switchsound->isPlaying(); }
    bool shown(const std::string& path) { return app.active(kGame + path); }
    // The white switch's state: its on look, its lamp, and the dark panel hidden.
    void expectWhite(bool on) {
        EXPECT_EQ(shown("WhiteSwitch/whiteonbutton"), on);
        EXPECT_EQ(shown("WhiteSwitch/whiteoffbutoff"), !on);
        EXPECT_EQ(shown("CeilingLamp/Lightobject"), on);
        EXPECT_EQ(shown("Canvas/offpanel"), !on);
    }
    void expectBlack(bool on) {
        EXPECT_EQ(shown("BlackSwitch/buttonblckon"), on);
        EXPECT_EQ(shown("BlackSwitch/buttonblckoff"), !on);
        EXPECT_EQ(shown("Desk/DeskLamp/Lightobject2"), on);
    }

    test::TempFolder temp;
    test::HubApp app{temp.path()};
};

TEST_F(LightSwitchesInTheHub, EachSwitchTogglesItsOwnLampAndLookAndClicks) {
    expectWhite(true);
    expectBlack(false);
    EXPECT_FALSE(clicking());

    tapOn("WhiteSwitch");
    expectWhite(false);
    expectBlack(false);
    EXPECT_TRUE(clicking());

    app.seconds(0.5);
    EXPECT_FALSE(clicking());
    tapOn("BlackSwitch");
    expectWhite(false);
    expectBlack(true);
    EXPECT_TRUE(clicking());

    tapOn("WhiteSwitch");
    tapOn("BlackSwitch");
    expectWhite(true);
    expectBlack(false);
}

TEST_F(LightSwitchesInTheHub, TheRoomDimsWithTheLampsAndATapOnTheWallChangesNothing) {
    const auto* lighting = static_cast<const RoomLighting*>(liveInstance(app.app().scene(), "RoomLighting"));
    ASSERT_NE(lighting, nullptr);
    const float bright = lighting->roomLight->intensity;
    tapOn("Window");
    expectWhite(true);
    expectBlack(false);
    EXPECT_FALSE(clicking());

    tapOn("BlackSwitch");
    tapOn("WhiteSwitch");  // only the desk lamp is on
    app.seconds(1.0);
    const float desk = lighting->roomLight->intensity;
    EXPECT_LT(desk, bright);
    tapOn("BlackSwitch");  // both off: moonlight
    app.seconds(1.0);
    EXPECT_LT(lighting->roomLight->intensity, desk);
    EXPECT_GT(lighting->roomLight->intensity, 0.0f);
}

}  // namespace
}  // namespace tb
