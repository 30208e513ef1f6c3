/*
 * Publishes itself on awake for bubbles to find, fits the camera to the rink, and tracks the
 * fingers used this frame.
 */
#include "games/throwing/bubbles/bubble_brust_manager.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace tb {

void BubbleBrustManager::awake() { instance = this; }

void BubbleBrustManager::start() {
    // Extents are half sizes, hence the doubling.
    if (rink) Camera::fitMainCameraToWidth(scene(), 2.0f * rink->worldBounds().extents.x);
}

bool BubbleBrustManager::claimTouch(int fingerId) {
    const std::int64_t frame = scene().clock().frameCount();
    // The first request in a new frame empties the list.
    if (frame != claimFrame_) {
        claimFrame_ = frame;
        claimedFingers_.clear();
    }
    if (std::find(claimedFingers_.begin(), claimedFingers_.end(), fingerId) != claimedFingers_.end()) return false;
    claimedFingers_.push_back(fingerId);
    return true;
}

}  // namespace tb
