/*
 * Derives world values from local ones by walking up the parents at each read, with nothing
 * cached, so a change to an ancestor shows at the next read. World setters go the other way and
 * store a local value that yields the requested one under the current parents. Tree operations are
 * forwarded to the owning SceneObject, which holds the actual links.
 */
#include "engine/core/transform.h"

#include "engine/core/scene.h"
#include "engine/math/geometry.h"

namespace tb {
namespace {

// Division that reads 0 for a zero scale instead of infinity.
Vec3 divideScale(Vec3 v, Vec3 s) {
    return {s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f, s.z != 0.0f ? v.z / s.z : 0.0f};
}

}  // namespace

void Transform::reflect(Reflection<Transform>& r) {
    r.property<Transform, Vec3>("position", &Transform::position, &Transform::setPosition);
    r.property<Transform, Vec3>("localPosition", &Transform::localPosition, &Transform::setLocalPosition);
    r.property<Transform, Vec3>("eulerAngles", &Transform::eulerAngles, &Transform::setEulerAngles);
    r.property<Transform, Vec3>("localEulerAngles", &Transform::localEulerAngles, &Transform::setLocalEulerAngles);
    r.property<Transform, Vec3>("localScale", &Transform::localScale, &Transform::setLocalScale);
    // Registered with a getter alone, since the world scale is derived and has no setter.
    r.property<Transform, Vec3>("lossyScale", &Transform::lossyScale);
}

Transform* Transform::parent() const {
    // SceneObject::parent() hides the scene's root, so top-level local values are already world
    // values.
    SceneObject* p = object().parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // Scale, then rotation, then translation. Point (1,0,0) with scale 2, a half turn about Z and
    // position (5,0,0) becomes (2,0,0), (-2,0,0), then (3,0,0).
    Vec3 p = localPosition_ + localRotation_ * scale(localScale_, local);
    const Transform* up = parent();
    return up ? up->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Transform* up = parent();
    // Undoes the ancestors first, from the outermost inwards, then this transform's steps in
    // reverse order. An axis with zero scale cannot be recovered and reads 0.
    Vec3 p = up ? up->inverseTransformPoint(world) : world;
    return divideScale(inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vec3 Transform::transformVector(Vec3 local) const {
    Vec3 v = localRotation_ * scale(localScale_, local);
    const Transform* up = parent();
    return up ? up->transformVector(v) : v;
}

Vec3 Transform::inverseTransformVector(Vec3 world) const {
    const Transform* up = parent();
    Vec3 v = up ? up->inverseTransformVector(world) : world;
    return divideScale(inverse(localRotation_) * v, localScale_);
}

Vec3 Transform::position() const {
    const Transform* up = parent();
    // The parent maps the local position; this object's own rotation and scale do not move its
    // origin.
    return up ? up->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* up = parent();
    localPosition_ = up ? up->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    // Local rotations are kept unit length; the product is normalised once.
    Quat q = localRotation_;
    const Transform* up = parent();
    if (!up) return q;
    // Parents multiply from the left, so the local rotation applies first and the topmost last.
    for (; up; up = up->parent()) q = up->localRotation_ * q;
    return normalized(q);
}

void Transform::setRotation(Quat world) {
    const Transform* up = parent();
    // World rotation is parent times local, so the parent's inverse on the left leaves the local
    // part.
    localRotation_ = normalized(up ? inverse(up->rotation()) * world : world);
}

void Transform::setPositionAndRotation(Vec3 world, Quat rotation) {
    // Neither call reads what the other writes, so their order does not matter.
    setPosition(world);
    setRotation(rotation);
}

Vec3 Transform::lossyScale() const {
    const Transform* up = parent();
    // Multiplies per axis and ignores rotation: a parent (2,1,1) with a child (3,1,1) gives
    // (6,1,1).
    return up ? scale(up->lossyScale(), localScale_) : localScale_;
}

void Transform::setForward(Vec3 direction) {
    // A zero vector has no direction, so the rotation is left as it was.
    if (sqrLength(direction) > 0.0f) setRotation(lookRotation(direction, Vec3::up()));
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    object().setParent(parent ? &parent->object() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return object().childCount(); }
Transform& Transform::child(int index) const { return object().child(index).transform(); }
int Transform::siblingIndex() const { return object().siblingIndex(); }
void Transform::setSiblingIndex(int index) { object().setSiblingIndex(index); }
void Transform::setAsLastSibling() {
    const SceneObject* p = object().parent();
    // Top-level objects have no visible parent, so their siblings are counted from the scene's
    // roots. With four siblings the last index is 3.
    const int count = p ? p->childCount() : static_cast<int>(object().scene().roots().size());
    setSiblingIndex(count - 1);
}
bool Transform::isChildOf(const Transform& ancestor) const { return object().isDescendantOf(ancestor.object()); }

Transform* Transform::find(std::string_view path) const {
    SceneObject* found = object().find(path);
    return found ? &found->transform() : nullptr;
}

Transform& Transform::root() const {
    const Transform* t = this;
    while (const Transform* up = t->parent()) t = up;
    return const_cast<Transform&>(*t);
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 local = trs(localPosition_, localRotation_, localScale_);
    const Transform* up = parent();
    // The parent's matrix stands on the left so that the local one applies to a point first,
    // matching transformPoint().
    return up ? up->localToWorldMatrix() * local : local;
}

Mat4 Transform::worldToLocalMatrix() const { return inverse(localToWorldMatrix()); }

void Transform::translate(Vec3 delta, Space relativeTo) {
    // The delta is only rotated, not scaled, so a Self move of length 1 covers one world unit even
    // under a scaled parent.
    if (relativeTo == Space::Self) delta = transformDirection(delta);
    setPosition(position() + delta);
}

void Transform::rotate(Vec3 eulerDegrees, Space relativeTo) {
    const Quat q = fromEuler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes and needs no parents. The world
    // case multiplies on the left of the world rotation, and setRotation() converts the result
    // back to local.
    if (relativeTo == Space::Self)
        localRotation_ = normalized(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::rotate(Vec3 axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self)
        localRotation_ = normalized(localRotation_ * angleAxis(degrees, axis));
    else
        setRotation(angleAxis(degrees, axis) * rotation());
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    // The position swings around the point first, then the object turns by the same angle, so it
    // keeps the same side towards the point.
    setPosition(tb::rotateAround(position(), point, axis, degrees));
    setRotation(angleAxis(degrees, axis) * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
    const Vec3 direction = target - position();
    // A target at the object's own position gives no direction, and the rotation stays.
    if (sqrLength(direction) > 0.0f) setRotation(lookRotation(direction, worldUp));
}

}  // namespace tb
