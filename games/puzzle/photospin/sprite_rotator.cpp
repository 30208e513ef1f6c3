/*
 * Turns a ring by the change in a finger's angle between touch events. A press on the ring layer
 * stores the first angle, moves apply the difference to the transform, and lifting the finger
 * tells the manager the ring was released. A frozen ring drops its drag before reading input.
 */
#include "games/puzzle/photospin/sprite_rotator.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/physics2d/physics2d.h"
#include "games/puzzle/photospin/photo_spin_manager.h"
#include "games/puzzle/photospin/rules/ring_angles.h"

namespace tb {
namespace {

constexpr int kRingLayer = 18;

}  // namespace

void SpriteRotator::start() {
    instance = this;
    check = false;
}

void SpriteRotator::onDisable() { dragging = false; }

bool SpriteRotator::frozen() const {
    // A game on its way out (whichever way the player left) turns nothing more.
    if (check || object().destroyPending()) return true;
    // Without a manager, nothing further freezes the ring.
    const PhotoSpinManager* manager = PhotoSpinManager::instance.get();
    return manager && manager->anyRingFrozen();
}

float SpriteRotator::fingerAngle(Vec2 touch) const {
    const Camera* camera = currentCamera.get();
    // With no camera the last angle is returned, so the turn comes out as zero.
    if (!camera) return prevAngle;
    const Vec3 centre = camera->worldToScreenPoint(transform().position());
    return photospin::fingerAngle(touch.x - centre.x, touch.y - centre.y);
}

void SpriteRotator::update() {
    if (frozen()) {
        // Dropped here so a drag cannot resume when the freeze ends; a new press is needed.
        dragging = false;
        return;
    }
    const auto touches = input().touches();
    if (touches.empty()) return;
    const Touch& touch = touches.front();
    switch (touch.phase) {
        case TouchPhase::Began: {
            CameraView* main = mainCamera(scene());
            if (!main) return;
            const Vec3 world = main->screenToWorldPoint({touch.position.x, touch.position.y, 10.0f});
            Collider2D* hit = Physics2D::overlapPoint(scene(), {world.x, world.y}, 1u << kRingLayer);
            if (!hit || hit->object().layer() != kRingLayer) return;
            prevAngle = fingerAngle(touch.position);
            dragging = true;
            sinceTick_ = 0.0f;
            if (touchEffect) scene().spawn(touchEffect, {world.x, world.y, transform().position().z - 0.5f});
            break;
        }
        case TouchPhase::Moved: {
            if (!dragging) return;
            const float angle = fingerAngle(touch.position);
            // Each event adds a difference, so prevAngle must move on afterwards or the same turn
            // would be applied again.
            turnBy(photospin::turnBetween(prevAngle, angle));
            prevAngle = angle;
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (dragging) {
                dragging = false;
                if (PhotoSpinManager* manager = PhotoSpinManager::instance.get()) manager->ringReleased();
            }
            break;
        case TouchPhase::Stationary: break;
    }
}

void SpriteRotator::turnBy(float degrees) {
    accumulatedRotation += degrees;
    transform().rotate({0.0f, 0.0f, degrees});
    sinceTick_ += std::fabs(degrees);
    if (sinceTick_ >= tickEvery) {
        // Keeps the remainder: with tickEvery 12, 10 + 5 = 15 ticks once and leaves 3. A single
        // turn of 30 also ticks once and leaves 6.
        sinceTick_ = std::fmod(sinceTick_, tickEvery);
        if (AudioSource* tick = tickSound.get()) tick->playOneShot(tick->clip(), 0.8f);
    }
}

}  // namespace tb
