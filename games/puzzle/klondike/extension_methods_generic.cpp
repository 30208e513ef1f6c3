/*
 * Hands a list of cards to a pile back to front, one Card::Move call per card, passing over null
 * entries.
 */
#include "games/puzzle/klondike/extension_methods_generic.h"

#include "games/puzzle/klondike/card.h"
#include "games/puzzle/klondike/card_pile.h"

namespace tb::ExtensionMethods_Generic {

void Move(const std::vector<Card*>& cards, CardPile& newCardPile) {
    for (auto it = cards.rbegin(); it != cards.rend(); ++it)
        if (*it) (*it)->Move(newCardPile, false);
}

}  // namespace tb::ExtensionMethods_Generic
