// The impact helpers: volume from speed, the clink of a collision and the
// speed cap of a flung body.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/impact/impact_sound.h"
#include "common/impact/impact_volume.h"
#include "common/impact/limit_speed.h"
#include "engine/audio/synth.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"

namespace tb::test {
namespace {

TEST(ImpactVolume, FollowsTheSpeedUpToFullAndIsSilentForNonsense) {
    // Between zero and full speed the volume is the plain ratio, 2.5 / 5 = 0.5, and 40 / 5 is held
    // at 1. A negative speed, a full speed of zero and NaN give silence. So does infinity, which a
    // clamp alone would turn into full volume.
    struct Case {
        float speed, full, volume;
    } cases[] = {{0.0f, 5.0f, 0.0f},  {2.5f, 5.0f, 0.5f}, {5.0f, 5.0f, 1.0f},
                 {40.0f, 5.0f, 1.0f}, {-3.0f, 5.0f, 0.0f}, {3.0f, 0.0f, 0.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 5.0f, 0.0f},
                 {std::numeric_limits<float>::infinity(), 5.0f, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(volumeForSpeed(c.speed, c.full), c.volume) << c.speed << " / " << c.full;
}

TEST(CappedVelocity, ShortensOnlyWhatIsTooFastAndKeepsTheDirection) {
    // The length is 5, under the cap of 10, so the vector must come back exactly as it went in.
    EXPECT_EQ(cappedVelocity({3, 4, 0}, 10.0f), (Vec3{3, 4, 0}));
    // The length is 500, so each part is scaled by 200 / 500 = 0.4, giving (120, 0, 160). The
    // ratio of x to z stays 0.75.
    const Vec3 capped = cappedVelocity({300, 0, 400}, 200.0f);
    EXPECT_NEAR(length(capped), 200.0f, 1e-3f);
    EXPECT_NEAR(capped.x / capped.z, 0.75f, 1e-5f);
    // A negative cap acts as zero; scaling by it directly would turn the body round.
    EXPECT_EQ(cappedVelocity({1, 0, 0}, -1.0f), (Vec3{0, 0, 0}));
}

class Impacts : public ::testing::Test {
protected:
    Scene scene;
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) scene.frame(0.02f);
    }
    Rigidbody& ball(Vec3 at) {
        SceneObject& o = scene.createObject("Ball");
        o.transform().setPosition(at);
        o.add<SphereCollider>(0.5f);
        return o.add<Rigidbody>();
    }
    // Gives the body a source, two clips to choose from and a threshold of 1, which parts the soft
    // knock from the hard one below.
    ImpactSound& clinking(Rigidbody& body) {
        AudioSource& source = body.object().add<AudioSource>();
        ImpactSound& sound = body.object().add<ImpactSound>();
        sound.stonesource = source;
        sound.sounds = {synthChime({}, "knock-a"), synthChime({}, "knock-b")};
        sound.noiseThreshold = 1.0f;
        return sound;
    }
    void floor() {
        SceneObject& o = scene.createObject("Floor");
        // The box is 1 thick and centred at -0.5, so its top lies at y = 0. A ball of radius 0.5
        // at height 0.6 starts 0.1 above it.
        o.transform().setPosition({0, -0.5f, 0});
        o.add<BoxCollider>(Vec3{20, 1, 20});
    }
};

TEST_F(Impacts, ASoftKnockIsSilentAndAHardOneIsLouder) {
    floor();
    Rigidbody& soft = ball({0, 0.6f, 0});
    // Without gravity the balls meet the floor at the speeds set here: 0.5 is under the threshold,
    // 4 is over it.
    soft.useGravity = false;
    soft.setVelocity({0, -0.5f, 0});
    ImpactSound& softSound = clinking(soft);
    Rigidbody& hard = ball({4, 0.6f, 0});
    hard.useGravity = false;
    hard.setVelocity({0, -4.0f, 0});
    ImpactSound& hardSound = clinking(hard);
    step(10);
    EXPECT_FALSE(softSound.stonesource->isPlaying());
    ASSERT_TRUE(hardSound.stonesource->isPlaying());
    EXPECT_NEAR(hardSound.stonesource->volume(), 4.0f / ImpactSound::kSpeedAtFullVolume, 0.1f);
    // The pitch is drawn at random around 1, so only its range can be checked.
    EXPECT_NEAR(hardSound.stonesource->pitch, 1.0f, hardSound.randomPitch + 1e-4f);
}

TEST_F(Impacts, PlayWaitsForTheClipOnlyWhenAsked) {
    Rigidbody& body = ball({0, 0, 0});
    ImpactSound& sound = clinking(body);
    sound.Play(sound.sounds[0], 1.0f, 0.0f, 0.3f, false);
    step();
    // The last argument asks to wait for the clip. The first one is still playing, so the call
    // changes neither clip nor volume.
    sound.Play(sound.sounds[1], 1.5f, 0.0f, 0.9f, true);
    EXPECT_EQ(sound.stonesource->clip(), sound.sounds[0]);
    EXPECT_FLOAT_EQ(sound.stonesource->volume(), 0.3f);
    // The same call without waiting cuts the first clip off and takes over at once.
    sound.Play(sound.sounds[1], 1.5f, 0.0f, 0.9f, false);
    EXPECT_EQ(sound.stonesource->clip(), sound.sounds[1]);
    EXPECT_FLOAT_EQ(sound.stonesource->pitch, 1.5f);
    sound.stonesource = Handle<AudioSource>{};
    sound.Play(sound.sounds[0], 1.0f, 0.0f, 1.0f, false);  // without a source: nothing
}

TEST_F(Impacts, AFlungBodyNeverExceedsItsCap) {
    Rigidbody& body = ball({0, 0, 0});
    body.useGravity = false;
    LimitSpeed& limit = body.object().add<LimitSpeed>();
    limit.rigid = body;
    // VelocityChange adds the 5000 straight to the velocity whatever the mass, far over the
    // default cap of 200.
    body.addForce({0, 0, 5000}, ForceMode::VelocityChange);
    step();
    EXPECT_NEAR(length(body.velocity()), 200.0f, 1e-2f);
    // The cap is read again as the scene runs, so a lower one takes hold on the next step.
    limit.maxSpeed = 3.0f;
    step();
    EXPECT_NEAR(body.velocity().z, 3.0f, 1e-3f);
}

}  // namespace
}  // namespace tb::test
