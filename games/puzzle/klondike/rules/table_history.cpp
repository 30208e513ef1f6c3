/*
 * Whole tables are copied onto a stack, so undo moves the newest back without replaying any rule.
 */
#include "games/puzzle/klondike/rules/table_history.h"

#include <utility>

namespace tb {

void TableHistory::record(const PatienceTable& table) { states_.push_back(table); }

bool TableHistory::undo(PatienceTable& table) {
    if (states_.empty()) return false;
    table = std::move(states_.back());
    states_.pop_back();
    return true;
}

}  // namespace tb
