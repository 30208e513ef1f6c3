#pragma once
// ObjectDragHandler3D: the dish-washing sponge. While the first finger moves
// or rests, the sponge slides under it over the horizontal plane through its
// own position, but only when the main camera's ray through the finger hits
// a collider tagged "Cleanable" during washing; it then sits at height 0.617
// and shows the foam objects pts and pts2 (it never hides them). A ray that
// hits a collider tagged "spong" swaps the hint for the washing set-up:
// cube, spongtxt hidden and anim disabled, the manager's plan shown and the
// box colliders of stan1 and stan2 (off from start) switched on.
//
// The dish-washing game is built on this module, so its manager is reached
// by name; these fields are reflected with exactly these types:
//   DishWashManager.Iswashing   bool
//   DishWashManager.plan        Handle<SceneObject>
// Without a live DishWashManager there is no washing and no plan to show.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"

namespace tb {

class Animator;
class Camera;
class SceneObject;

class ObjectDragHandler3D : public Behaviour {
public:
    static ObjectDragHandler3D* instance;

    Handle<Camera> camera;  // projects the finger onto the table plane
    Handle<SceneObject> pts, pts2;       // foam shown while scrubbing
    Handle<SceneObject> cube, spongtxt;  // hints hidden at the first touch of the sponge
    Handle<SceneObject> stan1, stan2;    // box colliders on from the first touch of the sponge
    Handle<Animator> anim;               // the hint's animation

    static constexpr float kScrubHeight = 0.617f;

    static void reflect(Reflection<ObjectDragHandler3D>& r);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void scrubTo(Vec3 point);
    void takeUpSponge();
};

}  // namespace tb
