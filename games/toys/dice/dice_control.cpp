/*
 * Throws one die and shapes its flight through the Rigidbody that awake looks up. ThrowDice adds
 * its forces and torque once per call; fixedUpdate then reshapes the velocity each physics step
 * with settings read from GameManager::instance, and onCollisionEnter passes impacts to the same
 * manager. Without a body or a manager, the parts that need them do nothing.
 */
#include "games/toys/dice/dice_control.h"

#include "common/impact/limit_speed.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/collider.h"
#include "games/toys/dice/game_manager.h"

namespace tb {
namespace {

// 1 or -1 from a draw of [0, 2).
float sign(int draw) { return static_cast<float>(2 * draw - 1); }

}  // namespace

void DiceControl::awake() { rb = object().get<Rigidbody>(); }

void DiceControl::ThrowDice() {
    Rigidbody* body = rb.get();
    if (!body) return;
    Random& rng = random();
    const int sx = rng.range(0, 2), mx = rng.range(1000, 2000);
    const int sy = rng.range(0, 2), my = rng.range(1000, 2000);
    const int sz = rng.range(0, 2), mz = rng.range(1000, 2000);

    const int kick = rng.range(500, 2000);
    // The kick follows the die's own up axis, so its world direction depends on how the die lies.
    body->addForce(transform().rotation() * Vec3::up() * static_cast<float>(kick), ForceMode::Force);
    GameManager* manager = GameManager::instance.get();
    if (Camera* camera = manager ? manager->mainCamera.get() : nullptr)
        body->addForce((camera->transform().position() - transform().position()) * 200.0f, ForceMode::Force);
    body->addTorque({static_cast<float>(mx) * sign(sx), static_cast<float>(my) * sign(sy),
                     static_cast<float>(mz) * sign(sz)},
                    ForceMode::Force);
}

void DiceControl::fixedUpdate() {
    Rigidbody* body = rb.get();
    GameManager* manager = GameManager::instance.get();
    if (!body || !manager) return;
    Vec3 velocity = body->velocity();
    // Slow movement is left alone, so a die at rest gets no extra pull. With gravity -10,
    // multiplier 3 and a 0.02 s step, the added speed is -10 * 2 * 3 * 0.02 = -1.2 per step.
    if (velocity.y < -1.0f) {
        const float gravity = scene().environment().gravity.y;
        velocity += Vec3::up() * (gravity * 2.0f * manager->fallMultiplierSpeed * scene().clock().fixedDeltaTime());
        body->setVelocity(velocity);
    }
    // Capping comes after the extra pull, which could otherwise push the speed past maxSpeed.
    const Vec3 capped = cappedVelocity(velocity, manager->maxSpeed);
    if (capped != velocity) body->setVelocity(capped);
}

void DiceControl::onCollisionEnter(const Collision& collision) {
    const SceneObject* other = collision.object.get();
    if (!other || other->compareTag("NoSound") || collision.contacts.empty()) return;
    if (GameManager* manager = GameManager::instance.get())
        manager->PlayCollision(collision.contacts.front().point, length(collision.relativeVelocity));
}

}  // namespace tb
