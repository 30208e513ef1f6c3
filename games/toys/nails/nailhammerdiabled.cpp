/*
 * Passes the end of a swing to the current NailandHammer, if one exists.
 */
#include "games/toys/nails/nailhammerdiabled.h"

#include "games/toys/nails/nailand_hammer.h"

namespace tb {

void nailhammerdiabled::disableanimator() {
    if (NailandHammer* game = NailandHammer::instance.get()) game->enabletouch();
}

}  // namespace tb
