#pragma once
// The tic-tac ball toss as a template the hub spawns at the origin: a table
// with a board of nine cups, the stand where each ball drops in, die zones
// under the table, the camera above the thrower and the score.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template ticTacTossTemplate(std::string name);

// A ball: a rigid body with a sphere collider and its tictacBallscript.
Template ticTacBallTemplate();

}  // namespace tb
