#pragma once
// A burst of confetti for a moment of reward: paper flecks in five bright
// colours thrown up and outward, tumbling down under light gravity and
// fading. The copy plays at once and removes itself after `lifetime` seconds.
#include <string>

#include "engine/core/template.h"

namespace tb {

// `size` scales the flecks and their spread (1: about a unit across, for a
// board a few units wide).
Template confettiTemplate(std::string name = "Confetti", float size = 1.0f, float lifetime = 2.5f);

}  // namespace tb
