/*
 * Times a landed ball's removal and plays a thud scaled to the knock.
 */
#include "games/throwing/basketball/ballscript.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collision.h"

namespace tb {

void Ballscript::onCollisionEnter(const Collision& collision) {
    const SceneObject* other = collision.object.get();
    // Comes before the quiet-knock return, so a soft landing still starts the timer.
    if (other && other->compareTag("ground")) invoke("Destroyball", kLifeOnGround);
    const float knock = length(collision.relativeVelocity);
    if (knock < kQuietKnock) return;
    // Volume is knock / 8: 4 m/s gives 0.5, 8 or more gives 1.
    if (AudioSource* thud = object().get<AudioSource>(); thud && thud->clip())
        thud->playOneShot(thud->clip(), std::clamp(knock / 8.0f, 0.15f, 1.0f));
}

void Ballscript::Destroyball() { scene().destroy(object()); }

}  // namespace tb
