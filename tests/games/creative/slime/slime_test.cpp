// The slime sheet under fingers: building the grid, pushing, springing back,
// the release timer, the interface guard and the kind buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_build.h"
#include "games/creative/slime/screen_manager.h"
#include "games/creative/slime/slime_button.h"
#include "games/creative/slime/slime_manager.h"
#include "platform/analytics_log.h"
#include "tests/support/game_scene.h"

namespace tb::test {
namespace {


bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A square screen under an orthographic camera seeing y from -4 to 4; a
// 24 x 24 sheet 0.25 apart (6 units across) and its controller, added in
// that order so the sheet builds first.
class SlimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        SlimeManager::touchCheck = false;
        SlimeManager::releaseTime = 0.0f;
        scene.screen().width = 1000;
        scene.screen().height = 1000;
        scene.services().analytics = &analytics;
        SceneObject& cameraObject = scene.createObject("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0, 0, -10});
        camera = &cameraObject.add<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 4.0f;

        SceneObject& sheetObject = scene.createObject("Sheet");
        sheetObject.add<MeshRenderer>();
        sheet = &sheetObject.add<ScreenManager>();
        sheet->screenRenderMode = ScreenMode::Plane;
        sheet->screenHeight = 24;
        sheet->screenScaling = 0.25f;
        for (const char* t : {"white", "checker", "noise"}) sheet->minetextures.push_back(assets().texture(t));
        sheet->minemat = assets().material("unlit");

        SceneObject& controllerObject = scene.createObject("Controller");
        sound = &controllerObject.add<AudioSource>(assets().sound("squelch"));
        controller = &controllerObject.add<SlimeManager>();
        controller->slimeScreenInstance = *sheet;
        controller->slimeSource = *sound;
        scene.frame(kFrame);
    }
    void TearDown() override {
        SlimeManager::touchCheck = false;
        SlimeManager::releaseTime = 0.0f;
    }

    // The sheet lies in the plane z = 0.
    Vec2 screen(Vec2 world) const { return screenOf(scene, {world.x, world.y, 0.0f}); }
    void finger(int id, TouchPhase phase, Vec2 world) { scene.input().setFinger(id, phase, screen(world)); }
    const screenPoints& at(int c, int r) const { return *sheet->point(c, r); }
    // The largest distance of any point from its rest position.
    float largestDisplacement() const {
        float most = 0.0f;
        for (int c = 0; c < sheet->gridColumns(); ++c)
            for (int r = 0; r < sheet->gridRows(); ++r)
                most = std::max(most, length(at(c, r).Position - at(c, r).OriginalPosition));
        return most;
    }
    bool allFinite() const {
        for (int c = 0; c < sheet->gridColumns(); ++c)
            for (int r = 0; r < sheet->gridRows(); ++r) {
                const screenPoints& p = at(c, r);
                const Color k = p.TargetColor;
                if (!finite(p.Position) || !finite(p.Velocity) || !std::isfinite(k.r + k.g + k.b + k.a)) return false;
            }
        return true;
    }

    RecordingAnalytics analytics;
    Scene scene;
    Camera* camera = nullptr;
    ScreenManager* sheet = nullptr;
    SlimeManager* controller = nullptr;
    AudioSource* sound = nullptr;
};

TEST_F(SlimeTest, SheetStartsAsAWhiteMeshAtRest) {
    EXPECT_EQ(ScreenManager::instance.get(), sheet);
    EXPECT_EQ(sheet->gridColumns(), 24);  // 24 rows x the square screen's aspect
    EXPECT_EQ(sheet->gridRows(), 24);
    const Mesh& mesh = *sheet->mesh();
    EXPECT_EQ(mesh.name, "Sheet Mesh");
    EXPECT_TRUE(mesh.dynamic);
    EXPECT_EQ(sheet->meshRenderer()->mesh, sheet->mesh());
    ASSERT_EQ(mesh.vertices.size(), 24u * 24u);
    EXPECT_EQ(mesh.indices.size(), 23u * 23u * 6u);
    EXPECT_TRUE(mesh.valid());
    // Vertex c x rows + r is point (c, r), with its texture coordinate.
    EXPECT_EQ(mesh.vertices[5 * 24 + 7], at(5, 7).Position);
    EXPECT_FLOAT_EQ(mesh.uv[23 * 24 + 23].x, 1.0f);
    EXPECT_FLOAT_EQ(mesh.uv[5 * 24 + 7].y, 7.0f / 23.0f);
    EXPECT_EQ(at(0, 0).Position, (Vec3{-3.0f, -3.0f, 0.0f}));
    // The controller's start: white, damping 0.05, kind 0's texture.
    EXPECT_EQ(at(10, 10).Color, Color::white());
    EXPECT_FLOAT_EQ(at(10, 10).DefaultDamping, 0.05f);
    EXPECT_EQ(sheet->meshRenderer()->drawnMaterial().texture, sheet->minetextures[0]);
    EXPECT_FLOAT_EQ(controller->pressTime, 10.0f);
    EXPECT_EQ(analytics.events(), std::vector<std::string>{"slime1"});
    // Border points are clamped, interior points in every third line anchored.
    EXPECT_TRUE(at(0, 5).Clamped);
    EXPECT_FALSE(at(1, 5).Clamped);
    EXPECT_TRUE(at(3, 5).m_GridSpring[2].IsValid());
    EXPECT_FALSE(at(4, 5).m_GridSpring[2].IsValid());
    EXPECT_FLOAT_EQ(at(4, 5).m_GridSpring[0].RestDistance, 0.25f);  // built with the sheet's own factor 1
}

TEST_F(SlimeTest, GridIsNeverNarrowerThanTwoPoints) {
    // One row, or a screen so tall that the width rounds to one column, would
    // leave the texture coordinates undefined.
    struct Case { int rows, width, height, columns, builtRows; };
    for (const Case c : {Case{1, 1000, 1000, 2, 2}, Case{3, 100, 2000, 2, 3}}) {
        scene.screen().width = c.width;
        scene.screen().height = c.height;
        sheet->screenHeight = c.rows;
        scene.frame(kFrame);
        EXPECT_EQ(sheet->gridColumns(), c.columns) << c.rows;
        EXPECT_EQ(sheet->gridRows(), c.builtRows) << c.rows;
        for (const Vec2& uv : sheet->mesh()->uv) EXPECT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
    }
}

TEST_F(SlimeTest, HeldFingerPushesIntoTheSheetAndStaysStable) {
    finger(0, TouchPhase::Began, {0.0f, 0.0f});
    scene.frame(kFrame);
    EXPECT_TRUE(SlimeManager::touchCheck);
    EXPECT_TRUE(sound->isPlaying());
    finger(0, TouchPhase::Stationary, {0.0f, 0.0f});
    scene.frame(kFrame);  // the sheet steps the push of the frame before
    // Point (12, 12) sits right under the finger: pushed in depth only.
    EXPECT_GT(at(12, 12).Position.z, 0.0f);
    EXPECT_EQ(at(12, 12).Position.x, 0.0f);
    EXPECT_EQ(at(12, 12).Position.y, 0.0f);
    // Beyond the reach (sqrt 0.5 of a unit) nothing moved yet.
    EXPECT_EQ(at(12, 16).Position.z, 0.0f);

    // However long it is held, nothing diverges and colours stay in range.
    for (int i = 0; i < 600; ++i) {
        finger(0, TouchPhase::Stationary, {0.0f, 0.0f});
        scene.frame(kFrame);
    }
    ASSERT_TRUE(allFinite());
    EXPECT_GT(at(12, 12).Position.z, 1.0f);
    EXPECT_LT(at(12, 12).Position.z, 4.0f);
    for (float channel : {at(12, 12).TargetColor.r, at(12, 12).TargetColor.g, at(12, 12).TargetColor.b})
        EXPECT_TRUE(channel >= 0.0f && channel <= 1.0f) << channel;
    EXPECT_EQ(at(0, 12).Position, at(0, 12).OriginalPosition);
}

TEST_F(SlimeTest, ColourPullReachesTheColourWithoutOvershooting) {
    controller->startingColor = {0.0f, 0.0f, 0.0f, 0.0f};
    finger(0, TouchPhase::Began, {0.0f, -0.15f});
    scene.frame(kFrame);
    // Near the finger 7w is above 1: the step lands exactly on the colour.
    EXPECT_FLOAT_EQ(at(12, 12).TargetColor.r, 0.0f);
    EXPECT_FLOAT_EQ(at(12, 12).TargetColor.a, 1.0f);  // alpha is left alone
    // Further out a weaker pull moves only part of the way.
    const float partway = at(12, 14).TargetColor.r;
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 1.0f);
}

TEST_F(SlimeTest, DragMovesPointsAlongAndTheySpringBackAfterRelease) {
    finger(0, TouchPhase::Began, {0.0f, 0.0f});
    scene.frame(kFrame);
    for (int i = 1; i <= 20; ++i) {
        finger(0, TouchPhase::Moved, {0.05f * static_cast<float>(i), 0.0f});
        scene.frame(kFrame);
    }
    EXPECT_GT(at(13, 12).Position.x - at(13, 12).OriginalPosition.x, 0.1f);  // dragged to the right
    const float dragged = largestDisplacement();
    finger(0, TouchPhase::Ended, {1.0f, 0.0f});
    scene.frame(kFrame);
    EXPECT_FALSE(SlimeManager::touchCheck);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_NEAR(SlimeManager::releaseTime, 10.0f - 0.02f, 1e-4f);

    // The timer counts physics step lengths (0.02 s) once per frame: ten
    // seconds of it last 500 frames.
    run(scene, 8.0f);
    EXPECT_GT(SlimeManager::releaseTime, 0.0f);
    EXPECT_LT(largestDisplacement(), dragged * 0.25f);
    ASSERT_TRUE(allFinite());

    // Then the springs stop and the shape stays.
    run(scene, 0.5f);
    EXPECT_LE(SlimeManager::releaseTime, 0.0f);
    run(scene, 0.5f);
    const Vec3 settled = at(13, 12).Position;
    run(scene, 1.0f);
    EXPECT_EQ(at(13, 12).Position, settled);
}

TEST_F(SlimeTest, SeveralFingersPushAtOnceAndKeepTheirOwnHistory) {
    const Vec2 a{-1.5f, -1.5f}, b{1.5f, -1.5f}, c{0.0f, 1.5f};
    finger(0, TouchPhase::Began, a);
    finger(1, TouchPhase::Began, b);
    finger(2, TouchPhase::Began, c);
    scene.frame(kFrame);
    finger(0, TouchPhase::Stationary, a);
    finger(1, TouchPhase::Stationary, b);
    finger(2, TouchPhase::Stationary, c);
    scene.frame(kFrame);
    // Points (6, 6), (18, 6) and (12, 18) lie under the three fingers.
    for (const screenPoints* p : {&at(6, 6), &at(18, 6), &at(12, 18)}) EXPECT_GT(p->Position.z, 0.0f);
    EXPECT_EQ(controller->previousPositions.size(), 3u);

    // The middle finger lifts; the third, still held, must not jump to where
    // the lifted one was.
    finger(0, TouchPhase::Stationary, a);
    finger(1, TouchPhase::Ended, b);
    finger(2, TouchPhase::Stationary, c);
    scene.frame(kFrame);
    finger(0, TouchPhase::Stationary, a);
    finger(2, TouchPhase::Stationary, c);
    scene.frame(kFrame);
    EXPECT_EQ(controller->previousPositions.size(), 2u);
    const screenPoints& underThird = at(12, 18);
    EXPECT_NEAR(underThird.Position.x, underThird.OriginalPosition.x, 0.01f);
    EXPECT_NEAR(underThird.Position.y, underThird.OriginalPosition.y, 0.01f);

    // A new finger taking the lifted one's id starts without motion.
    finger(0, TouchPhase::Stationary, a);
    finger(2, TouchPhase::Stationary, c);
    finger(1, TouchPhase::Began, {1.5f, 1.5f});
    scene.frame(kFrame);
    finger(0, TouchPhase::Stationary, a);
    finger(2, TouchPhase::Stationary, c);
    finger(1, TouchPhase::Stationary, {1.5f, 1.5f});
    scene.frame(kFrame);
    EXPECT_NEAR(at(18, 18).Position.x, at(18, 18).OriginalPosition.x, 0.01f);
    EXPECT_GT(at(18, 18).Position.z, 0.0f);
}

TEST_F(SlimeTest, OnePassOfAllFingersPushesAsOnePassPerFinger) {
    // A twin sheet, both reset white and deformed alike, so they start equal.
    SceneObject& twinObject = scene.createObject("Twin");
    twinObject.add<MeshRenderer>();
    ScreenManager& twin = twinObject.add<ScreenManager>();
    twin.screenRenderMode = ScreenMode::Plane;
    twin.screenHeight = 24;
    twin.screenScaling = 0.25f;
    twin.speedDamping = sheet->speedDamping;
    scene.frame(kFrame);
    SlimeManager::touchCheck = true;  // springs on for the steps below
    for (ScreenManager* s : {sheet, &twin}) {
        s->Reset(Color::white());
        for (int i = 0; i < 30; ++i) {
            s->AddScreenForce(true, {0.3f, 0.2f, 0.0f}, {0.2f, 0.1f, 0.0f}, -1.0f, 0.5f, Color::black());
            s->UpdateScreen();
        }
    }
    // Overlapping fingers, moving and held, one off the sheet.
    const std::vector<ScreenForce> fingers = {{{0.0f, 0.0f, 0.0f}, {-0.1f, 0.05f, 0.0f}},
                                              {{0.4f, 0.3f, 0.0f}, {0.4f, 0.3f, 0.0f}},
                                              {{0.5f, -0.2f, 0.0f}, {0.6f, -0.4f, 0.0f}},
                                              {{9.0f, 9.0f, 0.0f}, {8.0f, 9.0f, 0.0f}}};
    const Color pull{0.2f, 0.6f, 0.9f, 1.0f};
    for (const ScreenForce& f : fingers) sheet->AddScreenForce(true, f.cur, f.prev, -1.0f, 0.5f, pull);
    twin.AddScreenForces(true, fingers, -1.0f, 0.5f, pull);
    sheet->UpdateScreen();
    twin.UpdateScreen();

    int pushed = 0;
    for (int c = 0; c < 24; ++c)
        for (int r = 0; r < 24; ++r) {
            const screenPoints& a = at(c, r);
            const screenPoints& b = *twin.point(c, r);
            ASSERT_EQ(a.Position, b.Position) << c << "," << r;
            ASSERT_EQ(a.Velocity, b.Velocity) << c << "," << r;
            ASSERT_EQ(a.TargetColor, b.TargetColor) << c << "," << r;
            ASSERT_EQ(a.LastForceTime, b.LastForceTime) << c << "," << r;
            pushed += a.Position != a.OriginalPosition;
        }
    EXPECT_GT(pushed, 40);
}

TEST_F(SlimeTest, NormalsFollowTheSheetWhereverItMoved) {
    // The sheet's normals against the whole-mesh pass over its own vertices.
    const auto normalsMatch = [this] {
        Mesh whole;
        whole.vertices = sheet->mesh()->vertices;
        whole.indices = sheet->mesh()->indices;
        whole.recalculateNormals();
        const std::vector<Vec3>& kept = sheet->mesh()->normals;
        if (kept.size() != whole.normals.size()) return false;
        for (std::size_t k = 0; k < kept.size(); ++k)
            if (length(kept[k] - whole.normals[k]) > 1e-5f) return false;
        return true;
    };
    sheet->normalCalculation = true;
    // A drag dents one part of the sheet while the rest keeps still; then
    // moves with the normals off, and the first frame with them on again.
    finger(0, TouchPhase::Began, {-1.0f, -1.0f});
    scene.frame(kFrame);
    for (int i = 1; i <= 30; ++i) {
        if (i == 15) sheet->normalCalculation = false;
        if (i == 25) sheet->normalCalculation = true;
        finger(0, TouchPhase::Moved, {-1.0f + 0.05f * static_cast<float>(i), -1.0f + 0.03f * static_cast<float>(i)});
        scene.frame(kFrame);
        if (sheet->normalCalculation) {
            EXPECT_TRUE(normalsMatch()) << "frame " << i;
        }
    }
    EXPECT_NE(sheet->mesh()->normals[14 * 24 + 12], sheet->mesh()->normals[20 * 24 + 20]);  // dented, not flat
}

TEST_F(SlimeTest, PressOnTheInterfaceLeavesTheSlimeAlone) {
    SceneObject& canvasObject = scene.createObject("Canvas");
    canvasObject.add<Canvas>();
    SceneObject& panel = canvasObject.addChild("Panel");
    ui::place(panel, {0, 0}, {1, 0.5f});
    panel.add<Image>();
    scene.frame(kFrame);

    finger(0, TouchPhase::Began, {0.0f, -2.0f});
    scene.frame(kFrame);
    for (int i = 1; i <= 10; ++i) {
        finger(0, TouchPhase::Moved, {0.1f * static_cast<float>(i), -2.0f});
        scene.frame(kFrame);
    }
    EXPECT_FALSE(controller->slimeActiveCheck);
    EXPECT_FALSE(SlimeManager::touchCheck);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(largestDisplacement(), 0.0f);
}

TEST_F(SlimeTest, KindButtonResetsTheSheetAndSwitchesLook) {
    // Deform the sheet first.
    finger(0, TouchPhase::Began, {0.0f, 0.0f});
    run(scene, 0.2f);
    ASSERT_GT(largestDisplacement(), 0.0f);
    const float restBefore = at(4, 5).m_GridSpring[0].RestDistance;

    SceneObject& buttonObject = scene.createObject("Kind 3");
    slimeButton& button = buttonObject.add<slimeButton>();
    button.Slimemanagerref = *controller;
    button.number = 2;
    button.jellyInfoInstance = {0.8f, 0.3f, 4.0f, "#3366CC", 0};
    button.ButtonFunction();

    EXPECT_EQ(largestDisplacement(), 0.0f);
    const Color blue = *fromHex("#3366CC");
    EXPECT_EQ(at(10, 10).Color, blue);
    EXPECT_EQ(at(10, 10).InitialColor, blue);
    EXPECT_FLOAT_EQ(at(10, 10).DefaultDamping, 0.3f);
    EXPECT_EQ(controller->startingColor, blue);
    EXPECT_FLOAT_EQ(controller->pressTime, 4.0f);
    EXPECT_FLOAT_EQ(sheet->ScalerQuatityforDistance, 0.8f);
    EXPECT_FLOAT_EQ(at(4, 5).m_GridSpring[0].RestDistance, restBefore);  // until the grid is rebuilt
    EXPECT_EQ(sheet->meshRenderer()->drawnMaterial().shading, Shading::Unlit);  // minemat, not the default
    EXPECT_EQ(sheet->meshRenderer()->drawnMaterial().texture, sheet->minetextures[2]);
    EXPECT_EQ(analytics.events().back(), "slime3");

    // A colour that does not parse gives white with no alpha.
    button.jellyInfoInstance.startColor = "blue";
    button.ButtonFunction();
    EXPECT_EQ(at(10, 10).Color, (Color{1.0f, 1.0f, 1.0f, 0.0f}));
}

}  // namespace
}  // namespace tb::test
