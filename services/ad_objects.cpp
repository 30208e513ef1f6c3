/*
 * Builds the ad controller and, beneath it, a canvas with the panel that lies behind a native ad.
 * The panel's parts are made first and then handed to the controller's fields, so it can switch
 * them without searching the scene. The consent and connectivity scripts follow on objects of
 * their own.
 */
#include "services/ad_objects.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_build.h"
#include "services/ads/ad_sdk.h"
#include "services/gdpr_script.h"
#include "services/google_admob_controller.h"
#include "services/internetcheckscript.h"

namespace tb {
namespace {

const Color kShade{0.0f, 0.0f, 0.0f, 0.8f};
const Color kControl{0.25f, 0.26f, 0.30f, 1.0f};
const Vec2 kTopRight{1.0f, 1.0f};
const Vec2 kControlPosition{-110, -120};
const Vec2 kControlSize{150, 150};

}  // namespace

void buildAdObjects(Scene& scene) {
    SceneObject& holder = scene.createObject("GoogleAdMobController");
    GoogleAdMobController& ads = holder.add<GoogleAdMobController>();

    // Just below the native ad the SDK draws, above the app's interface.
    SceneObject& canvas = holder.addChild("NativeAdCanvas");
    // Order 1,000,009, which also puts the panel over the banner at 1,000,000.
    canvas.add<Canvas>().sortingOrder = AdSdk::kNativeOrder - 1;
    SceneObject& panel = ui::fill(canvas, "nativeclosepanel");
    panel.add<Image>().color = kShade;  // takes the touches meant for what is below
    Button& close = ui::button(panel, "nativeclosebutton", "X", kTopRight, kControlPosition, kControlSize, kControl, 64);
    close.onClick.addBinding(ads, "HideAd");
    SceneObject& countdown = panel.addChild("nativeclosetext");
    // Same corner, offset and size as the close button, so whichever of the two is active fills
    // the same spot.
    ui::place(countdown, kTopRight, kTopRight, kControlPosition, kControlSize);
    ui::roundedImage(countdown, kControl);
    ui::label(countdown, "Text", "5", 64, Color::white(), TextAnchor::MiddleCenter, true);
    // Turned off one by one, so activating the panel alone brings up neither the button nor the
    // countdown.
    close.object().setActive(false);
    countdown.setActive(false);
    panel.setActive(false);
    ads.nativeclosepanel = panel;
    ads.nativeclosebutton = close.object();
    ads.nativeclosetext = countdown;

    scene.createObject("GDPRScript").add<GDPRScript>();
    scene.createObject("internetcheckscript").add<internetcheckscript>();
}

}  // namespace tb
