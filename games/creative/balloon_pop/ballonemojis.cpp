/*
 * Draws one index and sets each handle active or inactive by it, so the previous face needs no
 * remembering.
 */
#include "games/creative/balloon_pop/ballonemojis.h"

#include "engine/core/random.h"

namespace tb {

void ballonemojis::onEnable() {
    if (emojies.empty()) return;
    const int shown = random().range(0, static_cast<int>(emojies.size()));
    for (std::size_t i = 0; i < emojies.size(); ++i) setActive(emojies[i], static_cast<int>(i) == shown);
}

}  // namespace tb
