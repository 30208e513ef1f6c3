// The shark toy: a tapped tooth goes down once, only the first finger's
// first frame counts, the hidden number of presses bites, the next animal
// follows, two bites before a spawn keep the animal in range, and the
// animal buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "games/creative/shark_toy/shark_toy_manager.h"
#include "games/creative/shark_toy/template.h"
#include "platform/analytics_log.h"
#include "tests/support/game_scene.h"

namespace tb {
namespace {

using test::kFrame;

class SharkToyTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        scene.services().analytics = &events;
        scene.spawn(sharkToyTemplate("Game 33 Shark Toy"));
        scene.frame(kFrame);
        toy = SharkToyManager::instance.get();
        ASSERT_NE(toy, nullptr);
        run(1.2f);  // the mouth opens
    }
    void run(float seconds) { test::run(scene, seconds); }
    SceneObject& tooth(int i) const {
        return toy->mainToy->child(0).find("Teeth")->child(i);
    }
    // The middle of a tooth's cap.
    Vec2 screenOf(const SceneObject& o) const { return test::screenOf(scene, o.transform().position() + Vec3{0, 0.3f, 0}); }
    void tap(const SceneObject& o) { test::tap(scene, screenOf(o)); }
    bool pictureShown() const { return toy->img->activeSelf(); }

    RecordingAnalytics events;
    Scene scene;
    SharkToyManager* toy = nullptr;
};

TEST_F(SharkToyTest, ATappedToothGoesDownOnceAndOnlyAFirstFingersFirstFrameCounts) {
    toy->target = 100;
    SceneObject& first = tooth(0);
    tap(first);
    EXPECT_EQ(toy->counter, 1);
    EXPECT_EQ(first.tag(), "noname");
    EXPECT_TRUE(first.get<Animator>()->enabled()) << "the tooth's press plays";
    tap(first);
    EXPECT_EQ(toy->counter, 1) << "a pressed tooth never counts again";

    // Holding and sliding onto other teeth presses nothing more.
    scene.input().setFinger(0, TouchPhase::Began, screenOf(tooth(1)));
    scene.frame(kFrame);
    scene.input().setFinger(0, TouchPhase::Moved, screenOf(tooth(2)));
    scene.frame(kFrame);
    scene.input().setFinger(0, TouchPhase::Stationary, screenOf(tooth(2)));
    scene.frame(kFrame);
    EXPECT_EQ(toy->counter, 2);
    // A second finger beside the held one is ignored.
    scene.input().setFinger(1, TouchPhase::Began, screenOf(tooth(3)));
    scene.frame(kFrame);
    EXPECT_EQ(toy->counter, 2);
    EXPECT_EQ(tooth(3).tag(), "teeth");
}

TEST_F(SharkToyTest, TheTargetPressBitesCountsTheBiteAndBringsTheNextAnimal) {
    toy->target = 6;
    for (int i = 0; i < 6; ++i) tap(tooth(i));
    EXPECT_EQ(toy->counter, 0) << "reset at the bite, even with teeth left";
    EXPECT_TRUE(pictureShown());
    run(0.55f);
    EXPECT_EQ(toy->com_count, 1);
    EXPECT_EQ(toy->completeCounter->text, "1");
    Animator* jaw = toy->mainToy->child(1).get<Animator>();
    EXPECT_TRUE(jaw->getBool("close"));
    EXPECT_FALSE(jaw->getBool("open"));

    run(2.5f);
    EXPECT_EQ(toy->toy, 1);
    EXPECT_EQ(toy->mainToy->name(), "Dog(Clone)");
    EXPECT_EQ(events.events().back(), "gsharktoy_btn_dog");
    EXPECT_TRUE(toy->selected[1]->activeSelf());
    EXPECT_GE(toy->target, 6);
    EXPECT_LE(toy->target, 12);
    run(0.6f);
    EXPECT_FALSE(pictureShown());
}

TEST_F(SharkToyTest, TwoBitesBeforeTheNextSpawnKeepTheAnimalInRange) {
    toy->toy = 2;
    toy->complete();
    toy->complete();  // the toy index reaches 4 before anything spawns
    run(2.6f);
    ASSERT_NE(toy->mainToy.get(), nullptr);
    EXPECT_GE(toy->toy, 0);
    EXPECT_LT(toy->toy, SharkToyManager::kAnimalCount);
    EXPECT_EQ(toy->com_count, 2);
    EXPECT_EQ(toy->mainToy->name(), "Dog(Clone)");
}

TEST_F(SharkToyTest, AnAnimalButtonShowsThePictureClosesTheJawAndOpensTheChosenAnimal) {
    toy->counter = 8;  // teeth pressed on the crocodile, more than the fish will need
    toy->Sharktoybutton(2);
    EXPECT_EQ(toy->counter, 0) << "the old animal's presses do not bite the new one";
    EXPECT_TRUE(pictureShown());
    EXPECT_TRUE(toy->mainToy->child(1).get<Animator>()->getBool("close"));
    EXPECT_GE(toy->target, 4);
    EXPECT_LE(toy->target, 8);
    run(2.05f);
    EXPECT_EQ(toy->mainToy->name(), "Fish(Clone)");
    EXPECT_EQ(toy->com_count, 0) << "a change of animal is no bite";
    run(1.05f);
    EXPECT_FALSE(pictureShown());
    EXPECT_TRUE(toy->mainToy->child(1).get<Animator>()->getBool("open"));
    toy->Sharktoybutton(3);
    EXPECT_EQ(toy->toy, 2) << "no such button";
}

}  // namespace
}  // namespace tb
