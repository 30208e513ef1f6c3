/*
 * Takes the object's own angles at start, then advances that stored copy and writes it back every
 * update.
 */
#include "hub/rotate.h"

#include "engine/core/transform.h"

namespace tb {

void Rotate::reflect(Reflection<Rotate>& r) { r.field("angle", &Rotate::angle); }

void Rotate::start() { angle = transform().eulerAngles(); }

void Rotate::update() {
    angle.y += kDegreesPerSecond * deltaTime();
    transform().setEulerAngles(angle);
}

}  // namespace tb
