/*
 * Moves a returning cutter between two posts and trades a bar for a shorter one plus a loose
 * slice.
 */
#include "games/throwing/cutters/cutter_travel.h"

#include "common/cutting/piece_swap.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"

namespace tb {

Vec3 returnPosition(Vec3 from, Vec3 to, float elapsed, float speed, float journeyLength) {
    // At speed 1 over 2.8 units the factor reaches 1 after about 0.93 seconds, and the clamp then
    // holds the cutter at `to`. A zero length skips the division and lands there at once.
    const float f = journeyLength > 0.0f ? clamp01(elapsed * speed / journeyLength * 3.0f) : 1.0f;
    return from + (to - from) * f;
}

SceneObject* cutBar(SceneObject& bar, SceneObject& holder, const Template& shortened, const Template& slice,
                    const Transform& place, const Transform& fallPlace, bool ownScales) {
    SceneObject* rest = swapForPieces(bar, shortened, place.position(), place.rotation(), &holder);
    // A failed swap ends here, before the slice is spawned, so a bar already cut drops no second
    // slice.
    if (!rest) return nullptr;
    if (ownScales) rest->transform().setLocalScale(place.localScale());
    if (slice) {
        SceneObject& piece = holder.scene().spawn(slice, fallPlace.position(), fallPlace.rotation(), &holder);
        if (ownScales) piece.transform().setLocalScale(fallPlace.localScale());
    }
    return rest;
}

}  // namespace tb
