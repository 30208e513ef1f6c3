/*
 * Builds the stall's level layouts from two shapes, pyramids and towers, and works out which level
 * index is played next. The layout table is made on the first call and shared afterwards; the
 * other functions keep no state.
 */
#include "games/toys/cans/rules/can_progression.h"

#include <algorithm>
#include <charconv>

namespace tb {
namespace {

// Centre to centre this is 2 * 0.3 + 0.04 = 0.64, which leaves a gap of 0.04 between neighbours.
constexpr float kSpacing = 2.0f * kCanRadius + 0.04f;

// A pyramid of `base` cans, with bombs at the given indices (counted from
// the bottom left).
std::vector<CanPlace> pyramid(int base, std::vector<int> bombs = {}) {
    std::vector<CanPlace> cans;
    for (int row = 0; row < base; ++row) {
        const int count = base - row;
        for (int i = 0; i < count; ++i) {
            // The size before the push is the index of the can being added. With a base of 4,
            // bombs {1, 2} are the middle two of the bottom row.
            const bool bomb = std::find(bombs.begin(), bombs.end(), static_cast<int>(cans.size())) != bombs.end();
            // Each row is centred on 0, so a base of 3 gives -0.64, 0, 0.64 and above it -0.32,
            // 0.32, each upper can bridging two lower ones.
            cans.push_back({(static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * kSpacing, row, bomb});
        }
    }
    return cans;
}

std::vector<CanPlace> towers(std::vector<float> columns, int height, int bombRow = -1) {
    std::vector<CanPlace> cans;
    // A bomb goes into the first column alone; the default row of -1 matches none.
    for (float x : columns)
        for (int row = 0; row < height; ++row) cans.push_back({x, row, row == bombRow && x == columns.front()});
    return cans;
}

}  // namespace

const std::vector<std::vector<CanPlace>>& canLevelLayouts() {
    static const std::vector<std::vector<CanPlace>> levels{
        pyramid(2),
        pyramid(3),
        towers({-0.7f, 0.7f}, 3),
        pyramid(3, {1}),
        pyramid(4),
        towers({-0.96f, 0.0f, 0.96f}, 3, 1),
        pyramid(4, {1, 2}),
        towers({-0.64f, 0.0f, 0.64f}, 4, 0),
    };
    return levels;
}

int playableLevel(int stored, int levelCount) { return levelCount <= 0 ? 0 : std::clamp(stored, 0, levelCount - 1); }

int levelAfter(int current, int levelCount, RandomGenerator& random) {
    const int next = current + 1;
    // With 8 levels, 6 leads to 7, while 7 leads to a draw, which may repeat the level just
    // cleared.
    if (levelCount > 0 && next >= levelCount) return random.range(0, levelCount);
    return next;
}

std::optional<int> parseLevelLabel(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t");
    int value = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const auto [rest, error] = std::from_chars(begin, end, value);
    // Text left over after the digits fails the whole label: " 7 " gives 7, but "7a" and a number
    // too large for int give nothing.
    if (error != std::errc() || rest != end) return std::nullopt;
    return value;
}

}  // namespace tb
