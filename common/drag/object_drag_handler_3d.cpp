/*
 * Moves the sponge under the first finger and starts the washing set-up when the finger finds the
 * sponge. Each update() casts two rays from the same touch: one from `camera` onto a horizontal
 * plane for the position, one from the main camera into the colliders to decide what is touched.
 * The tag of the collider hit then selects scrubTo() or takeUpSponge().
 */
#include "common/drag/object_drag_handler_3d.h"

#include "engine/anim/animator.h"
#include "engine/core/handle_codec.h"
#include "engine/core/late_binding.h"
#include "engine/core/scene.h"
#include "engine/math/geometry.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"

namespace tb {

ObjectDragHandler3D* ObjectDragHandler3D::instance = nullptr;

namespace {

// An empty or dead handle is skipped, so stan1 and stan2 may be left unset.
void enableBoxColliders(const Handle<SceneObject>& object, bool enabled) {
    if (SceneObject* o = object.get())
        for (BoxCollider* box : o->getAll<BoxCollider>()) box->setEnabled(enabled);
}

}  // namespace

void ObjectDragHandler3D::reflect(Reflection<ObjectDragHandler3D>& r) {
    r.field("camera", &ObjectDragHandler3D::camera);
    r.field("pts", &ObjectDragHandler3D::pts);
    r.field("pts2", &ObjectDragHandler3D::pts2);
    r.field("cube", &ObjectDragHandler3D::cube);
    r.field("spongtxt", &ObjectDragHandler3D::spongtxt);
    r.field("stan1", &ObjectDragHandler3D::stan1);
    r.field("stan2", &ObjectDragHandler3D::stan2);
    r.field("anim", &ObjectDragHandler3D::anim);
}

void ObjectDragHandler3D::awake() { instance = this; }

void ObjectDragHandler3D::onDestroy() {
    // A newer object may have taken the slot in its awake(); only the current holder clears it.
    if (instance == this) instance = nullptr;
}

void ObjectDragHandler3D::start() {
    enableBoxColliders(stan1, false);
    enableBoxColliders(stan2, false);
}

void ObjectDragHandler3D::update() {
    Camera* table = camera.get();
    if (!table || input().touchCount() == 0) return;
    const Touch touch = input().getTouch(0);
    // The frame in which a touch begins or ends does nothing.
    if (touch.phase != TouchPhase::Moved && touch.phase != TouchPhase::Stationary) return;

    const Ray onTable = table->screenPointToRay(touch.position);
    float enter = 0.0f;
    // This test comes before both tags, so a finger ray that misses the plane cannot take up the
    // sponge either.
    if (!Plane(Vec3::up(), transform().position()).raycast(onTable, enter)) return;

    CameraView* view = mainCamera(scene());
    if (!view) return;
    RaycastHit hit;
    if (!Physics::raycast(scene(), view->screenPointToRay(touch.position), hit, Physics::kInfinity, Physics::kAllLayers))
        return;
    const SceneObject& touched = hit.collider->object();

    if (touched.compareTag("Cleanable")) {
        Component* manager = liveInstance(scene(), "DishWashManager");
        // A missing manager or field gives a null pointer, which counts as not washing.
        const bool* washing = manager ? reflectedField<bool>(*manager, "Iswashing") : nullptr;
        if (washing && *washing) scrubTo(onTable.pointAt(enter));
    }
    // Runs again on each frame the finger stays there; every step sets a fixed state rather than
    // toggling, so repeats change nothing more.
    if (touched.compareTag("spong")) takeUpSponge();
}

void ObjectDragHandler3D::scrubTo(Vec3 point) {
    // Only x and z follow the finger. The plane in update() goes through this position, so later
    // rays meet it at this height.
    transform().setPosition({point.x, kScrubHeight, point.z});
    setActive(pts, true);
    setActive(pts2, true);
}

void ObjectDragHandler3D::takeUpSponge() {
    setActive(cube, false);
    if (Component* manager = liveInstance(scene(), "DishWashManager"))
        if (auto* plan = reflectedField<Handle<SceneObject>>(*manager, "plan")) setActive(*plan, true);
    setActive(spongtxt, false);
    if (Animator* a = anim.get()) a->setEnabled(false);
    enableBoxColliders(stan1, true);
    enableBoxColliders(stan2, true);
}

}  // namespace tb
