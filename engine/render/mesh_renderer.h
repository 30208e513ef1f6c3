#pragma once
// Draws a mesh at its object's transform with a material. Blend-shape
// weights (0..100) live here, per renderer; the blended vertices are
// computed on the CPU and streamed to the GPU when weights or mesh change.
#include <memory>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/math/mat4.h"
#include "engine/render/gpu_resource.h"
#include "engine/render/mesh.h"
#include "engine/render/render_component.h"

namespace tb {

class MeshRenderer : public RenderComponent {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat = nullptr)
        : mesh(std::move(m)) {
        sharedMaterial = std::move(mat);
    }

    std::shared_ptr<Mesh> mesh;
    bool castShadows = true;
    bool receiveShadows = true;

    static void reflect(Reflection<MeshRenderer>& r);

    // Weight of blend shape `index` (clamped to 0..100); out-of-range
    // indices are ignored / read 0.
    void setBlendShapeWeight(int index, float weight);
    float getBlendShapeWeight(int index) const;
    const std::vector<float>& blendShapeWeights() const { return weights_; }
    void setBlendShapeWeights(std::vector<float> weights);
    // Counts every change of the weights (the renderer re-blends on change).
    std::uint64_t weightsRevision() const { return weightsRevision_; }
    bool hasActiveBlendShapes() const;

    // The mesh's bounds in world space, blend shapes applied (empty box
    // without a mesh).
    Bounds worldBounds() const;

    void onEnable() override;
    void onDisable() override;

    // Set by the renderer: the blended copy of the mesh for this renderer.
    mutable std::unique_ptr<GpuResource> gpu;

protected:
    std::shared_ptr<Material> makeDefaultMaterial() const override;

private:
    // The mesh's own bounds, or those of its blended vertices (kept until
    // the mesh or the weights change).
    Bounds localBounds() const;

    std::vector<float> weights_;
    std::uint64_t weightsRevision_ = 0;
    mutable const Mesh* blendedBoundsOf_ = nullptr;
    mutable std::uint64_t blendedBoundsMeshRevision_ = 0;
    mutable std::uint64_t blendedBoundsWeightsRevision_ = 0;
    mutable Bounds blendedBounds_;
};

// The world box holding `local` moved by `localToWorld`.
Bounds transformBounds(const Bounds& local, const Mat4& localToWorld);

}  // namespace tb
