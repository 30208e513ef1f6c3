#include "games/puzzle/klondike/rules/best_pile.h"

namespace tb {

bool pileTakes(const PatienceTable& table, int pile, int card) {
    const int top = table.topCard(pile);
    return top < 0 ? table.canPutOnEmpty(pile, card) : table.canPutOnCard(top, card);
}

int bestPileFor(const PatienceTable& table, int card) {
    if (card < 0 || card >= table.cardCount() || !table.isDraggable(card)) return -1;
    const int from = table.card(card).pile;
    if (PatienceTable::kindOf(from) != PileKind::Foundation && !table.carriesCards(card))
        for (int f = 0; f < PatienceTable::kFoundations; ++f)
            if (pileTakes(table, PatienceTable::foundationPile(f), card)) return PatienceTable::foundationPile(f);
    // The effect of the move on the pile the card leaves (a card turned up,
    // a pile emptied) is the same whichever pile takes it, so the leftmost
    // taker is as good as any.
    for (int t = 0; t < PatienceTable::kTableauPiles; ++t) {
        const int pile = PatienceTable::tableauPile(t);
        if (pile != from && pileTakes(table, pile, card)) return pile;
    }
    return -1;
}

}  // namespace tb
