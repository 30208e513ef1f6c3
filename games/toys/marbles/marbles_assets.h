#pragma once
// The marbles game's pictures, materials and sounds, made in code and
// registered under names starting with "marbles-":
//   sprites    marbles-board (the sandy board with the chalk ring,
//              kBoardWidth x kBoardLength), marbles-area (the circle a press
//              must start in), marbles-power (the power bar's fill)
//   materials  marbles-shooter, marbles-glass-0 .. marbles-glass-5, marbles-rim
//   sounds     marbles-shot, marbles-clack, marbles-cheer
namespace tb {

inline constexpr float kBoardWidth = 8.0f;
inline constexpr float kBoardLength = 19.0f;  // the view's height on the tallest phones
inline constexpr float kRingRadius = 2.3f;
inline constexpr int kMarbleColours = 6;

void defineMarbleAssets();

}  // namespace tb
