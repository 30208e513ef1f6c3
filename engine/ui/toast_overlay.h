#pragma once
// The device's toast on screen: a dark rounded pill with white text near
// the bottom, over everything else, fading in and out. It shows what
// DeviceServices::visibleToast(now) answers (nothing without device
// services). A scene system made on first use; every canvas asks for it,
// so an app with an interface shows toasts without wiring.
#include <functional>
#include <memory>

#include "engine/core/scene_system.h"
#include "engine/render/overlay.h"

namespace tb {

class Scene;
struct Sprite;

class ToastOverlay : public SceneSystem, public OverlayLayer {
public:
    // Drawn above every canvas.
    static constexpr int kOverlayOrder = 1 << 30;
    static constexpr double kFadeInSeconds = 0.2;
    static constexpr double kFadeOutSeconds = 0.3;

    explicit ToastOverlay(Scene& scene);

    // The time passed to visibleToast: by default the scene's unscaled time;
    // set it to the clock the app shows its toasts with.
    void setClock(std::function<double()> now) { now_ = std::move(now); }

    int overlayOrder() const override { return kOverlayOrder; }
    void drawOverlay(OverlayList& out) override;

private:
    Scene& scene_;
    std::function<double()> now_;
    std::shared_ptr<Sprite> pill_;
};

ToastOverlay& toastOverlay(Scene& scene);

}  // namespace tb
