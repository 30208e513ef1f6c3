/*
 * Builds a static box whose size goes to the collider as a dimension and to the drawn child as a
 * scale, so the returned object is never scaled and children added to it later are not stretched.
 */
#include "common/scenery/solid_box.h"

#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"

namespace tb {

SceneObject& addSolidBox(SceneObject& parent, const std::string& name, Vec3 centre, Vec3 size, const SolidBoxLook& look) {
    SceneObject& o = parent.addChild(name);
    o.transform().setLocalPosition(centre);
    o.add<BoxCollider>(size).material = look.surface;
    if (!look.material.empty()) {
        SceneObject& shown = o.addChild(name + " Look");
        shown.transform().setLocalScale(size);
        shown.add<MeshRenderer>(assets().mesh(look.mesh), assets().material(look.material));
    }
    return o;
}

}  // namespace tb
