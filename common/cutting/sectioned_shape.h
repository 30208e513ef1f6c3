#pragma once
// A long round thing made to be cut into sections of equal thickness (a
// carrot, a cucumber): it runs along Y from -length/2 to +length/2, its
// radius going from `startRadius` at the bottom to `endRadius` at the top
// and bulging by `bulge` in the middle.
#include "engine/math/color.h"
#include "engine/render/mesh.h"

namespace tb {

struct SectionedShape {
    int sections = 8;
    float length = 12.0f;
    float startRadius = 1.5f;
    float endRadius = 1.5f;
    float bulge = 0.0f;
    Color rind;
    Color flesh;

    float thickness() const { return length / static_cast<float>(sections > 0 ? sections : 1); }
    // Radius at a share 0..1 of the way from the bottom to the top.
    float radiusAt(float along) const;
    // The larger radius of section `index`.
    float sectionRadius(int index) const;
    // The middle of section `index` along Y, from the shape's centre.
    float sectionCentre(int index) const;
};

// Section `index` standing on Y and centred on its own middle: rind round
// its side, flesh on its cut faces; the two end sections close off in skin.
Mesh sectionMesh(const SectionedShape& shape, int index);

}  // namespace tb
