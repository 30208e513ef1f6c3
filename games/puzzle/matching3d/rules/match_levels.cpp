/*
 * Looks a level's time and intro text up in one table and turns remaining seconds into clock text;
 * a level outside the table reads as entry 0.
 */
#include "games/puzzle/matching3d/rules/match_levels.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace tb::matching3d {
namespace {

struct Level {
    float seconds;
    const char* intro;
};

// Both columns give the same time, so change them together: 225 s is 3 * 60 + 45.
constexpr std::array<Level, kLevelCount> kLevels{{
    {240.0f, "4:00"},
    {225.0f, "3:45"},
    {210.0f, "3:30"},
    {195.0f, "3:15"},
    {180.0f, "3:00"},
}};

const Level& level(int n) { return kLevels[n >= 0 && n < kLevelCount ? static_cast<std::size_t>(n) : 0]; }

}  // namespace

int nextLevel(int n) { return n >= 0 && n < kLevelCount - 1 ? n + 1 : 0; }

float levelSeconds(int n) { return level(n).seconds; }

std::string introText(int n) { return level(n).intro; }

std::string clockText(float remainingSeconds) {
    if (!std::isfinite(remainingSeconds) || remainingSeconds < 0.0f) remainingSeconds = 0.0f;
    // With 59.5 s left t is 60.5, which shows "01:00".
    const double t = static_cast<double>(remainingSeconds) + 1.0;
    const long minutes = static_cast<long>(std::floor(t / 60.0));
    const long seconds = static_cast<long>(std::floor(std::fmod(t, 60.0)));
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, seconds);
    return text;
}

}  // namespace tb::matching3d
