/*
 * Keeps blend shape weights for one renderer and derives the box that encloses its mesh in world
 * space. The setters sanitise weights and advance weightsRevision_; localBounds compares that
 * counter, the mesh pointer and the mesh's revision with those of its last blend, and re-blends
 * only when one differs. worldBounds then carries the local box through the object's matrix.
 * Enabling adds the component to the scene's render world, and disabling removes it.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <limits>

#include "engine/core/scene.h"
#include "engine/render/internal/render_world.h"

namespace tb {

void MeshRenderer::reflect(Reflection<MeshRenderer>& r) {
    r.property<MeshRenderer, bool>(
        "enabled", [](const MeshRenderer& m) { return m.enabled(); },
        [](MeshRenderer& m, bool on) { m.setEnabled(on); });
    r.field("sortingOrder", &MeshRenderer::sortingOrder);
    r.field("castShadows", &MeshRenderer::castShadows);
    r.field("receiveShadows", &MeshRenderer::receiveShadows);
    r.property<MeshRenderer, std::string>("material", &MeshRenderer::materialName);
    r.property<MeshRenderer, std::string>("mesh",
                                          [](const MeshRenderer& m) { return m.mesh ? m.mesh->name : std::string(); });
    r.property<MeshRenderer, std::vector<float>>("blendShapeWeights", &MeshRenderer::blendShapeWeights,
                                                 &MeshRenderer::setBlendShapeWeights);
}

void MeshRenderer::setBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= 4096) return;
    // Without a mesh only the 4096 limit applies, so weights can be set before a mesh is assigned.
    if (mesh && index >= static_cast<int>(mesh->blendShapes.size())) return;
    const auto i = static_cast<std::size_t>(index);
    if (weights_.size() <= i) weights_.resize(i + 1, 0.0f);
    // NaN would pass through std::clamp and never compare equal below, so it becomes 0; infinities
    // also become 0, not 100.
    const float w = std::isfinite(weight) ? std::clamp(weight, 0.0f, 100.0f) : 0.0f;
    if (weights_[i] == w) return;
    weights_[i] = w;
    ++weightsRevision_;
}

float MeshRenderer::getBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= weights_.size()) return 0.0f;
    return weights_[static_cast<std::size_t>(index)];
}

void MeshRenderer::setBlendShapeWeights(std::vector<float> weights) {
    weights_.clear();
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const float w = std::isfinite(weights[i]) ? std::clamp(weights[i], 0.0f, 100.0f) : 0.0f;
        weights_.push_back(w);
    }
    // Counts as a change even when the new weights equal the old ones, unlike the single setter.
    ++weightsRevision_;
}

bool MeshRenderer::hasActiveBlendShapes() const {
    if (!mesh || mesh->blendShapes.empty()) return false;
    return std::any_of(weights_.begin(), weights_.end(), [](float w) { return w != 0.0f; });
}

Bounds transformBounds(const Bounds& local, const Mat4& m) {
    const Vec3 c = transformPoint(m, local.center);
    // The extents of the rotated box: absolute values of the 3x3 times the extents.
    const Vec3 e = local.extents;
    Vec3 out;
    // Absolute values stop opposite signs from cancelling. A quarter turn about Z takes extents
    // (2, 1, 0) to (1, 2, 0).
    out.x = std::fabs(m.at(0, 0)) * e.x + std::fabs(m.at(0, 1)) * e.y + std::fabs(m.at(0, 2)) * e.z;
    out.y = std::fabs(m.at(1, 0)) * e.x + std::fabs(m.at(1, 1)) * e.y + std::fabs(m.at(1, 2)) * e.z;
    out.z = std::fabs(m.at(2, 0)) * e.x + std::fabs(m.at(2, 1)) * e.y + std::fabs(m.at(2, 2)) * e.z;
    return Bounds{c, out};
}

Bounds MeshRenderer::localBounds() const {
    // The mesh must not be null here; worldBounds checks that before calling.
    if (!hasActiveBlendShapes()) return mesh->bounds();
    // The pointer is compared too, because two different meshes may carry the same revision
    // number.
    if (blendedBoundsOf_ != mesh.get() || blendedBoundsMeshRevision_ != mesh->revision() ||
        blendedBoundsWeightsRevision_ != weightsRevision_) {
        const std::vector<Vec3> blended = mesh->blendedVertices(weights_);
        // Starting at the first vertex keeps the origin out of the box unless the vertices reach
        // around it.
        Bounds b = blended.empty() ? Bounds{} : Bounds{blended.front(), {}};
        for (const Vec3& v : blended) b.encapsulate(v);
        blendedBounds_ = b;
        blendedBoundsOf_ = mesh.get();
        blendedBoundsMeshRevision_ = mesh->revision();
        blendedBoundsWeightsRevision_ = weightsRevision_;
    }
    return blendedBounds_;
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) return Bounds{transform().position(), {}};
    return transformBounds(localBounds(), transform().localToWorldMatrix());
}

void MeshRenderer::onEnable() { renderWorld(scene()).add(*this); }

void MeshRenderer::onDisable() {
    if (auto* world = scene().findSystem<RenderWorld>()) world->remove(*this);
}

std::shared_ptr<Material> MeshRenderer::makeDefaultMaterial() const { return defaultLitMaterial(); }

}  // namespace tb
