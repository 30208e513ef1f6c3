#pragma once
// How loud a knock sounds: the faster the impact, the louder, up to full
// volume at `speedAtFullVolume`. One rule for every game whose collisions,
// rolls and clinks follow their speed.
#include <algorithm>
#include <cmath>

namespace tb {

// speed / speedAtFullVolume within 0..1; silence for a speed that is not a
// positive finite number or a scale that is not positive.
inline float volumeForSpeed(float speed, float speedAtFullVolume) {
    if (!(speed > 0.0f) || !std::isfinite(speed) || !(speedAtFullVolume > 0.0f)) return 0.0f;
    return std::min(speed / speedAtFullVolume, 1.0f);
}

}  // namespace tb
