#pragma once
// The cookie game's pictures and sounds, drawn and synthesised in code and
// registered under names starting with "cookie-":
//   sprites  cookie-cookie (the honeycomb disc), cookie-shape-0..13 (each
//            shape stamped into it, kCookieStampWorld across), cookie-groove
//            (a cut piece, 1 x 1 unit), cookie-half-left, cookie-half-right (the
//            broken cookie), cookie-needle (tip at its pivot),
//            cookie-table, cookie-button-0..13, cookie-reward
//   sounds   cookie-scratch, cookie-crack, cookie-done
#include "engine/math/color.h"

namespace tb {

inline constexpr float kCookieShapeSize = 2.7f;   // the larger side of a shape, world units
inline constexpr float kCookieStampWorld = 3.3f;  // the stamp picture's side, world units
inline constexpr float kCookieDiameter = 4.7f;
inline constexpr Color kCookieBackground{0.36f, 0.55f, 0.52f, 1.0f};

void defineCookieAssets();

}  // namespace tb
