#pragma once
// The plane that cuts away the shredded part: every frame it gives the
// object's material the plane through its position across its up axis, so
// what lies on the up side is not drawn. Meeting the machine
// ("sandingmachine") starts the shredding.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/render/material.h"

namespace tb {

class ClippingPlane : public Behaviour {
public:
    std::shared_ptr<Material> mat;

    static void reflect(Reflection<ClippingPlane>& r);

    void lateUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

    // The plane as the material takes it: (n.x, n.y, n.z, -(p · n)).
    Vec4 plane() const;

private:
    void touched(const SceneObject& other);
};

}  // namespace tb
