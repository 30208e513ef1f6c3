// Cost of one 3D physics step through the engine (bodies and colliders as
// components, transforms read and written, contact bookkeeping) against a
// plain Bullet loop with the same bodies, and a box stack stepped through
// the engine. The counter "ratio" is engine time over plain time. The world
// is stepped as the scene's fixed step does it, without the rest of the
// frame, which has a benchmark of its own.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics_world.h"
#include "engine/physics3d/rigidbody.h"

namespace tb::bench {
namespace {

constexpr float kStep = 0.02f;
constexpr int kFallingBoxes = 500;
constexpr int kStepsPerScene = 300;  // long enough to fall, land and settle

// Box i of the falling set: a 10 x 10 grid, five layers high.
btVector3 fallingBoxPosition(int i) {
    return {static_cast<float>(i % 10) * 1.5f - 7.0f, 2.0f + static_cast<float>(i / 100) * 1.5f,
            static_cast<float>((i / 10) % 10) * 1.5f - 7.0f};
}

std::unique_ptr<Scene> engineScene(int boxes, btVector3 (*placeOf)(int)) {
    auto scene = std::make_unique<Scene>();
    SceneObject& ground = scene->createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.add<BoxCollider>(Vec3{60, 1, 60});
    for (int i = 0; i < boxes; ++i) {
        SceneObject& box = scene->createObject("Box");
        const btVector3 p = placeOf(i);
        box.transform().setPosition({p.x(), p.y(), p.z()});
        box.add<BoxCollider>();
        box.add<Rigidbody>();
    }
    return scene;
}

// The same world written directly against Bullet.
struct PlainWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape groundShape{btVector3(30, 0.5f, 30)};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    explicit PlainWorld(int boxes) {
        world.setGravity(btVector3(0, -9.81f, 0));
        // In the order the engine hands them to Bullet: bodies as they are
        // enabled, static colliders at the first step.
        for (int i = 0; i < boxes; ++i) add(boxShape, 1.0f, fallingBoxPosition(i));
        add(groundShape, 0.0f, btVector3(0, -0.5f, 0));
    }
    ~PlainWorld() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
    void add(btCollisionShape& shape, float mass, btVector3 at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        info.m_friction = std::sqrt(0.6f);  // Bullet multiplies the two: 0.6, the engine's default
        info.m_linearSleepingThreshold = 0.1f;
        info.m_angularSleepingThreshold = 0.1f;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
    }
    void step() {
        // The angular damping the engine applies by default, done the same way.
        for (auto& b : bodies)
            if (b->getInvMass() > 0 && b->isActive()) b->setAngularVelocity(b->getAngularVelocity() * (1.0f - 0.05f * kStep));
        world.stepSimulation(kStep, 0, kStep);
    }
};

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Both loops in one run, step for step, so the ratio sees the same machine
// state. A new pair of scenes starts every kStepsPerScene steps.
void BM_Physics3D_EngineVsBullet500(benchmark::State& state) {
    std::unique_ptr<Scene> scene;
    PhysicsWorld3D* world = nullptr;
    std::unique_ptr<PlainWorld> plain;
    int stepInScene = kStepsPerScene;
    double engineTime = 0.0, bulletTime = 0.0;
    for (auto _ : state) {
        if (stepInScene == kStepsPerScene) {
            scene.reset();
            plain.reset();
            scene = engineScene(kFallingBoxes, fallingBoxPosition);
            world = &physics3d(*scene);
            plain = std::make_unique<PlainWorld>(kFallingBoxes);
            stepInScene = 0;
        }
        ++stepInScene;
        const auto t0 = std::chrono::steady_clock::now();
        world->fixedStep(*scene, kStep);
        const auto t1 = std::chrono::steady_clock::now();
        plain->step();
        const auto t2 = std::chrono::steady_clock::now();
        engineTime += seconds(t1 - t0);
        bulletTime += seconds(t2 - t1);
        state.SetIterationTime(seconds(t2 - t0));
        if (stepInScene == kStepsPerScene) {
            // How many bodies each world has put to sleep by the end: the
            // two should behave alike for the ratio to mean anything.
            int engineSleeping = 0, bulletSleeping = 0;
            for (const auto& top : scene->roots())
                if (const Rigidbody* rb = top->get<Rigidbody>(); rb && rb->isSleeping()) ++engineSleeping;
            for (const auto& b : plain->bodies) bulletSleeping += b->getActivationState() == ISLAND_SLEEPING && b->getInvMass() > 0;
            state.counters["engine_asleep_at_end"] = engineSleeping;
            state.counters["bullet_asleep_at_end"] = bulletSleeping;
        }
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["engine_us_per_step"] = engineTime / steps * 1e6;
    state.counters["bullet_us_per_step"] = bulletTime / steps * 1e6;
    state.counters["ratio"] = bulletTime > 0 ? engineTime / bulletTime : 0.0;
}
BENCHMARK(BM_Physics3D_EngineVsBullet500)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3 * kStepsPerScene);

// A wall 15 boxes wide and 20 high, stepped through the engine.
btVector3 stackPosition(int i) {
    return {static_cast<float>(i % 15) * 1.01f - 7.0f, 0.5f + static_cast<float>(i / 15) * 1.0f, 0.0f};
}

void BM_Physics3D_BoxStack300(benchmark::State& state) {
    std::unique_ptr<Scene> scene;
    int stepInScene = kStepsPerScene;
    for (auto _ : state) {
        if (stepInScene == kStepsPerScene) {
            state.PauseTiming();
            scene.reset();
            scene = engineScene(300, stackPosition);
            stepInScene = 0;
            state.ResumeTiming();
        }
        ++stepInScene;
        scene->frame(kStep);
    }
}
BENCHMARK(BM_Physics3D_BoxStack300)->Unit(benchmark::kMicrosecond)->Iterations(2 * kStepsPerScene);

}  // namespace
}  // namespace tb::bench
