#include "app/demo_scene.h"

#include "engine/core/scene.h"
#include "platform/analytics_log.h"
#include "platform/device_services.h"
#include "platform/settings_store.h"

namespace tb {
namespace {

// Turns its object; every new touch counts as a tap (kept in the settings
// store as "demoTaps") and tints the background by where it lands. The back
// key quits, as on the home screen of a phone.
class DemoToy : public Behaviour {
public:
    float spinSpeed = 45.0f;  // degrees per second
    int taps = 0;

    static void reflect(Reflection<DemoToy>& r) {
        r.field("spinSpeed", &DemoToy::spinSpeed);
        r.field("taps", &DemoToy::taps);
        r.method("resetTaps", &DemoToy::resetTaps);
    }

    void start() override {
        if (services().settings) taps = services().settings->getInt("demoTaps");
    }

    void update() override {
        transform().rotate(Vec3::up(), spinSpeed * deltaTime());
        const Screen& screen = scene().screen();
        for (int i = 0; i < input().touchCount(); ++i) {
            const Touch t = input().getTouch(i);
            if (t.phase != TouchPhase::Began) continue;
            ++taps;
            if (services().settings) services().settings->setInt("demoTaps", taps);
            if (services().analytics) services().analytics->logEvent("demo_tap");
            const float hue = clamp01(t.position.x / static_cast<float>(screen.width));
            const float value = 0.35f + 0.4f * clamp01(t.position.y / static_cast<float>(screen.height));
            scene().environment().ambient = fromHSV(hue, 0.45f, value);
        }
        if (input().backPressed() && services().device) services().device->requestQuit();
    }

    void resetTaps() {
        taps = 0;
        if (services().settings) services().settings->setInt("demoTaps", 0);
    }
};

}  // namespace

void buildDemoScene(Scene& scene) {
    SceneObject& demo = scene.createObject("Demo");
    demo.add<DemoToy>();
    SceneObject& spinner = demo.addChild("Spinner");
    spinner.transform().setLocalPosition({0, 1, 0});
}

}  // namespace tb
