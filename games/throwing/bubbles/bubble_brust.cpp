/*
 * Runs a bubble's cycle each frame: pulse, test the touches, burst, and return from below.
 * Bursting and floating out over the top share the same way back, so a bubble is moved and reused,
 * not destroyed. The manager is optional; without it bubbles still burst, but without sound,
 * effect or finger claims.
 */
#include "games/throwing/bubbles/bubble_brust.h"

#include <cmath>

#include "engine/core/camera_view.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics2d/physics2d.h"
#include "games/throwing/bubbles/bubble_brust_manager.h"

namespace tb {
namespace {

// Where a bubble comes back: below the rink's visible part, somewhere across it.
constexpr float kReturnHeight = -6.0f;
// The rink is 6 units wide, so half a unit stays free on either side.
constexpr float kReturnHalfWidth = 2.5f;

// A resting finger does not count, so a bubble drifting under it survives.
bool touchesNow(const Touch& touch) { return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved; }

}  // namespace

void BubbleBrust::start() {
    BubbleCollier = object().get<Collider2D>();
    startscale = transform().localScale();
}

void BubbleBrust::update() {
    // Scales from the resting size, not the current one, so the pulse stays between 0.9 and 1.1
    // and never accumulates.
    transform().setLocalScale(startscale * (1.0f + std::sin(time() * AnimationSpeed) / 10.0f));

    CameraView* camera = mainCamera(scene());
    if (!camera || !BubbleCollier) return;
    // Fingers meet the bubble in its own plane, however far the camera is.
    const float depth = camera->worldToScreenPoint(transform().position()).z;
    BubbleBrustManager* manager = BubbleBrustManager::instance.get();
    for (const Touch& touch : input().touches()) {
        if (!touchesNow(touch)) continue;
        const Vec3 point = camera->screenToWorldPoint({touch.position.x, touch.position.y, depth});
        if (Physics2D::overlapPoint(scene(), {point.x, point.y}) != BubbleCollier.get()) continue;
        // Claimed only after a hit, so a finger that misses this bubble remains free for another.
        if (manager && !manager->claimTouch(touch.fingerId)) continue;
        burstAt(point);
    }
    if (isAboveTheView()) comeBackFromBelow();
}

void BubbleBrust::burstAt(Vec3 point) {
    BubbleCollier->setEnabled(false);
    if (BubbleBrustManager* manager = BubbleBrustManager::instance.get()) {
        if (AudioSource* sound = manager->BubblebrustSound.get()) sound->play();
        if (manager->pts) scene().spawn(manager->pts, point, Quat{}, nullptr);
    }
    comeBackFromBelow();
    BubbleCollier->setEnabled(true);
}

void BubbleBrust::comeBackFromBelow() {
    transform().setPosition({random().range(-kReturnHalfWidth, kReturnHalfWidth), kReturnHeight, 0.0f});
}

bool BubbleBrust::isAboveTheView() const {
    CameraView* camera = mainCamera(scene());
    if (!camera || !BubbleCollier || !BubbleCollier->enabled()) return false;
    // Testing the lowest point makes the bubble leave the view completely before it is moved.
    const Vec3 lowest = BubbleCollier->bounds().min();
    return camera->worldToScreenPoint(lowest).y > static_cast<float>(scene().screen().height);
}

}  // namespace tb
