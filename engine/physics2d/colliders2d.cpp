/*
 * Turns collider fields into circles, polygons or chains in the object's local plane, and into a
 * flat list of floats by which a changed shape is noticed. The two overrides of a class belong
 * together: a size, radius or point list used by geometry must also enter the key. Each reflect
 * registers the shared base fields before its own.
 */
#include "engine/physics2d/colliders2d.h"

#include "engine/physics2d/convex_decomposition.h"

namespace tb {
namespace {

void appendPoints(std::vector<float>& key, const std::vector<Vec2>& points) {
    // The leading count gives even an empty list an entry: (1, 2), (3, 4) becomes 2, 1, 2, 3, 4.
    key.push_back(static_cast<float>(points.size()));
    for (Vec2 p : points) key.insert(key.end(), {p.x, p.y});
}

}  // namespace

void BoxCollider2D::reflect(Reflection<BoxCollider2D>& r) {
    Collider2D::reflect(r);
    r.field("size", &BoxCollider2D::size);
}

void BoxCollider2D::geometry(ColliderGeometry2D& out) const {
    // A negative size counts as its absolute value, which keeps the corners below
    // counter-clockwise: size (2, -4) gives h = (1, 2).
    const Vec2 h = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    out.polygons.push_back({offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
                            offset + Vec2{-h.x, h.y}});
}

void BoxCollider2D::appendShapeKey(std::vector<float>& key) const { key.insert(key.end(), {size.x, size.y}); }

void CircleCollider2D::reflect(Reflection<CircleCollider2D>& r) {
    Collider2D::reflect(r);
    r.field("radius", &CircleCollider2D::radius);
}

void CircleCollider2D::geometry(ColliderGeometry2D& out) const { out.circles.push_back({offset, radius}); }

void CircleCollider2D::appendShapeKey(std::vector<float>& key) const { key.push_back(radius); }

void PolygonCollider2D::reflect(Reflection<PolygonCollider2D>& r) {
    Collider2D::reflect(r);
    r.field("points", &PolygonCollider2D::points);
}

void PolygonCollider2D::geometry(ColliderGeometry2D& out) const {
    std::vector<Vec2> moved;
    moved.reserve(points.size());
    for (Vec2 p : points) moved.push_back(p + offset);
    // An outline that yields no pieces adds no polygon.
    for (std::vector<Vec2>& piece : decomposeConvex(moved)) out.polygons.push_back(std::move(piece));
}

void PolygonCollider2D::appendShapeKey(std::vector<float>& key) const { appendPoints(key, points); }

void EdgeCollider2D::reflect(Reflection<EdgeCollider2D>& r) {
    Collider2D::reflect(r);
    r.field("points", &EdgeCollider2D::points);
}

void EdgeCollider2D::geometry(ColliderGeometry2D& out) const {
    std::vector<Vec2> chain;
    chain.reserve(points.size());
    for (Vec2 p : points) chain.push_back(p + offset);
    // Appended whatever its length, so the consumer must accept chains of fewer than two points.
    out.chains.push_back(std::move(chain));
}

void EdgeCollider2D::appendShapeKey(std::vector<float>& key) const { appendPoints(key, points); }

}  // namespace tb
