/*
 * Turns the remote lock text into a vetted list of game numbers in stages, each of which can end
 * the reading early. Size and nesting are measured on the raw text before the parser runs, then
 * the value must be an array of int-sized whole numbers, and last the numbers that name no game
 * are dropped. Problems are returned as text for the caller to log, and `games` is set only when
 * every stage has passed.
 */
#include "hub/lock_list.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace tb {
namespace {

constexpr std::size_t kMaxLength = 4096;
constexpr int kMaxDepth = 4;

// Scans without recursion. Brackets inside strings don't count, and an escaped quote doesn't end a
// string: [[1],"["] gives 2.
int nestingDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

std::string excerpt(const std::string& text) {
    constexpr std::size_t kShown = 80;
    return text.size() <= kShown ? text : text.substr(0, kShown) + "... (" + std::to_string(text.size()) + " bytes)";
}

// A JSON array of whole numbers that fit an int; anything else is refused.
std::optional<std::vector<int>> intList(const nlohmann::json& json, std::string& error) {
    if (!json.is_array()) {
        error = "expected an array of integers";
        return std::nullopt;
    }
    std::vector<int> list;
    for (const nlohmann::json& item : json) {
        // Unsigned values are compared as unsigned, so one above the signed 64-bit range is
        // refused instead of wrapping to a negative. 3.0 is a float to the parser and is refused
        // too.
        const bool fits = item.is_number_unsigned()
                              ? item.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                              : item.is_number_integer() && item.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                    item.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) {
            error = "not an integer game number";
            return std::nullopt;
        }
        list.push_back(static_cast<int>(item.get<std::int64_t>()));
    }
    return list;
}

}  // namespace

LockListReading readLockList(const std::string& text, int gameCount) {
    LockListReading reading;
    if (text.empty()) return reading;
    if (text.size() > kMaxLength || nestingDepth(text) > kMaxDepth) {
        reading.errors.push_back("JSON parsing failed: the lock list is too long or too deeply nested: " + excerpt(text));
        return reading;
    }
    // The false turns parser exceptions off; bad text comes back as a discarded value.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        reading.errors.push_back("JSON parsing failed: not JSON: " + excerpt(text));
        return reading;
    }
    if (parsed.is_null()) {
        reading.warnings.push_back("Parsed intList is null.");
        return reading;
    }
    std::string error;
    std::optional<std::vector<int>> list = intList(parsed, error);
    if (!list) {
        reading.errors.push_back("JSON parsing failed: " + error);
        return reading;
    }
    // Only game numbers lock anything; an empty list unlocks every game.
    const auto notAGame = [gameCount](int game) { return game < 1 || game > gameCount; };
    if (std::any_of(list->begin(), list->end(), notAGame))
        reading.warnings.push_back("Ignoring lock numbers outside 1 to " + std::to_string(gameCount) + ": " + excerpt(text));
    // With 46 games, [3,0,99] becomes [3], while [0] becomes an empty list and not an absent one.
    std::erase_if(*list, notAGame);
    reading.games = std::move(list);
    return reading;
}

}  // namespace tb
