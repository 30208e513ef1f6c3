#pragma once
// The way back through a game: the table as it stood before each move,
// the latest last. A move of the player (a drop, a tap that sends a card
// home, a draw from the stock, the recycling of the waste) records the
// table first; undo puts the latest record back and forgets it, so undo
// after undo walks back to the deal.
#include <cstddef>
#include <vector>

#include "games/puzzle/klondike/rules/patience_table.h"

namespace tb {

class TableHistory {
public:
    // Remembers `table` as it is now, before a change.
    void record(const PatienceTable& table);
    // Puts the latest table back into `table`; false (and `table` kept)
    // when there is nothing to go back to.
    bool undo(PatienceTable& table);
    // Forgets everything (a new deal).
    void clear() { states_.clear(); }

    bool empty() const { return states_.empty(); }
    std::size_t size() const { return states_.size(); }

private:
    std::vector<PatienceTable> states_;
};

}  // namespace tb
