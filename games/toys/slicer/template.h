#pragma once
// The slice machine as a template the hub spawns at the origin: the slicer
// with its crossed blades, the chute where slices come out, the plate they
// fly to, the four vegetables and their slices, the sounds, and on the
// game's canvas the count of vegetables and a hint to swipe down.
#include <string>

#include "engine/core/template.h"

namespace tb {

struct SlicerVegetable;

Template sliceMachineTemplate(std::string name);
// A vegetable standing upright, its segments tagged with its kind.
Template slicerVegetableTemplate(const SlicerVegetable& kind);
// The slice of that kind that comes out of the machine.
Template slicerPieceTemplate(const SlicerVegetable& kind);

}  // namespace tb
