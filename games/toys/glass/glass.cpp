/*
 * Dresses a glass for play by copying one shape's mesh, hull and marker height from the manager's
 * parallel lists, all picked by the same index.
 */
#include "games/toys/glass/glass.h"

#include "engine/core/handle_codec.h"
#include "engine/core/scene_object.h"
#include "games/toys/glass/glass_balancing.h"

namespace tb {

Vec3 glassTopMarker(int shape) {
    // These match the rim heights of the outer profiles in glass_assets.cpp, so change both
    // together; shape 2 gives (0, 1.875, 0).
    constexpr float kHeights[] = {1.95f, 2.15f, 1.875f, 1.9f, 1.225f};
    if (shape < 0 || shape >= static_cast<int>(std::size(kHeights))) return {};
    return {0.0f, kHeights[shape], 0.0f};
}

void Glass::reflect(Reflection<Glass>& r) {
    r.field("myRigid", &Glass::myRigid);
    r.field("stoneType", &Glass::stoneType);
    r.field("StoneBallancingInstance", &Glass::StoneBallancingInstance);
    r.field("touchScript", &Glass::touchScript);
    r.field("meshFilter", &Glass::meshFilter);
    r.field("meshCollider", &Glass::meshCollider);
}

void Glass::CreateStone(int stoneNumber, GlassBalancing& creator) {
    const auto shape = static_cast<std::size_t>(stoneNumber);
    // Runs before any write, so a rejected shape leaves no half-changed glass.
    if (stoneNumber < 0 || shape >= creator.glassMeshes.size() || shape >= creator.glassColliders.size()) return;
    stoneType = stoneNumber;
    // An empty collider entry keeps the previous hull, though the visible mesh still changes.
    if (MeshCollider* hull = meshCollider.get(); hull && creator.glassColliders[shape])
        hull->setMesh(creator.glassColliders[shape]->vertices, creator.glassColliders[shape]->indices);
    if (MeshRenderer* look = meshFilter.get()) look->mesh = creator.glassMeshes[shape];
    StoneBallancingInstance = creator;
    // Child 1 is the second child, hence more than one.
    if (object().childCount() > 1) object().child(1).transform().setLocalPosition(glassTopMarker(stoneNumber));
}

}  // namespace tb
