#include "common/staging/mesh_child.h"

#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"

namespace tb {

MeshRenderer& addMeshChild(SceneObject& parent, const std::string& name, const std::string& mesh,
                           const std::string& material, Vec3 localPosition, Vec3 localScale, Vec3 localEuler) {
    SceneObject& child = parent.addChild(name);
    child.transform().setLocalPosition(localPosition);
    child.transform().setLocalEulerAngles(localEuler);
    child.transform().setLocalScale(localScale);
    return child.add<MeshRenderer>(assets().mesh(mesh), assets().material(material));
}

}  // namespace tb
