#pragma once
// Clips everything below its object to its rectangle (the axis-aligned box
// of it on screen), for drawing and for pointers alike. A scroll view clips
// its viewport with one.
#include "engine/core/behaviour.h"

namespace tb {

class RectMask2D : public Behaviour {
public:
    static void reflect(Reflection<RectMask2D>&) {}
};

}  // namespace tb
