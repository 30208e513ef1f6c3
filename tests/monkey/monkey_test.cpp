// The monkey: every game of the catalogue launched in turn and played by
// random input through the driver (taps, drags, several fingers with every
// phase, also out of order, back, next and random presses, launches in the
// middle of a gesture, extreme tilts). It fails on a crash or a sanitizer
// report (the process dies), an internalError reply, a non-finite position
// in the scene, or more than one game copy at a time.
//
// TOYBOX_MONKEY_ACTIONS sets the actions per game (default 150) and
// TOYBOX_MONKEY_SEED the seed (default 1); the seed is printed so that a
// failing run can be replayed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "tests/support/game_app.h"

namespace tb {
namespace {

int envInt(const char* name, int fallback) {
    const char* value = std::getenv(name);
    if (!value || !*value) return fallback;
    char* end = nullptr;
    const long parsed = std::strtol(value, &end, 10);
    return end && *end == '\0' && parsed > 0 && parsed < (1L << 30) ? static_cast<int>(parsed) : fallback;
}

class Monkey {
public:
    Monkey(test::HubApp& app, unsigned seed) : app_(app), random_(seed) {}

    // Plays `actions` random actions in game `game`; failures are reported
    // through gtest with the action that led to them.
    void play(int game, int actions) {
        game_ = game;
        app_.launch(game, 5);
        for (int i = 0; i < actions && !::testing::Test::HasFatalFailure(); ++i) {
            action_ = i;
            act();
            if (i % 10 == 9) checkScene();
        }
        releaseFingers();
        app_.step(3);
        checkScene();
        app_.call("BackFunction");
        app_.step(5);
        checkScene();
    }

private:
    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
    double real(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random_); }
    // Mostly on the screen, sometimes a little or very far off it.
    double coordinate(double side) {
        const int kind = pick(0, 19);
        if (kind == 0) return real(-1e7, 1e7);
        if (kind == 1) return real(-100.0, side + 100.0);
        return real(0.0, side);
    }
    double x() { return coordinate(1080.0); }
    double y() { return coordinate(1920.0); }

    void send(Json request) {
        const Json reply = app_.send(request);
        if (reply.contains("error") && reply["error"].value("type", "") == "internalError")
            ADD_FAILURE() << where() << request.dump() << " -> " << reply.dump();
    }

    void act() {
        static const char* kPhases[] = {"began", "moved", "stationary", "ended", "canceled"};
        switch (pick(0, 15)) {
            case 0:
            case 1:
            case 2: send({{"cmd", "tap"}, {"x", x()}, {"y", y()}}); break;
            case 3:
            case 4:
                send({{"cmd", "swipe"}, {"from", {x(), y()}}, {"to", {x(), y()}}, {"seconds", real(0.02, 0.4)}});
                break;
            case 5:
            case 6:
            case 7:
            case 8: {  // fingers with any phase, in any order
                const int fingers = pick(1, 5);
                for (int f = 0; f < fingers; ++f)
                    send({{"cmd", "touch"}, {"finger", pick(0, 9)}, {"phase", kPhases[pick(0, 4)]}, {"x", x()}, {"y", y()}});
                app_.step(pick(1, 3));
                break;
            }
            case 9: send({{"cmd", "step"}, {"frames", pick(1, 20)}}); break;
            case 10: send({{"cmd", "tilt"}, {"x", real(-20, 20)}, {"y", real(-20, 20)}, {"z", real(-20, 20)}}); break;
            case 11:  // back, then on with the same game
                if (pick(0, 3) == 0) {
                    send({{"cmd", "key"}, {"name", "back"}});
                    app_.step(2);
                    relaunch();
                }
                break;
            case 12:  // next or random, then on with the same game
                if (pick(0, 3) == 0) {
                    app_.call(pick(0, 1) == 0 ? "NextGameBtn" : "randomfunctionIngames");
                    app_.step(pick(1, 30));
                    relaunch();
                }
                break;
            case 13:  // another game in the middle of a gesture, then back to this one
                if (pick(0, 3) == 0) {
                    send({{"cmd", "touch"}, {"finger", 0}, {"phase", "began"}, {"x", x()}, {"y", y()}});
                    app_.step(1);
                    app_.call("LauchGame", {pick(1, QueloraManager::kGameCount)});
                    app_.step(pick(1, 5));
                    relaunch();
                }
                break;
            default: send({{"cmd", "step"}, {"frames", 1}}); break;
        }
    }

    void relaunch() {
        releaseFingers();
        app_.call("LauchGame", {game_});
        app_.step(2);
    }
    void releaseFingers() {
        for (int f = 0; f < 10; ++f)
            send({{"cmd", "touch"}, {"finger", f}, {"phase", "canceled"}, {"x", 0}, {"y", 0}});
        app_.step(1);
    }

    void checkScene() {
        int copies = 0;
        for (const auto& root : app_.app().scene().roots()) {
            const std::string& name = root->name();
            if (name.rfind("Game ", 0) == 0 && name.size() > 7 && name.ends_with("(Clone)")) ++copies;
            checkFinite(*root);
        }
        if (copies > 1) ADD_FAILURE() << where() << copies << " game copies at once";
    }
    void checkFinite(const SceneObject& object) {
        const Vec3 p = object.transform().position();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            ADD_FAILURE() << where() << "non-finite position of " << object.name();
            return;  // one report per branch
        }
        for (const auto& child : object.children()) checkFinite(*child);
    }
    std::string where() const { return "game " + std::to_string(game_) + ", action " + std::to_string(action_) + ": "; }

    test::HubApp& app_;
    std::mt19937 random_;
    int game_ = 0;
    int action_ = 0;
};

// Ten games a case, so that the cases run side by side.
class MonkeyTest : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyTest, EveryGameSurvivesRandomPlay) {
    const int actions = envInt("TOYBOX_MONKEY_ACTIONS", 150);
    const unsigned seed = static_cast<unsigned>(envInt("TOYBOX_MONKEY_SEED", 1)) + static_cast<unsigned>(GetParam());
    std::cerr << "monkey: seed " << seed << ", " << actions << " actions per game\n";
    test::TempFolder temp;
    test::HubApp app(temp.path());
    ASSERT_TRUE(app.runToStartPanel(/*online=*/false));
    for (int game = 1; game <= QueloraManager::kGameCount; ++game) app.app().settings().setInt("Unlocked" + std::to_string(game), 1);
    Monkey monkey(app, seed);
    for (int game = GetParam(); game < GetParam() + 10 && !HasFatalFailure(); ++game) {
        SCOPED_TRACE(game);
        monkey.play(game, actions);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, MonkeyTest, ::testing::Values(1, 11, 21, 31, 41),
                         [](const ::testing::TestParamInfo<int>& info) { return "From" + std::to_string(info.param); });

}  // namespace
}  // namespace tb
