// Cost of one 2D physics step through the engine (bodies and colliders as
// components, transforms read and written, contact bookkeeping) against a
// plain Box2D loop with the same 500 circles and boxes falling on a ground,
// in the same run. The counter "ratio" is engine time over plain time.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/bench_scene.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace tb::bench {
namespace {

constexpr int kBodies = 500;
constexpr int kColumns = 25;
constexpr float kStep = 0.02f;
constexpr int kStepsPerDrop = 250;  // five seconds: falling, piling, settling

// Fills rows of 25 from the bottom: i = 27 is column 2, row 1, giving (-6.0, 1.6). The 0.6 spacing
// leaves a 0.1 gap between shapes 0.5 wide, so none overlap at the start.
Vec2 startOf(int i) {
    return {static_cast<float>(i % kColumns) * 0.6f - 7.2f, 1.0f + static_cast<float>(i / kColumns) * 0.6f};
}

struct EngineDrop {
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    PhysicsWorld2D* world = nullptr;

    EngineDrop() {
        SceneObject& ground = scene->createObject("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.add<BoxCollider2D>(Vec2{40, 1});
        for (int i = 0; i < kBodies; ++i) {
            SceneObject& o = scene->createObject("Body");
            const Vec2 p = startOf(i);
            o.transform().setPosition({p.x, p.y, 0});
            if (i % 2 == 0)
                o.add<CircleCollider2D>(0.25f);
            else
                o.add<BoxCollider2D>(Vec2{0.5f, 0.5f});
            o.add<Rigidbody2D>().angularDrag = 0.0f;  // as the plain loop: no damping
        }
        world = &physics2d(*scene);
        // Done in the constructor, so its cost stays out of the timed steps.
        world->sync();
    }
    // Steps the physics world directly instead of running a whole scene frame, which keeps other
    // frame work out of the comparison.
    void step() { world->fixedStep(*scene, kStep); }
};

struct PlainDrop {
    b2World world{b2Vec2(0.0f, -9.81f)};
    // Borrowed pointers: the b2World owns its bodies and frees them when it is destroyed.
    std::vector<b2Body*> bodies;
    std::vector<b2Vec2> positions;  // what a renderer would read back
    std::vector<float> angles;

    PlainDrop() {
        b2BodyDef groundDef;
        groundDef.position.Set(0.0f, -0.5f);
        b2PolygonShape groundShape;
        // SetAsBox takes half extents, so this matches the engine's 40 x 1 ground, with its top at
        // y = 0.
        groundShape.SetAsBox(20.0f, 0.5f);
        world.CreateBody(&groundDef)->CreateFixture(&groundShape, 0.0f);
        b2CircleShape circle;
        circle.m_radius = 0.25f;
        b2PolygonShape box;
        box.SetAsBox(0.25f, 0.25f);
        for (int i = 0; i < kBodies; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            const Vec2 p = startOf(i);
            def.position.Set(p.x, p.y);
            b2Body* body = world.CreateBody(&def);
            b2FixtureDef fixture;
            fixture.shape = i % 2 == 0 ? static_cast<const b2Shape*>(&circle) : &box;
            fixture.density = 1.0f;
            fixture.friction = 0.4f;
            body->CreateFixture(&fixture);
            b2MassData mass;  // 1 kg, as the engine's default
            body->GetMassData(&mass);
            // Rescale the inertia before overwriting the mass it is divided by. A box has mass
            // 0.25 and inertia about 0.0104 at density 1, which becomes about 0.0417 at 1 kg; in
            // the other order it would stay at 0.0104.
            mass.I /= mass.mass;
            mass.mass = 1.0f;
            body->SetMassData(&mass);
            bodies.push_back(body);
        }
        positions.resize(bodies.size());
        angles.resize(bodies.size());
    }
    void step() {
        world.Step(kStep, 8, 3);
        // The read-back is part of the timed step because the engine also writes its results to
        // transforms.
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            positions[i] = bodies[i]->GetPosition();
            angles[i] = bodies[i]->GetAngle();
        }
    }
};

void BM_Physics2DStepAgainstPlainBox2D(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto engine = std::make_unique<EngineDrop>();
    auto plain = std::make_unique<PlainDrop>();
    Clock::duration engineTime{}, plainTime{};
    int steps = 0;
    for (auto _ : state) {
        // Both worlds are replaced together so they stay at the same stage of the fall. The check
        // on zero avoids rebuilding the pair just made above.
        if (steps > 0 && steps % kStepsPerDrop == 0) {
            state.PauseTiming();
            engine = std::make_unique<EngineDrop>();
            plain = std::make_unique<PlainDrop>();
            state.ResumeTiming();
        }
        const auto t0 = Clock::now();
        engine->step();
        // One reading ends the engine's interval and starts the plain one. The benchmark's own
        // time covers both loops, so the split comes only from these sums.
        const auto t1 = Clock::now();
        plain->step();
        const auto t2 = Clock::now();
        engineTime += t1 - t0;
        plainTime += t2 - t1;
        ++steps;
    }
    const double engineUs = std::chrono::duration<double, std::micro>(engineTime).count() / steps;
    const double plainUs = std::chrono::duration<double, std::micro>(plainTime).count() / steps;
    state.counters["engine_us_per_step"] = engineUs;
    state.counters["box2d_us_per_step"] = plainUs;
    state.counters["ratio"] = plainUs > 0.0 ? engineUs / plainUs : 0.0;
}

}  // namespace

// 2500 steps are exactly ten drops of 250, so falling, piling and settling carry equal weight;
// keep the count a multiple of kStepsPerDrop.
BENCHMARK(BM_Physics2DStepAgainstPlainBox2D)->Iterations(2500)->Unit(benchmark::kMicrosecond);

}  // namespace tb::bench
