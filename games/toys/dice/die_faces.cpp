/*
 * Turns a die face into its trigger name and a trigger name back into a score.
 */
#include "games/toys/dice/die_faces.h"

#include <charconv>

namespace tb {

std::string faceTriggerName(const DieFace& face) { return "T" + std::to_string(7 - face.pips); }

int diceScoreOfName(const std::string& name) {
    if (name.size() < 2 || name.size() > 3 || name[0] != 'T') return 0;
    if (name[1] == '0') return 0;  // no leading zero: "T01" is not a face
    int value = 0;
    const char* end = name.data() + name.size();
    const auto [rest, error] = std::from_chars(name.data() + 1, end, value);
    // The digits must run to the end: "T1x" stops early and "T11" is out of range, so both read 0.
    if (error != std::errc() || rest != end || value < 1 || value > 10) return 0;
    return value;
}

}  // namespace tb
