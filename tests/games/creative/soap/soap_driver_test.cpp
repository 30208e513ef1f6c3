// A player's road through the automation driver: push the knife through the
// soap with finger slides until all six layers are cut and the next soap
// takes its place.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "games/creative/soap/template.h"
#include "tests/support/scene_driver.h"
#include "tests/support/test_host.h"

namespace tb {
namespace {

TEST(SoapDriverTest, SlidesCutEveryLayerAndTheNextSoapComes) {
    Scene scene;
    scene.screen() = {1080, 1920};
    RecordingAnalytics analytics;
    scene.services().analytics = &analytics;
    test::TestHost host(scene);
    scene.spawn(soapKnifePusherTemplate("Game 48 Soap Knife Pusher"), {}, {});
    test::SceneDriver driver(scene, &analytics);
    driver.step();
    for (int stroke = 0; stroke < 20 && driver.get("manager", "counter") == 0; ++stroke) {
        driver.touch(0, "began", {540.0f, 450.0f});
        driver.step();
        for (int i = 1; i <= 30; ++i) {
            driver.touch(0, "moved", {540.0f, 450.0f + 30.0f * static_cast<float>(i)});
            driver.step();
        }
        driver.touch(0, "ended", {540.0f, 1350.0f});
        driver.seconds(0.7);  // the knife glides home
    }
    EXPECT_EQ(driver.get("manager", "counter"), 1);
    EXPECT_EQ(driver.get("manager", "soap_layer"), 5);
    EXPECT_EQ(driver.get("manager", "img")["active"], true);
    driver.seconds(3.1);
    EXPECT_EQ(driver.get("manager", "soapno"), 1);
    EXPECT_EQ(driver.get("manager", "soap_layer"), 0);
    EXPECT_EQ(driver.get("manager", "countertext")["active"], true);
    EXPECT_EQ(driver.get("manager", "img")["active"], false);
}

}  // namespace
}  // namespace tb
