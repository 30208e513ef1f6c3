#pragma once
// The round in-game mute switch for games whose screen has no hub sound
// switch: a speaker on a dark face, a red bar over it while muted. It sits
// in the top right corner, where the hub's switch would be.
#include <string>

#include "engine/math/vec.h"

namespace tb {

class SceneObject;
class VolumeManager;

// Adds "VolumeButton" (with its "Muted" mark) under `canvas`, its centre
// `offset` pixels from the top right corner.
VolumeManager& addVolumeButton(SceneObject& canvas, Vec2 offset = {-110.0f, -110.0f}, float size = 150.0f);

}  // namespace tb
