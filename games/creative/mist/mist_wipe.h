#pragma once
// Wiping mist off a picture: every pixel within a radius of the finger's
// path between two frames becomes the wiped colour. Only the stroke's box
// is visited, and the pixels that stop (or start) being visible are
// counted as they change, so the picture knows it is clear without ever
// reading all of its pixels back.
#include <cstdint>

#include "common/pixel_canvas/pixel_canvas.h"
#include "engine/math/color.h"

namespace tb {

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The pixels of `canvas` with an alpha above 0.
std::int64_t visiblePixels(const PixelCanvas& canvas);

// Wipes one frame of a stroke on `canvas` and returns the change in visible
// pixels (negative when mist was wiped). The first frame of a stroke wipes
// the disc around `to`; later frames wipe every pixel whose squared distance
// to the segment from..to is at most radius², and a segment of zero length
// (a finger held still) wipes nothing. The box of the stroke is clipped to
// the picture.
std::int64_t wipeStroke(PixelCanvas& canvas, PixelPoint from, PixelPoint to, int radius, bool firstFrame,
                        Color32 wiped);

}  // namespace tb
