/*
 * Both behaviours remove their whole object through the scene, not just themselves.
 */
#include "games/throwing/axe/destroyit.h"

#include "engine/core/scene.h"

namespace tb {

void Destroyit::Destroyita() { scene().destroy(object()); }

void particledie::start() { scene().destroy(object(), kLifetime); }

}  // namespace tb
