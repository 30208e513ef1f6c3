// The slime template as the hub spawns it, driven through the driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "games/creative/slime/screen_manager.h"
#include "games/creative/slime/slime_manager.h"
#include "games/creative/slime/template.h"
#include "platform/analytics_log.h"
#include "tests/support/scene_driver.h"

namespace tb::test {
namespace {

// Spawns the full slime template and checks it twice: once with driver commands and a single
// press, against the grid, the camera and the kind buttons, and once with ten fingers at a time,
// measuring how far the points stray from rest. Touches take effect only when a frame runs, so
// each change of phase is followed by one. The touch flag and the release timer are static and
// outlive a scene, so both tests clear them before spawning and again at the end.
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
    // Hands back the driver's reply, so a value that was asked for can be compared in place.
    const auto ok = [&driver](std::string_view line) { return driver.ok(line); };
    ok(R"({"cmd":"step","frames":2})");

    ScreenManager* sheet = ScreenManager::instance.get();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(&sheet->object(), game.find("slimeScreenInstance"));
    EXPECT_NE(Camera::main(scene), nullptr);
    // 128 rows on a 1080 x 2340 phone: 59 columns, built white and slightly taut.
    EXPECT_EQ(ok(R"({"cmd":"get","component":"ScreenManager","field":"gridColumns"})")["value"], 59);
    // The columns follow from the rows and the screen's aspect: 128 x 1080 / 2340 is 59.08, which
    // gives 59.
    EXPECT_EQ(sheet->gridRows(), 128);
    EXPECT_EQ(sheet->point(30, 60)->Color, Color::white());
    EXPECT_NEAR(sheet->point(30, 60)->m_GridSpring[0].RestDistance, 0.095f, 1e-5f);
    // The sheet's clamped border lies just past every edge of the view.
    const Camera& camera = *Camera::main(scene);
    const Transform& placed = sheet->object().transform();
    // Point positions are local to the sheet, so they go through its transform to world space
    // before the camera projects them to pixels.
    const Vec3 lowerLeft = camera.worldToScreenPoint(placed.transformPoint(sheet->point(0, 0)->Position));
    const Vec3 upperRight = camera.worldToScreenPoint(placed.transformPoint(sheet->point(58, 127)->Position));
    EXPECT_LT(lowerLeft.x, 0.0f);
    EXPECT_LT(lowerLeft.y, 0.0f);
    EXPECT_GT(upperRight.x, 1080.0f);
    EXPECT_GT(upperRight.y, 2340.0f);

    // A press in the middle dents the sheet.
    scene.input().setFinger(0, TouchPhase::Began, {540.0f, 1170.0f});
    scene.frame(1.0f / 60.0f);
    // The push of one frame moves the points in the next, so the finger is held for a second frame
    // before the depth is read.
    scene.input().setFinger(0, TouchPhase::Stationary, {540.0f, 1170.0f});
    scene.frame(1.0f / 60.0f);
    // Column 29 is the middle of 0 to 58, and row 64 is one of the two middle rows of 0 to 127.
    EXPECT_GT(sheet->point(29, 64)->Position.z, 0.0f);
    scene.input().setFinger(0, TouchPhase::Ended, {540.0f, 1170.0f});
    scene.frame(1.0f / 60.0f);

    ok(R"({"cmd":"click","path":"Game 3 Slime(Clone)/Canvas/KindBar/slimeButton3"})");
    // The comparison is exact: the kind button puts the dented point back at once, without waiting
    // for the springs.
    EXPECT_EQ(sheet->point(29, 64)->Position, sheet->point(29, 64)->OriginalPosition);
    // Buttons and events count from 1 but textures from 0, so button 3 selects index 2 and logs
    // slime3.
    EXPECT_EQ(sheet->meshRenderer()->drawnMaterial().texture, sheet->minetextures[2]);
    EXPECT_EQ(analytics.events(), (std::vector<std::string>{"slime1", "slime3"}));
    EXPECT_TRUE(game.find("Canvas/KindBar/slimeButton3/Selected")->activeSelf());
    EXPECT_FALSE(game.find("Canvas/KindBar/slimeButton1/Selected")->activeSelf());
    SlimeManager::touchCheck = false;
    SlimeManager::releaseTime = 0.0f;
}

TEST(SlimeTemplateTest, TenFingersDraggingTogetherLeaveTheSheetWhole) {
    // Two hands of five fingers close together press in, drag down and to
    // the right, and lift. The sheet must stretch and spring back, not
    // ripple into spikes that fly apart.
    SlimeManager::touchCheck = false;
    SlimeManager::releaseTime = 0.0f;
    Scene scene;
    scene.screen().width = 1080;
    scene.screen().height = 1920;
    scene.spawn(slimeTemplate("Game 3 Slime"));
    scene.frame(1.0f / 60.0f);
    const ScreenManager& sheet = *ScreenManager::instance.get();
    // Each hand spreads 172 pixels to either side of its centre, so the first covers x from 128 to
    // 472 and the second from 608 to 952. Every second finger sits 40 pixels higher.
    std::vector<Vec2> fingers;
    for (float hand : {300.0f, 780.0f})
        for (int f = 0; f < 5; ++f)
            fingers.push_back({hand + 86.0f * static_cast<float>(f - 2), 1100.0f + 40.0f * static_cast<float>(f % 2)});
    // All ten fingers are set before the single frame, so the sheet meets them together.
    const auto place = [&](TouchPhase phase, Vec2 by) {
        for (std::size_t f = 0; f < fingers.size(); ++f)
            scene.input().setFinger(static_cast<int>(f), phase, fingers[f] + by);
        scene.frame(1.0f / 60.0f);
    };
    place(TouchPhase::Began, {});
    for (int i = 0; i < 40; ++i) place(TouchPhase::Stationary, {});
    for (int i = 1; i <= 20; ++i) place(TouchPhase::Moved, {6.0f * static_cast<float>(i), -8.0f * static_cast<float>(i)});
    // The offsets count from the starting places, not from the last step, so this is where the
    // twentieth move ended: 20 x 6 = 120 to the right and 20 x 8 = 160 down.
    place(TouchPhase::Ended, {120.0f, -160.0f});

    const auto farthest = [&sheet] {
        float most = 0.0f;
        for (int c = 0; c < sheet.gridColumns(); ++c)
            for (int r = 0; r < sheet.gridRows(); ++r) {
                const screenPoints& p = *sheet.point(c, r);
                const float away = length(p.Position - p.OriginalPosition);
                // A NaN has to leave here, because std::max would keep the old value and hide it.
                // Returned as it is, it fails the comparisons below.
                if (!std::isfinite(away)) return away;
                most = std::max(most, away);
            }
        return most;
    };
    const float released = farthest();
    EXPECT_LT(released, 4.0f);
    // Three seconds of frames without a finger. The sheet need not be flat again by then, only
    // nearer to rest than at the release.
    for (int i = 0; i < 180; ++i) scene.frame(1.0f / 60.0f);
    const float later = farthest();
    EXPECT_TRUE(std::isfinite(later));
    EXPECT_LT(later, released);
    SlimeManager::touchCheck = false;
    SlimeManager::releaseTime = 0.0f;
}

}  // namespace
}  // namespace tb::test
