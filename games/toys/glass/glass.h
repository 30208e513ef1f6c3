#pragma once
// Glass: one glass of the stack. The manager gives it a shape when it comes
// into play: the visible mesh, the collider's hull and the top marker (child
// 1, placed at the glass's height, where its rim glints when it is taken).
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "games/toys/gestures/touchable_glass.h"

namespace tb {

class GlassBalancing;

class Glass : public Behaviour {
public:
    Handle<Rigidbody> myRigid;
    int stoneType = 0;  // shape 0 to 4
    Handle<GlassBalancing> StoneBallancingInstance;  // the manager that brought it into play
    Handle<TouchableGlass> touchScript;
    Handle<MeshRenderer> meshFilter;    // the visible mesh
    Handle<MeshCollider> meshCollider;  // the hull the glass collides with

    static void reflect(Reflection<Glass>& r);

    // Gives the glass shape `stoneNumber` from the manager's mesh lists (a
    // shape outside them keeps the glass as it is) and remembers `creator`.
    void CreateStone(int stoneNumber, GlassBalancing& creator);
};

// Where the top marker of each shape sits, in the glass's own space.
Vec3 glassTopMarker(int shape);

}  // namespace tb
