#pragma once
// Klondike patience as a template the hub spawns at the origin: its own
// orthographic main camera over a green felt table, the seven tableau
// piles, four foundations, the stock and the waste, the 52 cards (spawned
// and dealt when the table first runs), the drag handler, the sounds and
// the celebration with its win panel.
#include <string>

#include "engine/core/template.h"
#include "games/puzzle/klondike/rules/card_kinds.h"

namespace tb {

// The whole game; `name` is the catalogue's name for it (copies are named
// "<name>(Clone)").
Template klondikeTemplate(std::string name);

// One card of the deck, named "<Suit> <value>" ("Hearts 7").
Template klondikeCardTemplate(CardType type, int value);

}  // namespace tb
