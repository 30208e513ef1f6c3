#pragma once
// The whole app with the 3D matching game open (its lock lifted), and the
// moves a player makes: tapping toys through the driver, waiting for the
// slots, reading the manager.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "games/puzzle/matching3d/d3_matching_game_manager.h"
#include "games/puzzle/matching3d/move_controller.h"
#include "games/puzzle/matching3d/timer.h"
#include "tests/support/game_app.h"

namespace tb::test {

inline const std::string kMatching = "Game 10 3D Matching(Clone)";

class MatchingGame : public ::testing::Test {
protected:
    void SetUp() override {
        app.app().settings().setInt("Unlocked10", 1);
        ASSERT_TRUE(app.runToStartPanel());
        ASSERT_TRUE(app.click("Canvas/StartPanel/PlayButton"));
        app.launch(10, 2);
        ASSERT_EQ(app.currentGame(), kMatching);
        ASSERT_NE(manager(), nullptr);
    }
    D3MatchingGameManager* manager() { return D3MatchingGameManager::instance.get(); }
    void click(const std::string& path) { EXPECT_TRUE(app.click(kMatching + "/" + path)) << path; }
    // Chooses a mode and lets the heap settle on the table.
    void play(bool hard) {
        click(hard ? "Canvas/hardeasypanel/Card/HardButton" : "Canvas/hardeasypanel/Card/EasyButton");
        if (hard) click("Canvas/instructionpanel/Card/StartButton");
        app.seconds(2.5);
    }
    std::vector<SceneObject*> toys() {
        std::vector<SceneObject*> out;
        if (SceneObject* heap = manager()->obj.get())
            for (const auto& toy : heap->children())
                if (!toy->destroyPending()) out.push_back(toy.get());
        return out;
    }
    SceneObject* toyOfKind(const std::string& tag, const SceneObject* other = nullptr) {
        for (SceneObject* toy : toys())
            if (toy->tag() == tag && toy != other) return toy;
        return nullptr;
    }
    SceneObject* toyNotOfKind(const std::string& tag) {
        for (SceneObject* toy : toys())
            if (toy->tag() != tag) return toy;
        return nullptr;
    }
    // A real tap on the toy where it shows on screen.
    void tap(const SceneObject& toy) {
        const Json screen = app.find(toy.path())["object"]["screen"];
        app.tap(screen[0], screen[1]);
    }
    // A long press on the toy, carried by the finger to where `target`
    // shows on screen, and let go there.
    void dragTo(const SceneObject& toy, const SceneObject& target) {
        const Json from = app.find(toy.path())["object"]["screen"];
        const Json to = app.find(target.path())["object"]["screen"];
        const int steps = 36;  // 0.6 s: longer than a tap
        app.touch(0, "began", from);
        app.step();
        for (int i = 1; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            app.touch(0, "moved", from[0].get<double>() + (to[0].get<double>() - from[0].get<double>()) * t,
                      from[1].get<double>() + (to[1].get<double>() - from[1].get<double>()) * t);
            app.step();
        }
        app.touch(0, "ended", to);
        app.step();
    }
    // Steps until `done` holds, for at most `seconds`; true when it did.
    bool stepUntil(const std::function<bool()>& done, double seconds = 4.0) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            if (done()) return true;
            app.step();
        }
        return done();
    }
    bool logged(const std::string& name) { return app.eventCount(name) > 0; }

    TempFolder temp;
    HubApp app{temp.path()};
};

}  // namespace tb::test
