/*
 * Steps small scenes through simulated time at a fixed sixtieth of a second and checks how many
 * particles or trail points exist and where they are. Each test builds its own scene, sets the
 * component's fields before the first frame, and then advances time through the scene, so ageing
 * and emission happen only inside frame calls. Particles requested by hand appear at once, without
 * a frame. Expected counts follow from rate times elapsed time, so lifetimes are chosen long
 * enough that expiry does not disturb them unless expiry is what is tested.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace tb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Rounds to the nearest whole frame, because a float product such as 0.35 * 60 can land just under
// 21 and truncation would then lose a frame.
void run(Scene& scene, float seconds) {
    const int frames = static_cast<int>(std::lround(seconds * 60.0f));
    for (int i = 0; i < frames; ++i) scene.frame(kFrame);
}

// The scene owns the object and its component, so the returned reference must not outlive the
// scene.
ParticleSystem& addSystem(Scene& scene, float rate, float lifetime) {
    SceneObject& o = scene.createObject("Effect");
    auto& ps = o.add<ParticleSystem>();
    ps.rateOverTime = rate;
    ps.startLifetime = lifetime;
    return ps;
}

TEST(ParticleEmission, RateBurstsAndLifetime) {
    Scene scene;
    ParticleSystem& ps = addSystem(scene, 10.0f, 100.0f);
    ps.bursts = {{0.5f, 7}};
    ps.duration = 1.0f;
    EXPECT_TRUE(ps.isPlaying());  // playOnAwake
    // 15 frames at 10 per second give 2.5 particles, and only the whole ones are born.
    run(scene, 0.25f);
    EXPECT_EQ(ps.particleCount(), 2);
    run(scene, 0.35f);  // 0.6 s: six by rate, the burst
    EXPECT_EQ(ps.particleCount(), 6 + 7);
    run(scene, 1.0f);   // 1.6 s: second cycle with its burst
    EXPECT_EQ(ps.particleCount(), 16 + 14);
}

TEST(ParticleEmission, AVolumeRemovesTheParticlesInsideItInEitherSpace) {
    for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        Scene scene;
        ParticleSystem& ps = addSystem(scene, 0.0f, 100.0f);
        ps.simulationSpace = space;
        ps.startSpeed = 0.0f;
        ps.shape = ParticleShape::Circle;
        ps.radius = 2.0f;
        ps.transform().setPosition({10.0f, 0.0f, 0.0f});
        // With zero speed the particles stay on a disc spanning x 8 to 12, so the box below holds
        // every one left of centre. Counting by world position keeps the check valid when stored
        // positions are local.
        ps.emit(200);
        int leftHalf = 0;
        for (const Particle& p : ps.particles()) leftHalf += ps.worldPosition(p).x < 10.0f ? 1 : 0;
        const Bounds left = Bounds::fromMinMax({7.0f, -3.0f, -1.0f}, {9.9999f, 3.0f, 1.0f});
        EXPECT_EQ(ps.removeInside(left), leftHalf);
        EXPECT_EQ(ps.particleCount(), 200 - leftHalf);
        for (const Particle& p : ps.particles()) EXPECT_GE(ps.worldPosition(p).x, 9.9999f);
        EXPECT_EQ(ps.removeInside(left), 0);
    }
}

TEST(ParticleEmission, ParticlesDieAfterTheirLifetime) {
    Scene scene;
    ParticleSystem& ps = addSystem(scene, 0.0f, 0.5f);
    ps.emit(5);
    EXPECT_EQ(ps.particleCount(), 5);
    // 27 frames reach 0.45 s, just short of the 0.5 s lifetime; six more reach 0.55 s.
    run(scene, 0.45f);
    EXPECT_EQ(ps.particleCount(), 5);
    run(scene, 0.1f);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleEmission, StopAndNonLoopingEndEmissionButParticlesLiveOn) {
    Scene scene;
    ParticleSystem& once = addSystem(scene, 10.0f, 10.0f);
    once.looping = false;
    once.duration = 1.0f;
    run(scene, 1.5f);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(once.particleCount(), 10);
    EXPECT_TRUE(once.isAlive());

    // Added 1.5 s into the scene, so its own clock starts here: 0.5 s at 10 per second gives five.
    ParticleSystem& stopped = addSystem(scene, 10.0f, 10.0f);
    run(scene, 0.5f);
    stopped.stop();
    run(scene, 0.5f);
    EXPECT_EQ(stopped.particleCount(), 5);
    stopped.emit(3);  // emitting by hand works while stopped
    EXPECT_EQ(stopped.particleCount(), 8);
    stopped.clear();
    EXPECT_EQ(stopped.particleCount(), 0);
}

TEST(ParticleEmission, MaxParticlesCapsTheCount) {
    Scene scene;
    ParticleSystem& ps = addSystem(scene, 1000.0f, 10.0f);
    ps.maxParticles = 25;
    run(scene, 1.0f);
    EXPECT_EQ(ps.particleCount(), 25);
}

TEST(ParticleEmission, SameSeedSameParticles) {
    auto positions = [] {
        // Reseeding inside the lambda makes both runs draw the same sequence.
        random().setSeed(1234);
        Scene scene;
        ParticleSystem& ps = addSystem(scene, 30.0f, 5.0f);
        ps.shape = ParticleShape::Sphere;
        ps.startSpeed = {1.0f, 3.0f};
        run(scene, 0.5f);
        std::vector<Vec3> out;
        for (const Particle& p : ps.particles()) out.push_back(p.position);
        return out;
    };
    const auto a = positions(), b = positions();
    // Guards the comparison below, since two empty lists would also be equal.
    ASSERT_EQ(a.size(), 15u);
    EXPECT_EQ(a, b);
}

TEST(ParticleMotion, ConeGravityAndWorldSpace) {
    Scene scene;
    SceneObject& o = scene.createObject("Fountain");
    o.transform().setPosition({5, 0, 0});
    auto& ps = o.add<ParticleSystem>();
    ps.rateOverTime = 0.0f;
    ps.shape = ParticleShape::Cone;
    // Zero angle and radius reduce the cone to a single ray along z, so the velocity is known
    // exactly: z travels 2 * 0.5 = 1.
    ps.angle = 0.0f;
    ps.radius = 0.0f;
    ps.startSpeed = 2.0f;
    ps.gravityModifier = 1.0f;
    ps.simulationSpace = SimulationSpace::World;
    ps.emit(1);
    o.transform().setPosition({100, 0, 0});  // world particles stay where they were born
    run(scene, 0.5f);
    const Particle& p = ps.particles().at(0);
    EXPECT_NEAR(p.velocity.z, 2.0f, 1e-4f);
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-3f);
    EXPECT_NEAR(ps.worldPosition(p).x, 5.0f, 1e-4f);
    EXPECT_NEAR(ps.worldPosition(p).z, 1.0f, 1e-3f);
}

TEST(ParticleLook, SizeAndColourOverLifetime) {
    Scene scene;
    ParticleSystem& ps = addSystem(scene, 0.0f, 1.0f);
    ps.startSize = 2.0f;
    ps.sizeOverLifetime = Curve::linear(1.0f, 0.0f);
    ps.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    ps.emit(1);
    // A quarter of the lifetime leaves both ramps at 0.75, so size is 2 * 0.75 = 1.5.
    run(scene, 0.25f);
    const Particle& p = ps.particles().at(0);
    EXPECT_NEAR(ps.currentSize(p), 1.5f, 1e-3f);
    EXPECT_NEAR(ps.currentColor(p).a, 0.75f, 1e-3f);
}

TEST(Trail, PointsAgeOutAndRestingObjectsDropNothing) {
    Scene scene;
    SceneObject& o = scene.createObject("Comet");
    auto& trail = o.add<TrailRenderer>();
    trail.time = 0.1f;
    trail.minVertexDistance = 0.1f;
    for (int i = 0; i < 30; ++i) {
        o.transform().translate({0.5f, 0, 0});
        scene.frame(kFrame);
    }
    // Points live 0.1 s: six frames' worth, oldest first.
    EXPECT_EQ(trail.positionCount(), 6);
    EXPECT_LT(trail.points().front().position.x, trail.points().back().position.x);
    // 12 frames without movement outlast the 0.1 s point life, and nothing replaces the points.
    run(scene, 0.2f);
    EXPECT_EQ(trail.positionCount(), 0);

    trail.emitting = false;
    o.transform().translate({5, 0, 0});
    scene.frame(kFrame);
    EXPECT_EQ(trail.positionCount(), 0);
}

}  // namespace
}  // namespace tb
