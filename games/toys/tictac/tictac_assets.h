#pragma once
// The tic-tac ball toss's pictures, materials and sounds, made in code and
// registered under names starting with "tictac-":
//   textures   tictac-wood, tictac-floor
//   materials  tictac-ball-blue, -ball-red, -table, -cell-a, -cell-b, -wall,
//              tictac-stand, -floor, -spark
//   sounds     tictac-throw, tictac-knock, tictac-cell, tictac-board
namespace tb {

inline constexpr float kTicTacBallRadius = 0.22f;

// Registers the generators (once; later calls do nothing).
void defineTicTacAssets();

}  // namespace tb
