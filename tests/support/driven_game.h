#pragma once
// One game launched by number in the whole app and played through the
// automation driver only, as a script would: fingers at the screen points
// of the game's objects, fields read and methods called by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "tests/support/game_app.h"

namespace tb::test {

class DrivenGame {
public:
    // Through the start-up and the start panel, as a player comes to the menu.
    explicit DrivenGame(int number) : app_(folder_.path()) {
        EXPECT_TRUE(app_.runToStartPanel(false));
        app_.send({{"cmd", "click"}, {"path", "Canvas/StartPanel/PlayButton"}});
        app_.step();
        app_.app().settings().setInt("Unlocked" + std::to_string(number), 1);
        app_.call("LauchGame", {number});
        app_.step(2);
        copy_ = app_.currentGame();
    }

    // The running copy's name, "Game N <title>(Clone)".
    const std::string& copy() const { return copy_; }
    // Sends a request that must succeed; the reply.
    Json ok(Json request) {
        Json reply = app_.send(request);
        EXPECT_EQ(reply["ok"], true) << request.dump() << " -> " << reply.dump();
        return reply;
    }
    void seconds(double s) { ok({{"cmd", "step"}, {"seconds", s}}); }
    void frames(int n) { ok({{"cmd", "step"}, {"frames", n}}); }
    // The screen point of an object below the copy ("Canvas/PressButton").
    Vec2 screenOf(const std::string& path) {
        const Json found = ok({{"cmd", "find"}, {"path", copy_ + "/" + path}});
        return {found["object"]["screen"][0].get<float>(), found["object"]["screen"][1].get<float>()};
    }
    bool active(const std::string& path) { return app_.active(copy_ + "/" + path); }
    // Finger 0 for one frame.
    void touch(const char* phase, Vec2 at) {
        ok({{"cmd", "touch"}, {"finger", 0}, {"phase", phase}, {"x", at.x}, {"y", at.y}});
        frames(1);
    }
    void tap(Vec2 at) { ok({{"cmd", "tap"}, {"x", at.x}, {"y", at.y}}); }
    void tap(const std::string& path) { tap(screenOf(path)); }
    void click(const std::string& path) {
        ok({{"cmd", "click"}, {"path", copy_ + "/" + path}});
        frames(1);
    }
    Json get(const std::string& component, const std::string& field) {
        return ok({{"cmd", "get"}, {"component", component}, {"field", field}})["value"];
    }
    void set(const std::string& component, const std::string& field, Json value) {
        ok({{"cmd", "set"}, {"component", component}, {"field", field}, {"value", value}});
    }
    Json text(const std::string& path) {
        return ok({{"cmd", "get"}, {"path", copy_ + "/" + path}, {"component", "Text"}, {"field", "text"}})["value"];
    }
    std::vector<std::string> events() { return app_.events().get<std::vector<std::string>>(); }
    HubApp& app() { return app_; }

private:
    TempFolder folder_;
    HubApp app_;
    std::string copy_;
};

}  // namespace tb::test
