/*
 * Records the path of a moving object as timed points while the component is registered with the
 * scene's RenderWorld. Each simulate() call first removes expired points, then adds at most one at
 * the current position, so the list stays oldest first as long as scene time does not run
 * backwards.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/scene.h"
#include "engine/render/internal/render_world.h"

namespace tb {

void TrailRenderer::reflect(Reflection<TrailRenderer>& r) {
    r.property<TrailRenderer, bool>(
        "enabled", [](const TrailRenderer& t) { return t.enabled(); },
        [](TrailRenderer& t, bool on) { t.setEnabled(on); });
    r.field("time", &TrailRenderer::time);
    r.field("startWidth", &TrailRenderer::startWidth);
    r.field("endWidth", &TrailRenderer::endWidth);
    r.field("startColor", &TrailRenderer::startColor);
    r.field("endColor", &TrailRenderer::endColor);
    r.field("minVertexDistance", &TrailRenderer::minVertexDistance);
    r.field("emitting", &TrailRenderer::emitting);
    r.field("sortingOrder", &TrailRenderer::sortingOrder);
    r.property<TrailRenderer, int>("positionCount", &TrailRenderer::positionCount);
    r.method("clear", &TrailRenderer::clear);
}

void TrailRenderer::simulate(double now) {
    // Runs before the emitting check so that a trail keeps ageing away after emission stops. With
    // time 1, a point born at 2.0 goes at 3.0.
    std::erase_if(points_, [&](const Point& p) { return now - p.born >= static_cast<double>(time); });
    if (!emitting) return;
    const Vec3 here = transform().position();
    // A resting object drops nothing once its points have aged out.
    if (!dropped_ || distance(lastDrop_, here) >= minVertexDistance) {
        points_.push_back({here, now});
        // Remembered outside points_, which may be empty by the time the next distance is
        // measured.
        lastDrop_ = here;
        dropped_ = true;
    }
}

void TrailRenderer::onEnable() { renderWorld(scene()).add(*this); }

void TrailRenderer::onDisable() {
    if (auto* world = scene().findSystem<RenderWorld>()) world->remove(*this);
}

std::shared_ptr<Material> TrailRenderer::makeDefaultMaterial() const {
    return defaultUnlitTransparentMaterial("Default-Trail");
}

}  // namespace tb
