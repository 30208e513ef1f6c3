#pragma once
// A simple player for tests: what it would do next on a table. It sends
// cards home first, then moves the face-up run that uncovers a card (or
// empties a pile for a king), then plays the waste, and draws otherwise;
// it gives up after a whole pass through the stock without a move.
#include "games/puzzle/klondike/rules/patience_table.h"

namespace tb::test {

struct Play {
    enum class Kind { None, Draw, Move };
    Kind kind = Kind::None;
    int card = -1;
    int pile = -1;
};

class GreedyPlayer {
public:
    Play next(const PatienceTable& t);

private:
    int drawsWithoutMove_ = 0;
};

inline bool canTake(const PatienceTable& t, int pile, int card) {
    const int top = t.topCard(pile);
    return top < 0 ? t.canPutOnEmpty(pile, card) : t.canPutOnCard(top, card);
}

inline Play GreedyPlayer::next(const PatienceTable& t) {
    auto move = [this](int card, int pile) {
        drawsWithoutMove_ = 0;
        return Play{Play::Kind::Move, card, pile};
    };
    std::vector<int> tops;
    for (int p = 0; p < PatienceTable::kTableauPiles; ++p)
        if (t.topCard(p) >= 0) tops.push_back(t.topCard(p));
    if (t.topCard(PatienceTable::kWaste) >= 0) tops.push_back(t.topCard(PatienceTable::kWaste));
    for (int card : tops)
        for (int f = 0; f < PatienceTable::kFoundations; ++f)
            if (canTake(t, PatienceTable::foundationPile(f), card)) return move(card, PatienceTable::foundationPile(f));

    for (int p = 0; p < PatienceTable::kTableauPiles; ++p) {
        const std::vector<int>& cards = t.pile(p);
        std::size_t base = 0;
        while (base < cards.size() && t.card(cards[base]).side == CardSide::Back) ++base;
        if (base == cards.size()) continue;
        const int card = cards[base];
        const bool king = t.card(card).value == 13;
        if (base == 0 && king) continue;  // a king already heading its own pile
        for (int q = 0; q < PatienceTable::kTableauPiles; ++q) {
            if (q == p) continue;
            if (t.pile(q).empty() ? king : canTake(t, q, card)) return move(card, q);
        }
    }

    if (const int waste = t.topCard(PatienceTable::kWaste); waste >= 0)
        for (int q = 0; q < PatienceTable::kTableauPiles; ++q)
            if (canTake(t, q, waste)) return move(waste, q);

    const int drawable = static_cast<int>(t.pile(PatienceTable::kStock).size() + t.pile(PatienceTable::kWaste).size());
    if (drawable > 0 && drawsWithoutMove_ <= drawable) {
        ++drawsWithoutMove_;
        return {Play::Kind::Draw, -1, -1};
    }
    return {};
}

}  // namespace tb::test
