/*
 * Connects a collider component to its physics world: enabling registers it, disabling removes it,
 * and the shape queries answer from its Box2D fixtures. Those queries sync the world first, so
 * edits made since the last step count before any fixture is read. A remembered key of placement
 * and shape values tells whether the fixtures still match the fields.
 */
#include "engine/physics2d/collider2d.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/scene.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/internal/world2d_internal.h"

namespace tb {

void Collider2D::reflect(Reflection<Collider2D>& r) {
    r.field("offset", &Collider2D::offset);
    r.field("isTrigger", &Collider2D::isTrigger);
    r.field("material", &Collider2D::material);
    r.method("shapeCount", &Collider2D::shapeCount);
}

void Collider2D::onEnable() { physics2d(scene()).addCollider(*this); }

void Collider2D::onDisable() {
    if (world_) world_->removeCollider(*this);
}

namespace {

// Compared bit for bit: a field that turns NaN is rebuilt once, not at
// every step, and a zero changing sign costs one harmless rebuild.
bool sameBits(const float* a, const float* b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return false;
    return true;
}

}  // namespace

// The length is checked first because it bounds the comparison and selects the store: a key of 4
// floats is read from the inline array, one of 5 from the vector.
bool Collider2D::builtFrom(const PlacementKey& placement, const std::vector<float>& shape) const {
    if (!built_ || shape.size() != shapeKeyLength_) return false;
    if (!sameBits(placement.data(), builtPlacement_.data(), kPlacementKey)) return false;
    return sameBits(shape.data(), shapeKeyLength_ <= kShortKey ? shortShapeKey_.data() : longShapeKey_.data(), shape.size());
}

void Collider2D::rememberBuiltFrom(const PlacementKey& placement, const std::vector<float>& shape) {
    built_ = true;
    builtPlacement_ = placement;
    shapeKeyLength_ = shape.size();
    // The store not chosen keeps its old values; shapeKeyLength_ stops builtFrom from reading
    // them.
    if (shapeKeyLength_ <= kShortKey)
        std::copy(shape.begin(), shape.end(), shortShapeKey_.begin());
    else
        longShapeKey_ = shape;
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return nearestBody(object()); }

Bounds Collider2D::bounds() const {
    const Vec3 at = transform().position();
    if (world_) world_->sync();
    bool any = false;
    b2AABB all;
    all.lowerBound.SetZero();
    all.upperBound.SetZero();
    for (const b2Fixture* f : fixtures_)
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            const b2Shape& shape = *f->GetShape();
            shape.ComputeAABB(&box, f->GetBody()->GetTransform(), i);
            // A circle's m_radius is its real size, so it must not be taken off.
            if (shape.GetType() != b2Shape::e_circle) {
                // Box2D pads polygons and edges with a thin skin.
                box.lowerBound += b2Vec2(shape.m_radius, shape.m_radius);
                box.upperBound -= b2Vec2(shape.m_radius, shape.m_radius);
            }
            // The first box replaces the zeroed start value. Combining with that would stretch the
            // result to the world origin: a box from x 5 to 6 would come out as 0 to 6.
            if (any)
                all.Combine(box);
            else
                all = box;
            any = true;
        }
    if (!any) return Bounds{at, {}};
    return Bounds::fromMinMax({all.lowerBound.x, all.lowerBound.y, at.z}, {all.upperBound.x, all.upperBound.y, at.z});
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    if (!world_ || !isFinite(worldPoint)) return false;
    world_->sync();
    for (const b2Fixture* f : fixtures_)
        if (f->TestPoint(toB2(worldPoint))) return true;
    return false;
}

int Collider2D::shapeCount() const {
    if (world_) world_->sync();
    return static_cast<int>(fixtures_.size());
}

SceneObject* Collision2D::gameObject() const {
    // The handle gives null once the collider is gone, so the result must be checked.
    Collider2D* c = collider.get();
    return c ? &c->object() : nullptr;
}

}  // namespace tb
