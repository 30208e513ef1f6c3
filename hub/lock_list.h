#pragma once
// The remote list of locked games: a JSON array of game numbers held in a
// string. It is outside input, so it is read only while it is short and
// flat enough to be such a list, and what is reported of a bad one is a
// short excerpt.
#include <optional>
#include <string>
#include <vector>

namespace tb {

struct LockListReading {
    std::optional<std::vector<int>> games;  // the games to lock; nothing: keep the scene's list
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

// Numbers outside 1 to `gameCount` are dropped with a warning; an empty
// text or "null" keeps the scene's list.
LockListReading readLockList(const std::string& text, int gameCount);

}  // namespace tb
