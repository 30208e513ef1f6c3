#pragma once
// A whole item replaced by its cut pieces: the pieces appear where the
// whole was, every body among them moves on as the whole was moving there
// (its velocity at the piece and its spin), and the whole is gone at once
// for the rest of the frame, so a second contact in the same step (another
// collider of the same item, a second blade) cannot cut it again.
#include "engine/core/template.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace tb {

class SceneObject;

// How a whole was moving when it was cut; still for a whole with no body.
struct PieceMotion {
    Vec3 velocity;
    Vec3 angularVelocity;  // rad/s
    Vec3 centre;           // the world point `velocity` belongs to
};

// The motion of the whole's own body (or the body above it).
PieceMotion motionOf(const SceneObject& whole);
// Sets every dynamic body in `pieces` moving as `motion` says at its centre.
void giveMotion(SceneObject& pieces, const PieceMotion& motion);

// The top-level object above `object` (itself at the top): the running game
// copy, under which pieces and effects go so that leaving the game removes them.
SceneObject& copyRootOf(SceneObject& object);

// True while `whole` can still be cut: active, and not on its way out.
bool isCuttable(const SceneObject& whole);

// Hides and destroys `whole`, then spawns `pieces` at `position` and
// `rotation` under `parent` (nullptr: top level) with the whole's motion.
// nullptr, and nothing changes, when the whole cannot be cut (already cut)
// or the template is empty.
SceneObject* swapForPieces(SceneObject& whole, const Template& pieces, Vec3 position, Quat rotation,
                           SceneObject* parent);
// The same at the whole's own place.
SceneObject* swapForPieces(SceneObject& whole, const Template& pieces, SceneObject* parent);

}  // namespace tb
