/*
 * Computes the outline of a long round shape and builds each section's mesh from it. Neighbouring
 * sections sample the same radius at their shared cut, so they line up when placed at their
 * centres.
 */
#include "common/cutting/sectioned_shape.h"

#include <algorithm>
#include <cmath>

#include "common/cutting/cut_meshes.h"
#include "engine/math/mathf.h"

namespace tb {

float SectionedShape::radiusAt(float along) const {
    return startRadius + (endRadius - startRadius) * along + bulge * std::sin(along * kPi);
}

float SectionedShape::sectionRadius(int index) const {
    const float k = static_cast<float>(sections);
    return std::max(radiusAt(static_cast<float>(index) / k), radiusAt(static_cast<float>(index + 1) / k));
}

float SectionedShape::sectionCentre(int index) const {
    // Length 12 in 8 sections gives a thickness of 1.5, so section 0 is centred at -6 + 0.75 =
    // -5.25.
    return -length * 0.5f + thickness() * (static_cast<float>(index) + 0.5f);
}

Mesh sectionMesh(const SectionedShape& shape, int index) {
    const float k = static_cast<float>(shape.sections);
    const float from = shape.radiusAt(static_cast<float>(index) / k);
    const float to = shape.radiusAt(static_cast<float>(index + 1) / k);
    const bool tipBelow = index == 0, tipAbove = index == shape.sections - 1;
    // Half of 98 percent of the thickness, which leaves a thin gap between neighbours.
    const float h = shape.thickness() * 0.49f;
    Mesh mesh = taperedSectionMesh(tipBelow ? from * 0.55f : from, tipAbove ? to * 0.7f : to, h * 2.0f, shape.rind,
                                   shape.flesh);
    // Repaints the whole mesh, because the tapered section has flesh on both faces and the outer
    // face of an end section must be rind.
    paintMesh(mesh, [&](Vec3 p, Vec3 n) {
        const bool face = std::fabs(n.y) > 0.9f && std::fabs(std::fabs(p.y) - h) < 1e-3f;
        const bool outer = (tipBelow && p.y < 0.0f) || (tipAbove && p.y > 0.0f);
        return face && !outer ? shape.flesh : shape.rind;
    });
    return mesh;
}

}  // namespace tb
