/*
 * Parses startColor afresh on each call, with transparent white as the fallback.
 */
#include "games/creative/slime/jelly_information.h"

namespace tb {

Color JellyInformation::color() const { return fromHex(startColor).value_or(Color{1.0f, 1.0f, 1.0f, 0.0f}); }

}  // namespace tb
