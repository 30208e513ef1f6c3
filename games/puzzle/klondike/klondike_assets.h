#pragma once
// The patience game's pictures and sounds, drawn and synthesised in code and
// registered in the asset registry under names starting with "klondike-":
//   texture   klondike-cards (every face and the back in one atlas), klondike-felt,
//             klondike-slot-tableau, klondike-slot-foundation, klondike-slot-stock
//   sprites   klondike-card-<suit>-<value> (suit spades, hearts, diamonds or
//             clubs; value 1 to 13), klondike-card-back, klondike-felt (the
//             table, 8 x 20 units), the three slots (card sized)
//   material  klondike-spark (a soft additive glow, for the sparks of a card sent home)
//   sounds    klondike-click, klondike-place, klondike-refuse, klondike-shuffle,
//             klondike-win
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"
#include "games/puzzle/klondike/rules/card_kinds.h"

namespace tb {

// Registers the generators (once; later calls do nothing).
void defineKlondikeAssets();

// The pictures themselves, made anew on each call (the registry makes each
// once): every face and the back in one atlas, and the felt of the table.
Texture klondikeCardAtlas();
Texture klondikeFeltPicture();

// The sprite name of a card's face.
std::string klondikeCardSprite(CardType type, int value);

// A card in world units.
inline constexpr Vec2 kKlondikeCardSize{1.0f, 1.4f};
// The felt's darkest green, for the camera's clear colour.
inline constexpr Color kKlondikeFeltEdge{0.03f, 0.22f, 0.11f, 1.0f};

}  // namespace tb
