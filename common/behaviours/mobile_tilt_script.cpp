#include "common/behaviours/mobile_tilt_script.h"

#include "engine/core/scene.h"
#include "engine/physics3d/rigidbody.h"

namespace tb {

void MobileTiltScript::reflect(Reflection<MobileTiltScript>& r) {
    r.field("tiltSpeed", &MobileTiltScript::tiltSpeed);
    r.field("dx", &MobileTiltScript::dx);
    r.field("dy", &MobileTiltScript::dy);
}

void MobileTiltScript::start() { body_ = object().get<Rigidbody>(); }

void MobileTiltScript::update() {
    const Vec3 g = input().acceleration();
    dx = g.x * tiltSpeed;
    dy = g.y * tiltSpeed;
}

void MobileTiltScript::fixedUpdate() {
    Rigidbody* body = body_.get();
    if (!body) return;
    body->setVelocity({dx, 0.0f, dy});
    // Gravity would pull the body down by g * dt during the step that
    // follows; holding it off keeps the body at its height.
    if (body->useGravity) body->addForce(-scene().environment().gravity, ForceMode::Acceleration);
}

}  // namespace tb
