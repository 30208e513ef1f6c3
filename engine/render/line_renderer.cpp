/*
 * Stores a line's points and hands them out in world space, whichever space they are kept in.
 * Enabled lines are listed in the scene's render world. Index access is bounds-checked, so a bad
 * index does nothing or reads as zero.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/scene.h"
#include "engine/render/internal/render_world.h"

namespace tb {

void LineRenderer::reflect(Reflection<LineRenderer>& r) {
    r.property<LineRenderer, bool>(
        "enabled", [](const LineRenderer& l) { return l.enabled(); },
        [](LineRenderer& l, bool on) { l.setEnabled(on); });
    r.field("positions", &LineRenderer::positions);
    r.property<LineRenderer, int>("positionCount", &LineRenderer::positionCount, &LineRenderer::setPositionCount);
    r.field("useWorldSpace", &LineRenderer::useWorldSpace);
    r.field("startWidth", &LineRenderer::startWidth);
    r.field("endWidth", &LineRenderer::endWidth);
    r.field("startColor", &LineRenderer::startColor);
    r.field("endColor", &LineRenderer::endColor);
    r.field("sortingOrder", &LineRenderer::sortingOrder);
    // Exposed by name through a getter only.
    r.property<LineRenderer, std::string>("material", &LineRenderer::materialName);
}

void LineRenderer::setPositionCount(int count) {
    // A negative count would turn into a huge size in the cast below.
    if (count < 0) count = 0;
    // Growing the default two points to four repeats (0, 0, 1) twice, so the added segments have
    // no length.
    const Vec3 fillWith = positions.empty() ? Vec3{} : positions.back();
    positions.resize(static_cast<std::size_t>(count), fillWith);
}

void LineRenderer::setPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) return;
    positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::getPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions[static_cast<std::size_t>(index)];
}

std::vector<Vec3> LineRenderer::worldPositions() const {
    // Returns a copy, so callers can change the result freely.
    if (useWorldSpace) return positions;
    const Mat4 m = transform().localToWorldMatrix();
    std::vector<Vec3> out;
    out.reserve(positions.size());
    for (const Vec3& p : positions) out.push_back(transformPoint(m, p));
    return out;
}

void LineRenderer::onEnable() { renderWorld(scene()).add(*this); }

// Must not create a render world, hence findSystem instead of renderWorld.
void LineRenderer::onDisable() {
    if (auto* world = scene().findSystem<RenderWorld>()) world->remove(*this);
}

std::shared_ptr<Material> LineRenderer::makeDefaultMaterial() const {
    return defaultUnlitTransparentMaterial("Default-Line");
}

}  // namespace tb
