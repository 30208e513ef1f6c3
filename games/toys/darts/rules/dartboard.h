#pragma once
// The classic dartboard's scoring: twenty numbered sectors round a bull,
// with a treble ring half-way out and a double ring at the edge. Points are
// given relative to the board's centre in units of the double ring's outer
// radius (1 is the edge of the scoring area).
#include <array>
#include <string>

namespace tb::darts {

// The sector numbers clockwise from the top.
inline constexpr std::array<int, 20> kSectorNumbers{20, 1,  18, 4,  13, 6,  10, 15, 2,  17,
                                                    3,  19, 7,  16, 8,  11, 14, 9,  12, 5};

// Ring edges as a share of the double ring's outer radius.
inline constexpr float kBullRadius = 6.35f / 170.0f;
inline constexpr float kOuterBullRadius = 15.9f / 170.0f;
inline constexpr float kTrebleInner = 99.0f / 170.0f;
inline constexpr float kTrebleOuter = 107.0f / 170.0f;
inline constexpr float kDoubleInner = 162.0f / 170.0f;

enum class Ring { Miss, Single, Treble, Double, OuterBull, Bull };

struct Throw {
    Ring ring = Ring::Miss;
    int sector = 0;  // the sector's number; 0 for the bulls and a miss
    int points = 0;
    // What a scorer calls out: "T20", "D5", "7", "25", "BULL", "MISS".
    std::string call() const;
};

// The throw that lands at (x, y); y up, x to the right.
Throw scoreAt(float x, float y);

// The number of the sector at `degrees` clockwise from the top.
int sectorAt(float degreesClockwiseFromTop);

}  // namespace tb::darts
