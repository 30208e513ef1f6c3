// The hydraulic press: holding and letting go of the button, a whole press
// (flattening, layers, the crush and the next toy), the toy order and its
// events, and a toy chosen while a finished press waits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "games/creative/hydraulic_press/hydralic_press.h"
#include "games/creative/hydraulic_press/template.h"
#include "platform/analytics_log.h"
#include "tests/support/game_scene.h"

namespace tb {
namespace {

using test::kFrame;

// Runs the press scene frame by frame and reads the state of its hydralicPress component directly.
// Calling btnPressed with 1 or 0 holds or releases the button, but the head moves only as frames
// run. A held press ends with stopFinish set and the toy removed, and after a wait the next toy
// arrives with the head back at the top. The toy index is static and so outlives a press object,
// yet the tests rely on each new scene starting at toy 0.
class HydraulicPressTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        // Set before the spawn, so that events sent while the scene starts up are recorded as
        // well.
        scene.services().analytics = &events;
        copy = &scene.spawn(hydraulicPressTemplate("Game 32 Hydraulic Press"));
        scene.frame(kFrame);
        press = hydralicPress::instance.get();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use the pointer without checking it.
        ASSERT_NE(press, nullptr);
    }
    void run(float seconds) { test::run(scene, seconds); }
    float headY() const { return press->transform().position().y; }
    int toysUnderThePress() const { return press->mainGameParent->childCount(); }
    // An empty handle counts as not shown, and only the object's own flag is read, not those of
    // its parents.
    bool shown(const Handle<SceneObject>& o) const { return o && o->activeSelf(); }
    // Holds the button until the press has finished (or `limit` seconds passed).
    void pressThrough(float limit = 6.0f) {
        // The limit keeps a press that never finishes from looping forever. The button is released
        // either way, so the caller has to check stopFinish itself.
        press->btnPressed(1);
        for (float t = 0.0f; t < limit && !press->stopFinish; t += kFrame) scene.frame(kFrame);
        press->btnPressed(0);
    }

    // Declared before the scene so that it is destroyed after it, because the scene's services
    // hold a pointer to it.
    RecordingAnalytics events;
    Scene scene;
    SceneObject* copy = nullptr;
    hydralicPress* press = nullptr;
};

TEST_F(HydraulicPressTest, TheButtonMovesTheHeadOnlyWhileHeldWithTheStartSoundOnceAndTheMachineSoundAfter) {
    EXPECT_FLOAT_EQ(headY(), hydralicPress::kTopY);
    EXPECT_EQ(toysUnderThePress(), 1);
    press->btnPressed(1);
    EXPECT_TRUE(shown(press->startSound));
    EXPECT_FALSE(shown(press->machinesound));
    run(0.6f);
    EXPECT_TRUE(shown(press->machinesound)) << "the machine sound follows the start half a second later";
    // Taken with no frame between here and the release, so the head can later be compared for
    // equality. It is simply where 0.6 seconds of pressing has brought it, not the middle of the
    // way.
    const float halfway = headY();
    EXPECT_LT(halfway, hydralicPress::kTopY);

    press->btnPressed(0);
    EXPECT_FALSE(shown(press->machinesound));
    run(0.5f);
    EXPECT_FLOAT_EQ(headY(), halfway) << "released, the head stays where it is";

    press->btnPressed(1);
    EXPECT_TRUE(shown(press->machinesound)) << "a later press sounds the machine at once";
    EXPECT_TRUE(shown(press->startSound));
    run(0.2f);
    EXPECT_LT(headY(), halfway);
}

TEST_F(HydraulicPressTest, APressFlattensTheToySpreadsTheLayersCrushesItAndBringsTheNextToy) {
    SceneObject* toy = press->generatedToy.get();
    ASSERT_NE(toy, nullptr);
    press->btnPressed(1);
    float lowestScale = 1.0f;
    bool layersSpread = false;
    while (!press->stopFinish && scene.clock().time() < 10.0) {
        scene.frame(kFrame);
        // Fetched afresh in each frame because the toy is removed when it is crushed, and a
        // pointer kept from before the loop would then dangle. Only z shrinks; x has to stay at 1.
        if (SceneObject* t = press->generatedToy.get()) {
            const float z = t->transform().localScale().z;
            EXPECT_LE(z, lowestScale + 1e-6f) << "a toy never grows back";
            lowestScale = std::min(lowestScale, z);
            EXPECT_FLOAT_EQ(t->transform().localScale().x, 1.0f);
        }
        // The weights are sampled in every frame of the press, and one layer above zero at any
        // moment is enough. After the press they return to zero, so a check at the end would miss
        // the spreading.
        for (const auto& layer : press->allLayers)
            layersSpread = layersSpread || layer->get<MeshRenderer>()->getBlendShapeWeight(0) > 0.0f;
    }
    ASSERT_TRUE(press->stopFinish);
    EXPECT_LE(headY(), hydralicPress::kFinishY);
    EXPECT_LT(lowestScale, 0.5f) << "the toy was flattened under the head";
    EXPECT_GT(lowestScale, 0.0f) << "but never to nothing or inside out";
    EXPECT_TRUE(layersSpread);
    EXPECT_TRUE(shown(press->endsound));
    scene.frame(kFrame);
    EXPECT_EQ(toysUnderThePress(), 0) << "the crushed toy is gone";

    // The layers are flat again well before the next toy is checked for. No btnPressed(0) comes in
    // this test, so the head's return and the cleared stopFinish do not depend on letting go.
    run(0.55f);
    for (const auto& layer : press->allLayers) EXPECT_FLOAT_EQ(layer->get<MeshRenderer>()->getBlendShapeWeight(0), 0.0f);
    run(1.0f);
    EXPECT_EQ(hydralicPress::toyGeneratednumber, 1);
    EXPECT_EQ(toysUnderThePress(), 1);
    EXPECT_EQ(press->generatedToy->name(), "Car(Clone)");
    EXPECT_FLOAT_EQ(headY(), hydralicPress::kTopY);
    EXPECT_FALSE(press->stopFinish);
    EXPECT_EQ(events.events().back(), "ghydralicpress_btn_car");
    EXPECT_TRUE(shown(press->selected[1]));
    EXPECT_FALSE(shown(press->selected[0]));
}

TEST_F(HydraulicPressTest, ToysComeInOrderFromTheButtonsAndAfterTheLastComesTheFirst) {
    struct Case {
        int index;
        const char* event;
        const char* toy;
    };
    for (const Case& c : {Case{4, "ghydralicpress_btn_trackter", "Tractor(Clone)"},
                          Case{6, "ghydralicpress_btn_babyping", "Penguin(Clone)"},
                          Case{8, "ghydralicpress_btn_tortoise", "Tortoise(Clone)"}}) {
        press->toysbutton(c.index);
        scene.frame(kFrame);
        EXPECT_EQ(events.events().back(), c.event);
        EXPECT_EQ(toysUnderThePress(), 1) << c.index;
        EXPECT_EQ(press->generatedToy->name(), c.toy);
        EXPECT_TRUE(shown(press->selected[static_cast<std::size_t>(c.index)]));
    }
    // Restarting moves on to the next toy instead of repeating the current one. The loop above
    // left index 8, the last, so this wraps to 0.
    press->restartgame();
    scene.frame(kFrame);
    EXPECT_EQ(hydralicPress::toyGeneratednumber, 0);
    EXPECT_EQ(events.events().back(), "ghydralicpress_btn_elephant");
    // Valid indexes run from 0 to 8. These two lie just outside either end and must leave the
    // current toy alone.
    press->toysbutton(9);
    press->toysbutton(-1);
    EXPECT_EQ(hydralicPress::toyGeneratednumber, 0) << "no such button";
}

TEST_F(HydraulicPressTest, AToyChosenWhileAFinishedPressWaitsIsTheOneToyThatStays) {
    pressThrough();
    ASSERT_TRUE(press->stopFinish);
    // Long enough to be inside the wait after the crush, but before the next toy is due.
    run(0.3f);
    press->toysbutton(3);
    // Runs past the moment when the next toy would have come. The choice has to replace that
    // pending step: otherwise the index would move on from 3, or a second toy would stand under
    // the head.
    run(2.0f);
    EXPECT_EQ(toysUnderThePress(), 1);
    EXPECT_EQ(hydralicPress::toyGeneratednumber, 3);
    EXPECT_EQ(press->generatedToy->name(), "Chick(Clone)");
    EXPECT_FLOAT_EQ(headY(), hydralicPress::kTopY);
}

}  // namespace
}  // namespace tb
