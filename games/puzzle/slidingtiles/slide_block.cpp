/*
 * Gives a sliding block its knock and scraping sounds and keeps its label in place. Collision
 * callbacks gather sliding time in slideTime, and update plays the sound and clears the time once
 * it passes the threshold, so a long slide repeats it.
 */
#include "games/puzzle/slidingtiles/slide_block.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/physics2d/collision2d.h"
#include "games/puzzle/slidingtiles/sound_manager.h"

namespace tb {
namespace {

constexpr int kKnockChannel = 0;
constexpr int kSlideChannel = 1;
// Where the label sits from the followed point: a little up and forward.
constexpr Vec3 kLabelOffset{0.0f, 0.1f, 0.2f};

}  // namespace

void SlideBlock::start() {
    if (!RigidBody) RigidBody = object().get<Rigidbody2D>();
    followWithLabel();
}

void SlideBlock::update() {
    if (slideTime > SliderThreshOld) {
        if (SoundManager* sounds = SoundManager::Instance.get())
            sounds->Play(SliderSound, 1.0f, 0.2f, 0.3f, kSlideChannel, true);
        slideTime = 0.0f;
    }
    Rigidbody2D* body = RigidBody.get();
    // A sleeping body does not move, so its label can stay where it is; start places it once for
    // blocks that begin asleep.
    if (body && !body->isSleeping()) followWithLabel();
}

void SlideBlock::followWithLabel() {
    SceneObject* followed = ParentObject.get();
    SceneObject* follower = ParentObjectTransform.get();
    if (!followed || !follower) return;
    follower->transform().setPosition(followed->transform().position() + kLabelOffset);
}

void SlideBlock::onCollisionEnter2D(const Collision2D& collision) {
    const float speed = length(collision.relativeVelocity);
    if (speed > ThresholdNoise) {
        // The fourth argument grows with the impact: a speed of 2.5 gives 0.5.
        if (SoundManager* sounds = SoundManager::Instance.get())
            sounds->Play(BlockSound, 1.0f, 0.28f, speed / 5.0f, kKnockChannel, false);
        if (knockEffect && !collision.contacts.empty()) {
            const Vec2 at = collision.contacts.front().point;
            scene().spawn(knockEffect, {at.x, at.y, transform().position().z - 0.3f}, Quat{}, object().parent());
        }
    }
    slideTime = 0.0f;
}

void SlideBlock::onCollisionStay2D(const Collision2D&) {
    Rigidbody2D* body = RigidBody.get();
    if (!body) return;
    // Only movement faster than 1 with almost no spin counts as sliding, so resting or tumbling
    // blocks add no time.
    if (std::fabs(body->angularVelocity()) < 1.0f && length(body->velocity()) > 1.0f)
        slideTime += scene().clock().fixedDeltaTime();
}

// The end of any contact restarts the count, just as a new contact does.
void SlideBlock::onCollisionExit2D(const Collision2D&) { slideTime = 0.0f; }

}  // namespace tb
