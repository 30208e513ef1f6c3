#pragma once
// The 2D collider shapes: box, circle, polygon and edge chain.
#include <utility>
#include <vector>

#include "engine/physics2d/collider2d.h"

namespace tb {

class BoxCollider2D : public Collider2D {
public:
    static void reflect(Reflection<BoxCollider2D>& r);

    explicit BoxCollider2D(Vec2 size = {1.0f, 1.0f}) : size(size) {}

    Vec2 size;

protected:
    void geometry(ColliderGeometry2D& out) const override;
    void appendShapeKey(std::vector<float>& key) const override;
};

class CircleCollider2D : public Collider2D {
public:
    static void reflect(Reflection<CircleCollider2D>& r);

    explicit CircleCollider2D(float radius = 0.5f) : radius(radius) {}

    // Scaled by the larger of |scale x| and |scale y|.
    float radius;

protected:
    void geometry(ColliderGeometry2D& out) const override;
    void appendShapeKey(std::vector<float>& key) const override;
};

// A simple polygon, convex or concave, in either winding; it is split into
// convex pieces. An outline that is not a simple polygon (too few points,
// no area, crossing edges) has no shape.
class PolygonCollider2D : public Collider2D {
public:
    static void reflect(Reflection<PolygonCollider2D>& r);

    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vec2> points) : points(std::move(points)) {}

    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

protected:
    void geometry(ColliderGeometry2D& out) const override;
    void appendShapeKey(std::vector<float>& key) const override;
};

// Line segments through the points, in order; they stop bodies from
// either side.
class EdgeCollider2D : public Collider2D {
public:
    static void reflect(Reflection<EdgeCollider2D>& r);

    EdgeCollider2D() = default;
    explicit EdgeCollider2D(std::vector<Vec2> points) : points(std::move(points)) {}

    std::vector<Vec2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};

protected:
    void geometry(ColliderGeometry2D& out) const override;
    void appendShapeKey(std::vector<float>& key) const override;
};

}  // namespace tb
