/*
 * Schedules the removal once, in start(), and needs no per-frame work.
 */
#include "common/behaviours/auto_destroy.h"

#include "engine/core/scene.h"

namespace tb {

void AutoDestroy::start() { scene().destroy(object(), kLifetime); }

}  // namespace tb
