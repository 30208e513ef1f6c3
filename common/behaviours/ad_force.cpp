/*
 * Fetches the body through its handle at every physics step, so an empty handle just skips the
 * push.
 */
#include "common/behaviours/ad_force.h"

namespace tb {

void AdForce::reflect(Reflection<AdForce>& r) {
    r.field("m_Rigidbody", &AdForce::m_Rigidbody);
    r.field("m_Thrust", &AdForce::m_Thrust);
}

void AdForce::fixedUpdate() {
    if (Rigidbody* body = m_Rigidbody.get()) body->addForce(kImpulse, ForceMode::Impulse);
}

}  // namespace tb
