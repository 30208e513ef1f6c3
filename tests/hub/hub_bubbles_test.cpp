// The first toy as the hub launches it: bubbles burst under every finger.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "tests/support/game_app.h"

namespace tb {
namespace {

// The hub launches the first toy, and the tests touch bubbles at the screen positions it reports.
// A burst shows as a bubble's height falling below -5.5.
constexpr const char* kCopy = "Game 1 Bubble Bursting(Clone)";

class HubBubblesTest : public ::testing::Test {
protected:
    HubBubblesTest() {
        app.step();
        app.launch(1, 30);
    }
    // Each call queries the app again, so a result kept from before a step is out of date.
    Json bubble(int n) { return app.find(std::string(kCopy) + "/Bubble " + std::to_string(n))["object"]; }
    // Declared before the app, which is built from its path and, as the later member, is destroyed
    // first.
    test::TempFolder temp;
    test::HubApp app{temp.path()};
};

TEST_F(HubBubblesTest, TwoFingersBurstTwoBubblesInOneFrame) {
    const Json a = bubble(1)["screen"], b = bubble(2)["screen"];
    app.touch(0, "began", a);
    app.touch(1, "began", b);
    app.step();
    for (int n : {1, 2}) EXPECT_LT(bubble(n)["position"][1].get<float>(), -5.5f) << n;
    EXPECT_GT(bubble(3)["position"][1].get<float>(), -5.5f);
}

TEST_F(HubBubblesTest, ABubbleCoveredByAnotherAtTheTouchIsNotBurst) {
    SceneObject* first = app.app().scene().findPath(std::string(kCopy) + "/Bubble 1");
    SceneObject* second = app.app().scene().findPath(std::string(kCopy) + "/Bubble 2");
    second->transform().setPosition(first->transform().position());
    app.step();
    app.touch(0, "began", bubble(1)["screen"]);
    app.step();
    const bool oneBurst = bubble(1)["position"][1].get<float>() < -5.5f;
    const bool twoBurst = bubble(2)["position"][1].get<float>() < -5.5f;
    // Exactly one must burst; with both at one position, the test leaves open which.
    EXPECT_NE(oneBurst, twoBurst);
}

}  // namespace
}  // namespace tb
