#include "services/ads/scripted_sdks.h"

#include "engine/core/scene.h"
#include "engine/core/screen.h"

namespace tb {

bool installScriptedSdks(Scene& scene, const SdkScript& script) {
    if (scene.findSystem<ConsentSdk>() || scene.findSystem<AdSdk>()) return false;
    scene.addSystem(makeScriptedConsentSdk(scene, script.consent));
    scene.addSystem(makeScriptedAdSdk(scene, script.ads));
    return true;
}

ConsentSdk& consentSdk(Scene& scene) {
    if (auto* installed = scene.findSystem<ConsentSdk>()) return *installed;
    return scene.addSystem(makeScriptedConsentSdk(scene, ConsentScript{}));
}

AdSdk& adSdk(Scene& scene) {
    if (auto* installed = scene.findSystem<AdSdk>()) return *installed;
    return scene.addSystem(makeScriptedAdSdk(scene, AdsScript{}));
}

AdSize AdSize::anchoredAdaptiveFullWidth(const Screen& screen) {
    // About a fifteenth of the longer side in portrait, a tenth of the
    // shorter one in landscape, within the usual 50 to 150 pixels.
    const bool portrait = screen.height >= screen.width;
    const int strip = portrait ? screen.height / 15 : screen.height / 10;
    return {screen.width, std::clamp(strip, 50, 150)};
}

}  // namespace tb
