/*
 * Ties collider components to the physics world of their scene and describes their shapes to it.
 * Enabling registers a collider with the world state; disabling or destroying it takes it out
 * again, but only while record_ is set. Each shape() override packs the component's public fields
 * into a plain ColliderShape value that can be compared for changes. bounds() reads in the other
 * direction, from the built Bullet shape after a sync.
 */
#include "engine/physics3d/collider.h"

#include <algorithm>

#include "engine/core/handle_codec.h"
#include "engine/core/scene.h"
#include "engine/physics3d/internal/world_state.h"
#include "engine/physics3d/physics_world.h"
#include "engine/physics3d/rigidbody.h"

namespace tb {

using namespace physics3d_detail;

// The mode with the larger enumerator value wins, so swapping the two colliders gives the same
// result, and reordering the enum would change which mode prevails. With Multiply on both sides,
// 0.5 and 0.4 give 0.2.
float combinePhysicMaterial(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    switch (std::max(modeA, modeB)) {
        case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum: return std::min(a, b);
        case PhysicMaterialCombine::Multiply: return a * b;
        case PhysicMaterialCombine::Maximum: return std::max(a, b);
    }
    // Reached only when the winning mode holds a value outside the four enumerators.
    return (a + b) * 0.5f;
}

Collider::~Collider() {
    if (record_)
        if (WorldState* s = findState(scene())) s->removeCollider(*this);
}

void Collider::reflect(Reflection<Collider>& r) {
    r.field("isTrigger", &Collider::isTrigger);
    r.field("material", &Collider::material);
    r.property<Collider, Handle<Rigidbody>>("attachedRigidbody",
                                            [](const Collider& c) { return Handle<Rigidbody>(c.attachedRigidbody()); });
}

void Collider::onEnable() { physics3d(scene()).state().addCollider(*this); }

void Collider::onDisable() {
    if (record_)
        if (WorldState* s = findState(scene())) s->removeCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // A disabled or inactive Rigidbody does not end the walk, so an enabled one higher up can
    // still carry this collider.
    for (SceneObject* o = &object(); o; o = o->parent())
        if (Rigidbody* rb = rigidbodyOn(*o); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

Bounds Collider::bounds() const {
    WorldState* s = record_ ? findState(scene()) : nullptr;
    if (!s) return Bounds{transform().position(), {}};
    // Fields and transforms may have changed since the last step, so Bullet is brought up to date
    // before its shape is read. The shape can still be null afterwards, for example for an empty
    // mesh.
    s->sync();
    if (!record_ || !record_->shape) return Bounds{transform().position(), {}};
    btVector3 lo, hi;
    record_->shape->getAabb(colliderWorldPose(*record_), lo, hi);
    return Bounds::fromMinMax(fromBt(lo), fromBt(hi));
}

namespace {
// Registers the shared base fields first, then `center`, which MeshCollider lacks.
template <class C>
void reflectCenter(Reflection<C>& r) {
    Collider::reflect(r);
    r.field("center", &C::center);
}
}  // namespace

void BoxCollider::reflect(Reflection<BoxCollider>& r) {
    reflectCenter<BoxCollider>(r);
    r.field("size", &BoxCollider::size);
}

ColliderShape BoxCollider::shape() const { return {ColliderShape::Kind::Box, center, size, 1, 0}; }

void SphereCollider::reflect(Reflection<SphereCollider>& r) {
    reflectCenter<SphereCollider>(r);
    r.field("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::shape() const { return {ColliderShape::Kind::Sphere, center, {radius, 0, 0}, 1, 0}; }

void CapsuleCollider::reflect(Reflection<CapsuleCollider>& r) {
    reflectCenter<CapsuleCollider>(r);
    r.field("radius", &CapsuleCollider::radius);
    r.field("height", &CapsuleCollider::height);
    r.field("direction", &CapsuleCollider::direction);
}

ColliderShape CapsuleCollider::shape() const {
    return {ColliderShape::Kind::Capsule, center, {radius, height, 0}, direction, 0};
}

MeshCollider::MeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices, bool convex_) : convex(convex_) {
    setMesh(std::move(vertices), std::move(indices));
}

void MeshCollider::reflect(Reflection<MeshCollider>& r) {
    Collider::reflect(r);
    r.field("convex", &MeshCollider::convex);
    r.property<MeshCollider, int>("vertexCount", [](const MeshCollider& m) { return static_cast<int>(m.vertices().size()); });
}

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    // ColliderShape carries no vertices, so this counter is what makes a new mesh compare unequal
    // to the old one, even if the data is identical.
    ++meshVersion_;
}

ColliderShape MeshCollider::shape() const {
    return {convex ? ColliderShape::Kind::ConvexMesh : ColliderShape::Kind::TriangleMesh, {}, {}, 1, meshVersion_};
}

}  // namespace tb
