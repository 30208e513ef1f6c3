/*
 * Sums the magnetic force on each body every physics step and switches the player's magnet between
 * its two poles. start() brings the stored startmode, the player's MagneticPole and the label into
 * step, and buttonclicked() later changes them together. fixedUpdate() compares the poles through
 * CalculateGilbertForce(), so a flip is felt from the next physics step on. movemagnet reads the
 * same startmode setting to choose its sound.
 */
#include "games/toys/magnets/magnet_world.h"

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "platform/settings_store.h"

namespace tb {
namespace {

constexpr float kFourPi = 12.566371f;

}  // namespace

void MagnetWorld::reflect(Reflection<MagnetWorld>& r) {
    r.field("magnets", &MagnetWorld::magnets);
    r.field("Permeability", &MagnetWorld::Permeability);
    r.field("MaxForce", &MagnetWorld::MaxForce);
    r.field("magnet", &MagnetWorld::magnet);
    r.field("sr", &MagnetWorld::sr);
    r.field("nailscattering", &MagnetWorld::nailscattering);
    r.field("modeText", &MagnetWorld::modeText);
    r.method("buttonclicked", &MagnetWorld::buttonclicked);
}

void MagnetWorld::start() {
    if (SpriteRenderer* tray = sr.get()) Camera::fitMainCameraToWidth(scene(), 2.0f * tray->worldBounds().extents.x);
    // A startmode left at 1 by earlier play would make the first click choose north, the pole the
    // magnet already has, so it is reset together with the pole.
    if (SettingsStore* settings = scene().services().settings) settings->setInt("startmode", 0);
    if (SceneObject* player = magnet.get())
        if (Magnet* pole = player->get<Magnet>()) pole->MagneticPole = "north";
    showMode(0);
    if (AudioSource* sound = nailscattering.get()) sound->play();
}

void MagnetWorld::buttonclicked() {
    SceneObject* player = magnet.get();
    Animator* look = player ? player->get<Animator>() : nullptr;
    if (look) look->setEnabled(true);
    if (AudioSource* sound = nailscattering.get()) sound->play();
    SettingsStore* settings = scene().services().settings;
    const int startmode = settings ? settings->getInt("startmode") : 0;
    if (startmode != 0 && startmode != 1) return;
    const bool toSouth = startmode == 0;
    if (settings) settings->setInt("startmode", toSouth ? 1 : 0);
    if (look) {
        look->setBool("minus", toSouth);
        look->setBool("plus", !toSouth);
    }
    if (Magnet* pole = player ? player->get<Magnet>() : nullptr) pole->MagneticPole = toSouth ? "south" : "north";
    showMode(toSouth ? 1 : 0);
}

void MagnetWorld::showMode(int startmode) {
    if (Text* label = modeText.get()) label->text = startmode == 0 ? "Pushing: N" : "Pulling: S";
}

// The size falls off as 1/r; the second division by r only turns d into a unit direction.
// Strengths 20 and 5 at distance 1 give 0.05 * 100 / 12.566 = 0.398. Bodies within 0.00001 of each
// other get no force, which avoids dividing by zero.
Vec3 MagnetWorld::CalculateGilbertForce(const Magnet& magnet1, const Magnet& magnet2) const {
    const Vec3 d = magnet2.transform().position() - magnet1.transform().position();
    const float r = length(d);
    if (r <= 0.00001f) return {};
    float f = Permeability * magnet1.MagnetForce * magnet2.MagnetForce / (kFourPi * r);
    if (magnet1.MagneticPole == magnet2.MagneticPole) f = -f;
    return d * (f / r);
}

void MagnetWorld::fixedUpdate() {
    for (const Handle<Magnet>& handle : magnets) {
        Magnet* self = handle.get();
        if (!self || !self->isActiveAndEnabled()) continue;
        Rigidbody* body = self->body.get();
        if (!body) continue;
        Vec3 total;
        for (const Handle<Magnet>& otherHandle : magnets) {
            const Magnet* other = otherHandle.get();
            if (!other || other == self || !other->isActiveAndEnabled() || other->MagnetForce < kWeakestActing)
                continue;
            // Nails grouped under one parent ignore each other, which leaves them to the player's
            // magnet. The strengths then count a second time in the sum: the 0.398 of a 20 and 5
            // pair becomes 0.398 * 100 = 39.8.
            if (other->object().parent() == self->object().parent()) continue;
            total += CalculateGilbertForce(*self, *other) * (self->MagnetForce * other->MagnetForce);
        }
        const float size = length(total);
        if (size > MaxForce) total = total * (MaxForce / size);
        body->addForceAtPosition(total, self->transform().position());
    }
}

}  // namespace tb
