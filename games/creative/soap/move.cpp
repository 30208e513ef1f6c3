/*
 * Moves the knife holder along z with the first finger and sets the mass of the knife, the
 * rigidbody on the holder's first child. The holder's height is left alone, since manager lowers
 * it layer by layer.
 */
#include "games/creative/soap/move.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics3d/rigidbody.h"
#include "games/creative/soap/manager.h"

namespace tb {

void move::reflect(Reflection<move>& r) {
    r.property<move, Vec2>("touch", [](const move& m) { return m.touch.position; });
    r.field("speedModifier", &move::speedModifier);
}

void move::update() {
    if (const manager* game = manager::instance.get(); game && game->finished) return;
    Rigidbody* knife = nullptr;
    if (!object().children().empty()) knife = object().children().front()->get<Rigidbody>();

    if (input().touchCount() == 0) {
        const Vec3 at = transform().position();
        const Vec3 home{kHomeX, at.y, kHomeZ};
        // Each frame covers a share of the way home: 0.02 s x 5 is a tenth. The clamp keeps a
        // frame longer than 0.2 s from overshooting.
        transform().setPosition(at + (home - at) * std::clamp(deltaTime() * kGlideRate, 0.0f, 1.0f));
        if (knife) knife->mass = kIdleMass;
        return;
    }
    touch = input().getTouch(0);
    const float dy = touch.deltaPosition.y;
    if (touch.phase == TouchPhase::Moved) {
        Vec3 at = transform().position();
        at.z += dy * speedModifier;
        transform().setPosition(at);
    }
    if (knife) knife->mass = dy <= 0.0f ? kHoldMass : kPushMass;
}

}  // namespace tb
