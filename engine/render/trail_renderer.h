#pragma once
// A ribbon left behind by a moving object: while emitting, a point is
// dropped whenever the object has moved minVertexDistance from the last one;
// each point lives `time` seconds, and the ribbon narrows and fades from
// start (the object) to end (the oldest point).
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/render_component.h"

namespace tb {

class TrailRenderer : public RenderComponent {
public:
    float time = 1.0f;              // seconds a point lives
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = Color::white();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    static void reflect(Reflection<TrailRenderer>& r);

    struct Point {
        Vec3 position;
        double born = 0.0;  // scene time the point was dropped
    };
    // Oldest first; the live head (the object's position) is not included.
    const std::vector<Point>& points() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Forgets every point; the next step starts afresh where the object is.
    void clear() {
        points_.clear();
        dropped_ = false;
    }

    // One simulation step at scene time `now`: ages points out and drops a new one.
    void simulate(double now);

    void onEnable() override;
    void onDisable() override;

protected:
    std::shared_ptr<Material> makeDefaultMaterial() const override;

private:
    std::vector<Point> points_;
    Vec3 lastDrop_;
    bool dropped_ = false;
};

}  // namespace tb
