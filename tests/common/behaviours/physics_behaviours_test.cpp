// The behaviours that act on 3D bodies: the constant push, tilt rolling and
// the collision click.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/behaviours/ad_force.h"
#include "common/behaviours/mobile_tilt_script.h"
#include "common/behaviours/pinscript.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"

namespace tb::test {
namespace {

// Drives each behaviour in a fresh scene, where a frame of 0.02 seconds is one physics step, so
// step counts can be read as time. Tests place bodies with ball(), attach the behaviour, set its
// inputs and then step before reading velocities, positions or the sound. This helper compares one
// component at a time, so a failure tells which axis is off.
void expectNear(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class Bodies : public ::testing::Test {
protected:
    Scene scene;

    // One frame of exactly one physics step, n times.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) scene.frame(0.02f);
    }
    // Gravity stays at the body's default: tests of pushes turn it off, while the pin test needs
    // the fall and the tilt tests show that it is overcome.
    Rigidbody& ball(const char* name, Vec3 at) {
        SceneObject& o = scene.createObject(name);
        o.transform().setPosition(at);
        o.add<SphereCollider>(0.5f);
        return o.add<Rigidbody>();
    }
};

TEST_F(Bodies, AdForcePushesItsBodyOnceEveryPhysicsStep) {
    Rigidbody& pushed = ball("Pushed", {0, 0, 0});
    pushed.useGravity = false;
    pushed.mass = 2.0f;
    AdForce& force = scene.createObject("Pusher").add<AdForce>();
    force.m_Rigidbody = &pushed;
    step();
    // With a mass of 2, a change of (0, 25, -62.5) is an impulse of (0, 50, -125) in one step.
    // Four steps in all give (0, 100, -250), which also shows that the pushes add up.
    expectNear(pushed.velocity(), {0, 25, -62.5f});  // J / m
    step(3);
    expectNear(pushed.velocity(), {0, 100, -250});
}

TEST_F(Bodies, AdForceWithoutABodyDoesNothing) {
    Rigidbody& bystander = ball("Bystander", {0, 0, 0});
    bystander.useGravity = false;
    SceneObject& pusher = scene.createObject("Pusher");
    pusher.add<Rigidbody>().useGravity = false;  // its own body is not the one set
    pusher.add<SphereCollider>(0.1f);
    pusher.transform().setPosition({5, 0, 0});
    pusher.add<AdForce>();
    step(5);
    expectNear(bystander.velocity(), {0, 0, 0});
    expectNear(pusher.get<Rigidbody>()->velocity(), {0, 0, 0});
}

TEST_F(Bodies, TiltSetsTheVelocityOnTheHorizontalPlaneAndAFlatPhoneStopsIt) {
    Rigidbody& body = ball("Marble", {0, 3, 0});
    MobileTiltScript& tilt = body.object().add<MobileTiltScript>();
    tilt.tiltSpeed = 4.0f;
    scene.input().setAcceleration({0.5f, -0.25f, -0.8f});
    step(10);
    // 0.5 times the speed of 4 is 2, and -0.25 times 4 is -1. The phone's y axis drives world z,
    // so dy appears as the third component of the velocity.
    EXPECT_FLOAT_EQ(tilt.dx, 2.0f);
    EXPECT_FLOAT_EQ(tilt.dy, -1.0f);
    expectNear(body.velocity(), {2, 0, -1});

    scene.input().setAcceleration({0, 0, -1});  // lying flat
    step(2);  // the frame that reads it, then the physics step that uses it
    EXPECT_EQ(body.velocity(), (Vec3{0, 0, 0}));
    // Taken only after the body has stopped, so that the next five steps measure drift alone.
    const Vec3 stopped = body.object().transform().position();
    step(5);
    expectNear(body.object().transform().position(), stopped, 1e-5f);
}

TEST_F(Bodies, ATiltedBodyNeverFalls) {
    Rigidbody& body = ball("Marble", {0, 3, 0});
    body.object().add<MobileTiltScript>();
    body.setVelocity({0, -5, 0});  // already falling
    scene.input().setAcceleration({0.3f, 0.0f, -0.95f});
    step(100);  // two seconds
    EXPECT_NEAR(body.velocity().y, 0.0f, 1e-4f);
    EXPECT_NEAR(body.object().transform().position().y, 3.0f, 1e-4f);
    // The tilt speed is left at its default here, and 0.6 from a tilt of 0.3 means that default is
    // 2.
    EXPECT_NEAR(body.velocity().x, 0.6f, 1e-4f);
}

TEST_F(Bodies, PinscriptPlaysItsSoundFromTheStartOnEveryCollision) {
    SceneObject& pin = scene.createObject("Pin");
    pin.add<BoxCollider>(Vec3{1, 1, 1});
    // The clip has to be still playing when the second ball lands, or a restart could not be told
    // from a first play.
    AudioSource& clack = pin.add<AudioSource>(std::make_shared<AudioClip>("clack", std::vector<float>(88200, 0.5f)));
    pin.add<pinscript>();
    Rigidbody& first = ball("First", {0, 2, 0});
    // The ball's underside starts at 1.5 and the pin's top is at 0.5. Ten steps are 0.2 seconds,
    // too short to fall that gap of 1.
    step(10);
    EXPECT_FALSE(clack.isPlaying());  // still falling
    step(30);
    ASSERT_TRUE(clack.isPlaying());

    step(25);  // half a second into the clack
    ASSERT_GT(clack.time(), 0.4f);
    // The first ball rests where the second one is about to appear, so it is taken out of the way.
    // The second has a gap of only 0.2 to fall, and lands within the 15 steps.
    first.object().setActive(false);
    ball("Second", {0, 1.2f, 0});
    step(15);
    EXPECT_TRUE(clack.isPlaying());
    // Those 15 steps last 0.3 seconds, so a sound that simply carried on would now be past 0.7.
    EXPECT_LT(clack.time(), 0.3f);  // restarted, not carried on
}

}  // namespace
}  // namespace tb::test
