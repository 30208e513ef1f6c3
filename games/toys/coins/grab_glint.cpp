/*
 * Compares each finger spring with its state in the previous frame and emits a burst only on the
 * change from free to holding, so a long drag flashes once.
 */
#include "games/toys/coins/grab_glint.h"

#include "common/drag/multi_drag_rigidbody_3d.h"
#include "engine/core/handle_codec.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/joints.h"

namespace tb {

void GrabGlint::reflect(Reflection<GrabGlint>& r) { r.field("glint", &GrabGlint::glint); }

void GrabGlint::update() {
    const MultiDragRigidbody3D* drag = object().get<MultiDragRigidbody3D>();
    if (!drag) return;
    // Follows the number of springs; new entries start as not holding, so a spring already
    // attached when first seen also flashes.
    holding_.resize(drag->springJoints.size(), false);
    for (std::size_t k = 0; k < drag->springJoints.size(); ++k) {
        const SpringJoint* spring = drag->springJoints[k].get();
        const bool holds = spring && spring->connectedBody.get() != nullptr;
        if (holds && !holding_[k])
            if (ParticleSystem* burst = glint.get()) {
                // Just in front of the held coin, towards the camera.
                burst->transform().setPosition(spring->transform().position() + Vec3{0.0f, 0.0f, -0.5f});
                burst->emit(6);
            }
        holding_[k] = holds;
    }
}

}  // namespace tb
