#pragma once
// Where a tap sends a card: the pile a player most likely means when they
// tap a card instead of dragging it.
#include "games/puzzle/klondike/rules/patience_table.h"

namespace tb {

// Whether `pile` would take `card` (with the cards lying on it) on its top
// card, or on its own area while it is empty.
bool pileTakes(const PatienceTable& table, int pile, int card);

// The pile a tapped card goes to with the cards lying on it, or -1 when it
// cannot move: a foundation first (only a card that carries nothing, and
// never from one foundation to another), else a tableau pile other than its
// own, the leftmost that takes it. A face-down card, a covered waste card
// and the stock's cards never move by a tap.
int bestPileFor(const PatienceTable& table, int card);

}  // namespace tb
