// The staging pieces: a stage camera that opens its view on narrow screens
// only, and a row of picture buttons that call their method with their
// index and carry one highlight each.
#include <gtest/gtest.h>

#include <cmath>

#include "common/behaviours/camera_width_fit.h"
#include "common/staging/choice_row.h"
#include "common/staging/stage.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"

namespace tb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Half the world width the camera sees across at `distance`.
float halfWidthSeen(const Camera& camera, float distance) {
    return distance * std::tan(camera.fieldOfView * 0.5f * kPi / 180.0f) * camera.aspect();
}

TEST(StageCameraTest, NarrowScreensSeeTheWholeWidthAndWideOnesKeepTheirView) {
    struct Case {
        int width, height;
        bool opened;
    };
    for (const Case& c : {Case{1080, 1920, false}, Case{1080, 2340, true}, Case{1536, 2048, false}}) {
        Scene scene;
        scene.screen().width = c.width;
        scene.screen().height = c.height;
        SceneObject& root = scene.createObject("Game");
        StageView view;
        view.at = {0.0f, 0.0f, -20.0f};
        view.lookAt = {0.0f, 0.0f, 0.0f};
        view.fieldOfView = 40.0f;
        view.fitWidth = 8.0f;
        Camera& camera = addStageCamera(root, view);
        scene.frame(kFrame);
        EXPECT_EQ(camera.object().tag(), "MainCamera");
        EXPECT_GE(halfWidthSeen(camera, 20.0f), 4.0f - 1e-3f) << c.width << "x" << c.height;
        if (c.opened)
            EXPECT_GT(camera.fieldOfView, 40.0f) << c.width << "x" << c.height;
        else
            EXPECT_FLOAT_EQ(camera.fieldOfView, 40.0f) << c.width << "x" << c.height;
    }
}

TEST(StageCameraTest, ABadWidthOrDistanceKeepsTheSceneView) {
    Scene scene;
    CameraWidthFit& fit = scene.createObject("Camera").add<CameraWidthFit>();
    fit.minFieldOfView = 35.0f;
    fit.width = 0.0f;
    EXPECT_FLOAT_EQ(fit.fieldOfViewFor(0.5f), 35.0f);
    fit.width = 10.0f;
    fit.distance = -1.0f;
    EXPECT_FLOAT_EQ(fit.fieldOfViewFor(0.5f), 35.0f);
    fit.distance = 10.0f;
    EXPECT_FLOAT_EQ(fit.fieldOfViewFor(0.0f), 35.0f);
    EXPECT_LE(fit.fieldOfViewFor(1e-6f), 170.0f);
}

TEST(StageCameraTest, AnOrthographicCameraGrowsOnNarrowScreensOnly) {
    Scene scene;
    CameraWidthFit& fit = scene.createObject("Camera").add<CameraWidthFit>();
    fit.width = 10.0f;
    fit.minOrthographicSize = 8.0f;
    EXPECT_NEAR(fit.orthographicSizeFor(9.0f / 16.0f), 5.0f * 16.0f / 9.0f, 1e-4f);
    EXPECT_FLOAT_EQ(fit.orthographicSizeFor(3.0f / 4.0f), 8.0f);
    EXPECT_FLOAT_EQ(fit.orthographicSizeFor(0.0f), 8.0f);
}

class Picker : public Behaviour {
public:
    int picked = -1;
    static void reflect(Reflection<Picker>& r) { r.method("pick", &Picker::pick); }
    void pick(int index) { picked = index; }
};

TEST(ChoiceRowTest, ButtonIPicksItemIAndOnlyTheFirstHighlightShowsAtTheStart) {
    Scene scene;
    SceneObject& canvas = scene.createObject("Canvas");
    Picker& picker = scene.createObject("Game").add<Picker>();
    ChoiceRowLook look;
    look.count = 4;
    look.picture = [](int i) { return "picture-" + std::to_string(i); };
    ChoiceRow row = addChoiceRow(canvas, "Row", "Item", look, picker, "pick");
    ASSERT_EQ(row.row.childCount(), 4);
    ASSERT_EQ(row.highlights.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(row.row.child(i).name(), "Item " + std::to_string(i));
        EXPECT_EQ(row.highlights[static_cast<std::size_t>(i)]->activeSelf(), i == 0);
    }
    row.row.child(2).get<Button>()->click();
    EXPECT_EQ(picker.picked, 2);
}

}  // namespace
}  // namespace tb
