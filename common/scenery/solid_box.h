#pragma once
// A piece of fixed scenery for a 3D physics game: a box the bodies stand
// on or bounce off (a table, a lane, a wall, a rim), seen as a registry mesh
// scaled to the box.
#include <string>

#include "engine/math/vec.h"
#include "engine/physics3d/physic_material.h"

namespace tb {

class SceneObject;

struct SolidBoxLook {
    std::string material{};     // registry material; "" for an invisible box
    std::string mesh = "cube";  // registry mesh of one unit, scaled to the box
    PhysicMaterial surface{};
};

// A child `name` of `parent` centred at `centre` (local) with a static box
// collider of `size`, and, when the look names a material, a child
// "<name> Look" drawing it.
SceneObject& addSolidBox(SceneObject& parent, const std::string& name, Vec3 centre, Vec3 size,
                         const SolidBoxLook& look = {});

}  // namespace tb
