/*
 * Adds a child object, copies the pose into its local transform and gives it a mesh renderer whose
 * mesh and material are looked up by name in the shared registry.
 */
#include "common/kit/mesh_child.h"

#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"

namespace tb {

MeshRenderer& addMeshChild(SceneObject& parent, const std::string& name, const std::string& mesh,
                           const std::string& material, const MeshPose& pose) {
    SceneObject& child = parent.addChild(name);
    child.transform().setLocalPosition(pose.position);
    child.transform().setLocalEulerAngles(pose.euler);
    child.transform().setLocalScale(pose.scale);
    return child.add<MeshRenderer>(assets().mesh(mesh), assets().material(material));
}

}  // namespace tb
