#pragma once
// The base of every 2D collider. A collider belongs to the nearest enabled
// Rigidbody2D on its object or an ancestor; with none it is static, fixed at
// its object's pose. Its shape is given in its object's local plane and
// follows the object's lossy scale (x, y). Fields are read at every physics
// step (and before every query), so changing them rebuilds the shape.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_set.h"
#include "engine/core/json_codec.h"
#include "engine/math/geometry.h"
#include "engine/math/vec.h"

class b2Body;
class b2Fixture;

namespace tb {

class PhysicsWorld2D;
class Rigidbody2D;

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;  // 0: no bounce, 1: keeps its speed
};

// What a collider is made of, in its object's local plane, before scale.
struct ColliderGeometry2D {
    struct Circle {
        Vec2 center;
        float radius = 0.0f;
    };
    std::vector<Circle> circles;
    std::vector<std::vector<Vec2>> polygons;  // convex, at most 8 points each
    std::vector<std::vector<Vec2>> chains;    // open chains of two-sided segments
};

class Collider2D : public Behaviour {
public:
    static void reflect(Reflection<Collider2D>& r);

    Vec2 offset;
    bool isTrigger = false;
    PhysicsMaterial2D material;

    // The body this collider moves with, or nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // World box around the shape (z: the object's z, no depth). Empty at the
    // object's position when the collider has no shape.
    Bounds bounds() const;
    bool overlapPoint(Vec2 worldPoint) const;
    // Box2D shapes the collider is made of: convex pieces, edge segments or
    // one circle (0 for a degenerate shape).
    int shapeCount() const;

    void onEnable() override;
    void onDisable() override;

protected:
    // The shape in the object's local plane, offset included, before scale.
    virtual void geometry(ColliderGeometry2D& out) const = 0;
    // Appends every field the shape depends on, to notice changes cheaply.
    virtual void appendShapeKey(std::vector<float>& key) const = 0;

private:
    friend class PhysicsWorld2D;

    PhysicsWorld2D* world_ = nullptr;
    Rigidbody2D* owner_ = nullptr;   // resolved attachment
    b2Body* staticBody_ = nullptr;   // the body of a collider without Rigidbody2D
    std::vector<b2Fixture*> fixtures_;
    // What the fixtures were built from: where they sit (offset, trigger,
    // material, the mapping into the body's frame) and the shape's own
    // fields. Shape keys of up to kShortKey floats (every box and circle)
    // stay in the collider itself, so the check at each step reads no other
    // memory.
    static constexpr std::size_t kPlacementKey = 11;
    static constexpr std::size_t kShortKey = 4;
    using PlacementKey = std::array<float, kPlacementKey>;
    bool builtFrom(const PlacementKey& placement, const std::vector<float>& shape) const;
    void rememberBuiltFrom(const PlacementKey& placement, const std::vector<float>& shape);
    void forgetBuild() { built_ = false; }
    bool built_ = false;             // false: to be built
    PlacementKey builtPlacement_{};
    std::size_t shapeKeyLength_ = 0;
    std::array<float, kShortKey> shortShapeKey_{};
    std::vector<float> longShapeKey_;
    std::uint32_t sequence_ = 0;     // order of joining the world
    // Whether the collider's or its body's object has behaviours that take
    // contact hooks, cached against the objects' components.
    ComponentSet ownComponents_;
    ComponentSet bodyComponents_;
    bool hasListeners_ = false;
    Vec3 syncedPosition_;
    Quat syncedRotation_;
};

template <>
struct JsonCodec<PhysicsMaterial2D> {
    static Json write(const PhysicsMaterial2D& m, const ReflectContext&) {
        return Json{{"friction", m.friction}, {"bounciness", m.bounciness}};
    }
    static bool read(const Json& j, PhysicsMaterial2D& out, const ReflectContext& ctx) {
        if (!j.is_object()) return false;
        PhysicsMaterial2D m = out;
        if (j.contains("friction") && !JsonCodec<float>::read(j["friction"], m.friction, ctx)) return false;
        if (j.contains("bounciness") && !JsonCodec<float>::read(j["bounciness"], m.bounciness, ctx)) return false;
        out = m;
        return true;
    }
};

}  // namespace tb
