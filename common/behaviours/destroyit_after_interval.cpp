/*
 * start() schedules Destroyit() by its registered name, so the two strings must match.
 */
#include "common/behaviours/destroyit_after_interval.h"

#include "engine/core/scene.h"

namespace tb {

void DestroyitAfterInterval::start() { invoke("Destroyit", Interval); }

void DestroyitAfterInterval::Destroyit() { scene().destroy(object()); }

}  // namespace tb
