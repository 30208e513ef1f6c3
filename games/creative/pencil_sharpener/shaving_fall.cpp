/*
 * Tosses one shaving from its spawn point with random speed, spin and tilt, then integrates its
 * fall frame by frame until it lands. Age runs on in the air and on the floor alike, and at
 * `lifetime` the whole object is destroyed.
 */
#include "games/creative/pencil_sharpener/shaving_fall.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace tb {

void ShavingFall::start() {
    Random& rng = random();
    velocity = {rng.range(-1.5f, 1.5f), rng.range(0.5f, 2.5f), 0.0f};
    spin = rng.range(-360.0f, 360.0f);
    transform().setLocalEulerAngles({0.0f, 0.0f, rng.range(0.0f, 360.0f)});
}

void ShavingFall::update() {
    const float dt = deltaTime();
    age += dt;
    Vec3 at = transform().position();
    if (at.y > floorY) {
        velocity.y -= gravity * dt;
        at += velocity * dt;
        // Landing exactly on floorY makes the test above fail from the next frame on, so the
        // shaving stops moving and turning.
        at.y = std::max(at.y, floorY);
        transform().setPosition(at);
        transform().rotate(Vec3{0.0f, 0.0f, 1.0f}, spin * dt);
    }
    // Shrinks away over its last half second.
    const float fade = std::clamp((lifetime - age) / 0.5f, 0.0f, 1.0f);
    transform().setLocalScale({fade, fade, fade});
    if (age >= lifetime) scene().destroy(object());
}

}  // namespace tb
