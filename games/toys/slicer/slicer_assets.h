#pragma once
// The slice machine's meshes, pictures, materials and sounds, made in code
// and registered under names starting with "slicer-":
//   meshes     slicer-<tag>-<segment> (each segment of each vegetable, standing),
//              slicer-<tag>-slice (the slice that comes out), slicer-plate, slicer-blade
//   materials  slicer-skin, slicer-body, slicer-steel, slicer-plate, slicer-table, slicer-juice, slicer-sparkle
//   sounds     slicer-chop, slicer-done, slicer-hum
#include <string>
#include <vector>

#include "common/cutting/sectioned_shape.h"

namespace tb {

struct SlicerVegetable {
    std::string tag;       // the tag of its segments: carrot, cucumber, squash, raddish
    SectionedShape shape;  // standing, its sections being its segments
};

// carrot, cucumber, squash, raddish.
const std::vector<SlicerVegetable>& slicerVegetables();

void defineSlicerAssets();
std::string segmentMeshName(const std::string& tag, int segment);

}  // namespace tb
