#pragma once
// The stall's pieces as templates: the levels (stacks of cans standing on
// the shelf, in play order), one can, the ball and the blast of a bomb can.
#include <vector>

#include "engine/core/template.h"
#include "engine/math/vec.h"
#include "games/toys/cans/rules/can_progression.h"

namespace tb {

// One template per layout; every direct child of a copy is a can.
std::vector<Template> canLevelTemplates(const Template& blastFX);
// A ball on its own body, tagged "ball", with a slightly larger trigger shell
// so the cans it strikes hear it.
Template canBallTemplate();
// Sparks, a flash and smoke; it removes itself after a second and a half.
Template canBlastTemplate();

// The local position of a can standing at `place` on a shelf whose top is at y = 0.
Vec3 canPosition(const CanPlace& place);

}  // namespace tb
