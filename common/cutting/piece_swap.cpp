/*
 * Replaces an object with a spawned set of pieces that carry on its motion. The motion is read
 * first, then the whole is hidden and destroyed, then the pieces are spawned and each dynamic body
 * among them receives its share of velocity and spin.
 */
#include "common/cutting/piece_swap.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/math/vec.h"
#include "engine/physics3d/rigidbody.h"

namespace tb {

PieceMotion motionOf(const SceneObject& whole) {
    PieceMotion motion;
    motion.centre = whole.transform().position();
    const Rigidbody* body = whole.getInParent<Rigidbody>();
    // Without a live dynamic body the motion stays zero, centred on the object's position.
    if (!body || body->isKinematic || !body->isActiveAndEnabled()) return motion;
    motion.centre = body->worldCenterOfMass();
    motion.velocity = body->velocity();
    motion.angularVelocity = body->angularVelocity();
    return motion;
}

void giveMotion(SceneObject& pieces, const PieceMotion& motion) {
    for (Rigidbody* body : pieces.getAllInChildren<Rigidbody>()) {
        if (body->isKinematic) continue;
        const Vec3 arm = body->worldCenterOfMass() - motion.centre;
        // Spin adds speed with distance from the centre: 2 rad/s about Y and an arm of 1 along X
        // add (0, 0, -2).
        body->setVelocity(motion.velocity + cross(motion.angularVelocity, arm));
        body->setAngularVelocity(motion.angularVelocity);
    }
}

SceneObject& copyRootOf(SceneObject& object) {
    SceneObject* top = &object;
    while (SceneObject* up = top->parent()) top = up;
    return *top;
}

bool isCuttable(const SceneObject& whole) { return whole.activeInHierarchy() && !whole.destroyPending(); }

SceneObject* swapForPieces(SceneObject& whole, const Template& pieces, Vec3 position, Quat rotation,
                           SceneObject* parent) {
    if (!isCuttable(whole) || !pieces) return nullptr;
    // Must come before the whole is deactivated, because an inactive body would be read as still.
    const PieceMotion motion = motionOf(whole);
    Scene& scene = whole.scene();
    // Makes isCuttable false at once, so another contact in the same frame gets nullptr.
    whole.setActive(false);
    scene.destroy(whole);
    SceneObject& cut = scene.spawn(pieces, position, rotation, parent);
    giveMotion(cut, motion);
    return &cut;
}

SceneObject* swapForPieces(SceneObject& whole, const Template& pieces, SceneObject* parent) {
    return swapForPieces(whole, pieces, whole.transform().position(), whole.transform().rotation(), parent);
}

}  // namespace tb
