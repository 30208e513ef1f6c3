#pragma once
// The coin search game's pictures and sounds, drawn and synthesised in code
// and registered under names starting with "coins-":
//   sprites   coins-plain-0 .. coins-plain-3 (the ordinary coins),
//             coins-hidden-0 .. coins-hidden-4 (the coins that can be
//             searched for), each kCoinDiameter across; coins-board (the
//             felt board, kBoardWidth x kBoardHeight); coins-tray (the frame
//             the coin to search for is shown in)
//   materials coins-glint (the flash where a finger takes a coin)
//   sounds    coins-found, coins-shake, coins-drag
namespace tb {

inline constexpr int kPlainCoins = 4;
inline constexpr int kHiddenCoins = 5;
inline constexpr float kCoinDiameter = 0.9f;
inline constexpr float kBoardWidth = 8.0f;
inline constexpr float kBoardHeight = 19.0f;  // tall enough for the tallest phones (9:19.5)

void defineCoinAssets();

}  // namespace tb
