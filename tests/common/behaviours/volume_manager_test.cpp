// The in-game volume switch and the global volume it holds.
#include <gtest/gtest.h>

#include "common/behaviours/volume_manager.h"
#include "engine/core/scene.h"

namespace tb::test {
namespace {

// A volume button whose first child is the muted mark (a second child must
// never be touched).
class Volume : public ::testing::Test {
protected:
    Scene scene;
    SceneObject* button = nullptr;
    VolumeManager* volume = nullptr;

    void startAt(float globalVolume) {
        scene.environment().volume = globalVolume;
        button = &scene.createObject("SoundButton");
        button->addChild("Muted").setActive(globalVolume != 0.0f);  // the wrong way round
        button->addChild("Label");
        volume = &button->add<VolumeManager>();
        scene.frame(1.0f / 60.0f);
    }
    bool mutedMarkShown() const { return button->child(0).activeSelf(); }
};

TEST_F(Volume, StartingMutedShowsTheMarkAndTheFirstPressUnmutes) {
    startAt(0.0f);
    EXPECT_EQ(volume->v, 0.0f);
    EXPECT_TRUE(mutedMarkShown());
    volume->btnSound();
    EXPECT_EQ(volume->v, 1.0f);
    EXPECT_FALSE(mutedMarkShown());
    scene.frame(1.0f / 60.0f);
    EXPECT_EQ(scene.environment().volume, 1.0f);
    EXPECT_TRUE(button->child(1).activeSelf());
}

TEST_F(Volume, PressesAlternateAndTheVolumeIsHeldEveryFrameAndKeptAfterwards) {
    startAt(1.0f);
    EXPECT_FALSE(mutedMarkShown());
    volume->btnSound();
    EXPECT_TRUE(mutedMarkShown());
    scene.frame(1.0f / 60.0f);
    EXPECT_EQ(scene.environment().volume, 0.0f);

    scene.environment().volume = 0.6f;  // someone else turns it up
    scene.frame(1.0f / 60.0f);
    EXPECT_EQ(scene.environment().volume, 0.0f);

    scene.destroy(*button);
    scene.frame(1.0f / 60.0f);
    scene.frame(1.0f / 60.0f);
    EXPECT_EQ(scene.environment().volume, 0.0f);  // the mute outlives the button
}

TEST_F(Volume, AButtonWithoutChildrenStillSwitches) {
    scene.environment().volume = 0.0f;
    VolumeManager& bare = scene.createObject("Bare").add<VolumeManager>();
    scene.frame(1.0f / 60.0f);
    bare.btnSound();
    scene.frame(1.0f / 60.0f);
    EXPECT_EQ(scene.environment().volume, 1.0f);
}

}  // namespace
}  // namespace tb::test
