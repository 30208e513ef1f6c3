#pragma once
// Shorthands and a table of hand-picked cards for the rules' tests: `card` adds a card
// with no pile, `lay` puts a new card on a pile (turned face down when
// asked).
#include "games/puzzle/klondike/rules/patience_table.h"

namespace tb::test {

using T = PatienceTable;
inline constexpr int kStock = T::kStock;
inline constexpr int kWaste = T::kWaste;
inline constexpr int F0 = T::foundationPile(0);

struct Fixture {
    PatienceTable table;
    int card(int value, CardType type) { return table.addCard(value, type); }
    int lay(int pile, int value, CardType type, CardSide side = CardSide::Front) {
        const int id = card(value, type);
        table.add(pile, id);
        if (side == CardSide::Back) table.turn(id, side);
        return id;
    }
};

}  // namespace tb::test
