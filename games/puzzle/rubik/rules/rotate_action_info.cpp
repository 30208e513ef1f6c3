/*
 * Builds lists of layer turns from move text and inverts such lists. The parser strips spaces,
 * then walks the text once with a stack of move lists, in which the top list belongs to the
 * innermost open group. A letter becomes one turn, is reversed if marked, and is appended with its
 * repeats; a closing bracket pops its list and appends it to the one below in the same way. The
 * helpers share the parser's index and leave it on the last character they consumed.
 */
#include "games/puzzle/rubik/rules/rotate_action_info.h"

#include <algorithm>
#include <optional>

namespace tb {

// Undoing a sequence means undoing its last move first, so both steps are needed: X 90, Y 90
// becomes Y -90, X -90.
void RotateActionInfo::ReverseRotateActionInfoList(std::vector<RotateActionInfo>& list) {
    for (RotateActionInfo& move : list) move.angle = -move.angle;
    std::reverse(list.begin(), list.end());
}

namespace {

// A face is floor 0 of its own outward axis, so L is +90 about the opposite of `r`. M is -90 about
// `r`, which turns the same way as L.
std::optional<RotateActionInfo> moveOfLetter(char c, AxisName r, AxisName u, AxisName f) {
    switch (c) {
        case 'R': return RotateActionInfo{r, {0}, 90.0f};
        case 'L': return RotateActionInfo{oppositeAxis(r), {0}, 90.0f};
        case 'U': return RotateActionInfo{u, {0}, 90.0f};
        case 'D': return RotateActionInfo{oppositeAxis(u), {0}, 90.0f};
        case 'F': return RotateActionInfo{f, {0}, 90.0f};
        case 'B': return RotateActionInfo{oppositeAxis(f), {0}, 90.0f};
        case 'M': return RotateActionInfo{r, {1}, -90.0f};
        case 'x': return RotateActionInfo{r, {0, 1, 2}, 90.0f};
        case 'y': return RotateActionInfo{u, {0, 1, 2}, 90.0f};
        case 'z': return RotateActionInfo{f, {0, 1, 2}, 90.0f};
        case 'r': case 'l': case 'u': case 'd': case 'f': case 'b': {
            // The capital is one of the six face letters, so this recursion goes one level deep
            // and the result is never empty: 'r' takes R's axis and angle, then floors 0 and 1.
            RotateActionInfo wide = *moveOfLetter(static_cast<char>(c - 'a' + 'A'), r, u, f);
            wide.floor = {0, 1};
            return wide;
        }
        default: return std::nullopt;
    }
}

// The repeat marks after a move or a group: a 2 adds one more copy of
// `unit`, then a 3 two more.
void appendWithRepeats(std::vector<RotateActionInfo>& list, const std::vector<RotateActionInfo>& unit,
                       std::string_view text, std::size_t& i) {
    list.insert(list.end(), unit.begin(), unit.end());
    // A repeat adds whole copies and leaves the angle alone, so "R2" yields two 90 degree moves.
    // The marks are tried once each in this order: "R23" yields 1 + 1 + 2 = 4 moves.
    for (auto [mark, copies] : {std::pair{'2', 1}, std::pair{'3', 2}}) {
        if (i + 1 < text.size() && text[i + 1] == mark) {
            ++i;
            for (int n = 0; n < copies; ++n) list.insert(list.end(), unit.begin(), unit.end());
        }
    }
}

}  // namespace

std::vector<RotateActionInfo> RotateActionInfo::ParseAlgorithms(std::string_view raw, AxisName rFace,
                                                                 AxisName uFace, AxisName fFace,
                                                                 std::string* error) {
    std::string text;
    for (char c : raw)
        if (c != ' ') text.push_back(c);

    std::vector<std::vector<RotateActionInfo>> stack(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            stack.emplace_back();
        } else if (c == ')') {
            if (stack.size() < 2) {
                if (error) *error = "Unmatched algorithms char ')'";
                return {};
            }
            // The group is moved out and popped first, so that back() is the enclosing list and
            // `unit` doesn't alias the list being extended.
            std::vector<RotateActionInfo> group = std::move(stack.back());
            stack.pop_back();
            appendWithRepeats(stack.back(), group, text, i);
        } else if (std::optional<RotateActionInfo> move = moveOfLetter(c, rFace, uFace, fFace)) {
            // The reverse mark is looked for before the repeats, so "R'2" is two -90 moves, while
            // in "R2'" the mark is reached as an unknown character.
            if (i + 1 < text.size() && text[i + 1] == '\'') {
                ++i;
                move->angle = -move->angle;
            }
            appendWithRepeats(stack.back(), {*move}, text, i);
        } else {
            if (error) *error = std::string("Unknown algorithms char '") + c + "'";
            return {};
        }
    }
    return stack.back();
}

}  // namespace tb
