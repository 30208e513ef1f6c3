/*
 * Eases the room light and the scene's ambient colour towards one of three fixed looks. Each frame
 * the look is chosen anew from which lamps are active, so no switch has to notify this class.
 * start() saves the ambient colour and sets the first look at once, update() blends from the
 * current values, and onDestroy() puts the saved colour back.
 */
#include "games/toys/lightswitches/room_lighting.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/environment.h"

namespace tb {
namespace {

struct RoomLook {
    Color light;
    float intensity;
    Color ambient;
};

constexpr RoomLook kCeiling{{1.0f, 0.93f, 0.80f, 1.0f}, 1.1f, {0.42f, 0.38f, 0.36f, 1.0f}};
constexpr RoomLook kDesk{{1.0f, 0.70f, 0.40f, 1.0f}, 0.75f, {0.20f, 0.16f, 0.16f, 1.0f}};
constexpr RoomLook kMoon{{0.55f, 0.62f, 1.0f, 1.0f}, 0.35f, {0.10f, 0.11f, 0.18f, 1.0f}};

// An empty handle counts as off, and so does a lamp whose parent is hidden.
bool lit(const Handle<SceneObject>& lamp) {
    const SceneObject* o = lamp.get();
    return o && o->activeInHierarchy();
}

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The lamp that is on decides: the ceiling lamp outshines the desk lamp.
const RoomLook& lookFor(bool ceiling, bool desk) { return ceiling ? kCeiling : desk ? kDesk : kMoon; }

}  // namespace

void RoomLighting::reflect(Reflection<RoomLighting>& r) {
    r.field("ceilingLamp", &RoomLighting::ceilingLamp);
    r.field("deskLamp", &RoomLighting::deskLamp);
    r.field("roomLight", &RoomLighting::roomLight);
    r.field("fadeSeconds", &RoomLighting::fadeSeconds);
}

float RoomLighting::targetIntensity() const { return lookFor(lit(ceilingLamp), lit(deskLamp)).intensity; }

Color RoomLighting::targetAmbient() const { return lookFor(lit(ceilingLamp), lit(deskLamp)).ambient; }

void RoomLighting::start() {
    // Saved before the first look overwrites it.
    ambientBefore_ = scene().environment().ambient;
    ambientTaken_ = true;
    // The room opens as it is, without a fade.
    const RoomLook& look = lookFor(lit(ceilingLamp), lit(deskLamp));
    scene().environment().ambient = look.ambient;
    if (Light* light = roomLight.get()) {
        light->color = look.light;
        light->intensity = look.intensity;
    }
}

void RoomLighting::update() {
    const RoomLook& look = lookFor(lit(ceilingLamp), lit(deskLamp));
    // The share covered in a frame follows its length, so the fade takes the same time at any
    // frame rate: 0.016 s with fadeSeconds 0.12 gives 1 - exp(-0.133), about 12%. Zero or less
    // jumps straight to the look and avoids the division.
    const float t = fadeSeconds > 0.0f ? 1.0f - std::exp(-deltaTime() / fadeSeconds) : 1.0f;
    Color& ambient = scene().environment().ambient;
    ambient = mix(ambient, look.ambient, t);
    if (Light* light = roomLight.get()) {
        light->color = mix(light->color, look.light, t);
        light->intensity += (look.intensity - light->intensity) * t;
    }
}

void RoomLighting::onDestroy() {
    // Without the flag, an object destroyed before start() ran would write the default colour into
    // the scene.
    if (ambientTaken_) scene().environment().ambient = ambientBefore_;
}

}  // namespace tb
