#pragma once
// The block puzzle's play panel (score, board, shape containers, break
// effects, game-over notice, sounds and the play behaviours) and the
// pieces it is built from.
#include "engine/core/template.h"

namespace tb {

Template blockPuzzlePanelTemplate();
// One empty board cell: the slot picture, the probe area, the Block and
// its image child.
Template blockCellTemplate();
// The break effect of block colour `colour` (1, 2, ...).
Template blockBreakTemplate(int colour);

}  // namespace tb
