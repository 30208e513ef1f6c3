#pragma once
// The balloon pump's materials, pictures and sounds, registered under names
// starting with "balloonpump-":
//   materials  balloonpump-balloon (shared by every balloon; its colour
//              changes with each balloon), balloonpump-<part> (lit)
//   sprites    balloonpump-room
//   sounds     balloonpump-inflate, balloonpump-deflate
#include "engine/math/color.h"

namespace tb {

void defineBalloonPumpAssets();

inline constexpr Color kPumpRoomColor{0.99f, 0.93f, 0.84f, 1.0f};

}  // namespace tb
