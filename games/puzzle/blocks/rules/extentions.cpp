/*
 * Reads a trimmed string as a decimal int through std::from_chars, with 0 for each failure.
 */
#include "games/puzzle/blocks/rules/extentions.h"

#include <charconv>

namespace tb {

int Extentions::TryParseInt(std::string_view s, int /*defaultResult*/) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    // from_chars takes no plus sign, so one is dropped here; "+-5" keeps its plus and therefore
    // reads as 0.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    if (s.empty()) return 0;
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc{} || end != s.data() + s.size()) return 0;
    return value;
}

}  // namespace tb
