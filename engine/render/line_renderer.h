#pragma once
// A ribbon through two or more points, turned to face the camera, its width
// and colour going from start to end along its length.
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/render_component.h"

namespace tb {

class LineRenderer : public RenderComponent {
public:
    std::vector<Vec3> positions{Vec3{0, 0, 0}, Vec3{0, 0, 1}};
    bool useWorldSpace = true;  // else the points are in the object's space
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    static void reflect(Reflection<LineRenderer>& r);

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows with copies of the last point (or the origin), or cuts.
    void setPositionCount(int count);
    void setPosition(int index, Vec3 position);  // ignored out of range
    Vec3 getPosition(int index) const;            // zero out of range
    void setPositions(std::vector<Vec3> points) { positions = std::move(points); }
    // The points in world space.
    std::vector<Vec3> worldPositions() const;

    void onEnable() override;
    void onDisable() override;

protected:
    std::shared_ptr<Material> makeDefaultMaterial() const override;
};

}  // namespace tb
