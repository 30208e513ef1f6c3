/*
 * Packs the three vectors into a MeshPose and forwards them; that argument type selects the kit's
 * overload, so the call does not recurse.
 */
#include "common/staging/mesh_child.h"

#include "common/kit/mesh_child.h"

namespace tb {

MeshRenderer& addMeshChild(SceneObject& parent, const std::string& name, const std::string& mesh,
                           const std::string& material, Vec3 localPosition, Vec3 localScale, Vec3 localEuler) {
    return addMeshChild(parent, name, mesh, material, MeshPose{localPosition, localScale, localEuler});
}

}  // namespace tb
