// The slime template as the hub spawns it, driven through the driver.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "games/creative/slime/screen_manager.h"
#include "games/creative/slime/slime_manager.h"
#include "games/creative/slime/template.h"
#include "platform/analytics_log.h"
#include "tests/support/scene_driver.h"

namespace tb::test {
namespace {

TEST(SlimeTemplateTest, SpawnedSlimeFillsThePhoneAndSwitchesKindByButton) {
    SlimeManager::touchCheck = false;
    SlimeManager::releaseTime = 0.0f;
    RecordingAnalytics analytics;
    Scene scene;
    scene.screen().width = 1080;
    scene.screen().height = 2340;
    scene.services().analytics = &analytics;
    SceneObject& game = scene.spawn(slimeTemplate("Game 3 Slime"));
    SceneDriver driver(scene, &analytics);
    const auto ok = [&driver](std::string_view line) { return driver.ok(line); };
    ok(R"({"cmd":"step","frames":2})");

    ScreenManager* sheet = ScreenManager::instance.get();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(&sheet->object(), game.find("slimeScreenInstance"));
    EXPECT_NE(Camera::main(scene), nullptr);
    // 128 rows on a 1080 x 2340 phone: 59 columns, built white and slightly taut.
    EXPECT_EQ(ok(R"({"cmd":"get","component":"ScreenManager","field":"gridColumns"})")["value"], 59);
    EXPECT_EQ(sheet->gridRows(), 128);
    EXPECT_EQ(sheet->point(30, 60)->Color, Color::white());
    EXPECT_NEAR(sheet->point(30, 60)->m_GridSpring[0].RestDistance, 0.095f, 1e-5f);
    // The sheet's clamped border lies just past every edge of the view.
    const Camera& camera = *Camera::main(scene);
    const Transform& placed = sheet->object().transform();
    const Vec3 lowerLeft = camera.worldToScreenPoint(placed.transformPoint(sheet->point(0, 0)->Position));
    const Vec3 upperRight = camera.worldToScreenPoint(placed.transformPoint(sheet->point(58, 127)->Position));
    EXPECT_LT(lowerLeft.x, 0.0f);
    EXPECT_LT(lowerLeft.y, 0.0f);
    EXPECT_GT(upperRight.x, 1080.0f);
    EXPECT_GT(upperRight.y, 2340.0f);

    // A press in the middle dents the sheet.
    scene.input().setFinger(0, TouchPhase::Began, {540.0f, 1170.0f});
    scene.frame(1.0f / 60.0f);
    scene.input().setFinger(0, TouchPhase::Stationary, {540.0f, 1170.0f});
    scene.frame(1.0f / 60.0f);
    EXPECT_GT(sheet->point(29, 64)->Position.z, 0.0f);
    scene.input().setFinger(0, TouchPhase::Ended, {540.0f, 1170.0f});
    scene.frame(1.0f / 60.0f);

    ok(R"({"cmd":"click","path":"Game 3 Slime(Clone)/Canvas/KindBar/slimeButton3"})");
    EXPECT_EQ(sheet->point(29, 64)->Position, sheet->point(29, 64)->OriginalPosition);
    EXPECT_EQ(sheet->meshRenderer()->drawnMaterial().texture, sheet->minetextures[2]);
    EXPECT_EQ(analytics.events(), (std::vector<std::string>{"slime1", "slime3"}));
    EXPECT_TRUE(game.find("Canvas/KindBar/slimeButton3/Selected")->activeSelf());
    EXPECT_FALSE(game.find("Canvas/KindBar/slimeButton1/Selected")->activeSelf());
    SlimeManager::touchCheck = false;
    SlimeManager::releaseTime = 0.0f;
}

}  // namespace
}  // namespace tb::test
