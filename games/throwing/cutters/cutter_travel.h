#pragma once
// What the two cutting machines share: the cutter's stroke and its glide
// back, and the swap of a bar for its shortened bar and falling slice.
#include "engine/core/template.h"
#include "engine/math/vec.h"

namespace tb {

class SceneObject;
class Transform;

inline constexpr float kStrokeSpeed = 1.5f;  // world units per second while the button is held

// Where a returning cutter is `elapsed` seconds into its return from `from`
// to `to`: the return takes journeyLength / (3 × speed) seconds.
Vec3 returnPosition(Vec3 from, Vec3 to, float elapsed, float speed, float journeyLength);

// Replaces `bar` (under `holder`) by a shortened bar at `place` and drops a
// slice at `fallPlace`; with `ownScales` each piece takes the local scale of
// its place. Returns the shortened bar, or nullptr when `bar` was already cut.
SceneObject* cutBar(SceneObject& bar, SceneObject& holder, const Template& shortened, const Template& slice,
                    const Transform& place, const Transform& fallPlace, bool ownScales);

}  // namespace tb
