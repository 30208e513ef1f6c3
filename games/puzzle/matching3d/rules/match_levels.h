#pragma once
// The 3D matching game's level cycle and countdown clock: five levels that
// repeat, each with its own hard-mode time and the text its intro shows,
// and the clock's "mm:ss" text.
#include <string>

namespace tb::matching3d {

inline constexpr int kLevelCount = 5;

// The level after `level`: 0, 1, 2, 3, 4, then 0 again. A number outside
// the cycle starts it over at 0.
int nextLevel(int level);
// Hard-mode seconds for a level (240 for level 0, 15 less for each level
// after it); a number outside the cycle reads as level 0.
float levelSeconds(int level);
// The level's time as its intro shows it: "4:00", "3:45", ...
std::string introText(int level);
// The running clock: t = remaining + 1, shown as whole minutes and whole
// seconds of t, two digits each ("04:00" for 239.5 s). Negative or
// non-finite times show "00:00".
std::string clockText(float remainingSeconds);

}  // namespace tb::matching3d
