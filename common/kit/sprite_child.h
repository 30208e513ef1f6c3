#pragma once
// A picture in the world: a child object at a local position with a sprite
// renderer showing a registry sprite (boards, backdrops, empty slots).
#include <string>

#include "engine/math/vec.h"

namespace tb {

class SceneObject;
class SpriteRenderer;

// A new child of `parent` named `name` at `localPosition`, showing the
// registry sprite `sprite`, drawn in `sortingOrder` among sprites.
SpriteRenderer& addSpriteChild(SceneObject& parent, const std::string& name, const std::string& sprite,
                               Vec3 localPosition = {}, int sortingOrder = 0);

}  // namespace tb
