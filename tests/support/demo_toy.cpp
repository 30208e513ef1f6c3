/*
 * Animates a spinner and answers touches with colour, particles, sound and a squash, and spawns a
 * bounded number of falling shapes on request. update() carries each accepted touch through to
 * pop(), which can also be called by its registered name, as can drop() and resetTaps(). Handles
 * and services are tested before use, so an absent one skips just its own effect. start() loads
 * the tap count, and each tap or reset writes it back; the drop count is not stored.
 */
#include "tests/support/demo_toy.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle_codec.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "engine/ui/event_system.h"
#include "platform/analytics_log.h"
#include "platform/device_services.h"
#include "platform/settings_store.h"

namespace tb {

void DemoToy::reflect(Reflection<DemoToy>& r) {
    r.field("spinSpeed", &DemoToy::spinSpeed);
    r.field("taps", &DemoToy::taps);
    r.field("drops", &DemoToy::drops);
    r.field("maxShapes", &DemoToy::maxShapes);
    r.field("spinner", &DemoToy::spinner);
    r.field("burst", &DemoToy::burst);
    r.field("sound", &DemoToy::sound);
    r.method("resetTaps", &DemoToy::resetTaps);
    r.method("pop", &DemoToy::pop);
    r.method("drop", &DemoToy::drop);
}

void DemoToy::start() {
    if (services().settings) taps = services().settings->getInt("demoTaps");
}

void DemoToy::update() {
    // Scaling by the frame time keeps the speed independent of frame rate: 45 degrees per second
    // over 1/60 s turns 0.75 degrees.
    if (SceneObject* s = spinner.get()) s->transform().rotate(Vec3::up(), spinSpeed * deltaTime());
    const Screen& screen = scene().screen();
    for (const Touch& t : input().touches()) {
        if (t.phase != TouchPhase::Began || isPointerOverUi(scene(), t.fingerId)) continue;
        ++taps;
        if (services().settings) services().settings->setInt("demoTaps", taps);
        if (services().analytics) services().analytics->logEvent("demo_tap");
        // A touch at x = 270 on a 1080-pixel-wide screen gives hue 0.25; height moves the
        // brightness between 0.35 and 0.75.
        const float hue = clamp01(t.position.x / static_cast<float>(screen.width));
        const float value = 0.35f + 0.4f * clamp01(t.position.y / static_cast<float>(screen.height));
        scene().environment().ambient = fromHSV(hue, 0.45f, value);
        pop();
    }
    if (input().backPressed() && services().device) services().device->requestQuit();
}

void DemoToy::resetTaps() {
    taps = 0;
    if (services().settings) services().settings->setInt("demoTaps", 0);
}

void DemoToy::pop() {
    if (ParticleSystem* b = burst.get()) b->emit(40);
    if (AudioSource* s = sound.get()) s->playOneShot(assets().sound("pop"));
    if (SceneObject* s = spinner.get()) {
        // Two yoyo loops go out and back, 0.24 s in all, ending at the starting scale.
        tweenScale(s->transform(), {1.25f, 0.8f, 1.25f}, 0.12f)
            .ease(Ease::OutQuad)
            .loops(2, LoopType::Yoyo);
    }
}

void DemoToy::drop() {
    if (!shape) return;
    ++drops;
    const Vec3 at{random().range(-2.0f, 2.0f), 7.0f, 2.5f};
    // Dropping dead handles first makes the size count live shapes only, and lets the loop below
    // dereference the front one.
    std::erase_if(shapes_, [](const Handle<SceneObject>& h) { return !h.get(); });
    // Makes room before spawning: with 24 live and a limit of 24, the oldest goes, leaving 23 plus
    // the new one. A limit below 1 acts as 1.
    while (!shapes_.empty() && static_cast<int>(shapes_.size()) >= std::max(maxShapes, 1)) {
        scene().destroy(*shapes_.front().get());
        shapes_.erase(shapes_.begin());
    }
    shapes_.push_back(scene().spawn(shape, at, angleAxis(random().range(0.0f, 360.0f), Vec3::forward()), &object()));
}

}  // namespace tb
