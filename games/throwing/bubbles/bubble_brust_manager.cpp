#include "games/throwing/bubbles/bubble_brust_manager.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace tb {

void BubbleBrustManager::awake() { instance = this; }

void BubbleBrustManager::start() {
    Camera* camera = Camera::main(scene());
    const Screen& screen = scene().screen();
    if (!camera || !rink || screen.width <= 0 || screen.height <= 0) return;
    const float halfWidth = rink->worldBounds().extents.x;
    camera->orthographicSize = halfWidth * static_cast<float>(screen.height) / static_cast<float>(screen.width);
}

bool BubbleBrustManager::claimTouch(int fingerId) {
    const std::int64_t frame = scene().clock().frameCount();
    if (frame != claimFrame_) {
        claimFrame_ = frame;
        claimedFingers_.clear();
    }
    if (std::find(claimedFingers_.begin(), claimedFingers_.end(), fingerId) != claimedFingers_.end()) return false;
    claimedFingers_.push_back(fingerId);
    return true;
}

}  // namespace tb
