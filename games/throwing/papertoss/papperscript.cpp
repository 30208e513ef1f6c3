/*
 * Schedules a ball's removal once it touches an object tagged "ground", a tag addRoom gives to the
 * Floor alone.
 */
#include "games/throwing/papertoss/papperscript.h"

#include "engine/core/scene.h"
#include "engine/physics3d/collision.h"

namespace tb {

void Papperscript::onCollisionEnter(const Collision& collision) {
    const SceneObject* other = collision.object.get();
    if (other && other->compareTag("ground")) invoke("Destroyball", kLifeOnGround);
}

void Papperscript::Destroyball() { scene().destroy(object()); }

}  // namespace tb
