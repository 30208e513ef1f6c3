/*
 * Clears the pixels near one frame of a finger's path and returns how the number of visible pixels
 * changed, so a caller can count once with visiblePixels and from then on only add the results of
 * wipeStroke.
 */
#include "games/creative/mist/mist_wipe.h"

#include <algorithm>

namespace tb {

std::int64_t visiblePixels(const PixelCanvas& canvas) {
    std::int64_t visible = 0;
    for (const Color32& c : canvas.pixels()) visible += c.a != 0 ? 1 : 0;
    return visible;
}

std::int64_t wipeStroke(PixelCanvas& canvas, PixelPoint from, PixelPoint to, int radius, bool firstFrame,
                        Color32 wiped) {
    if (radius < 0) return 0;
    const long long dx = to.x - from.x;
    const long long dy = to.y - from.y;
    const long long length2 = dx * dx + dy * dy;
    if (!firstFrame && length2 == 0) return 0;
    if (firstFrame) from = to;

    // The box holds the far edge of the disc too, so the band is 2r + 1 wide
    // on every side.
    const int x0 = std::clamp(std::min(from.x, to.x) - radius, 0, canvas.width());
    // x1 and y1 are exclusive. A first touch at x 10 with radius 34 visits columns 0 to 44, and a
    // stroke wholly outside the canvas gives an empty range.
    const int x1 = std::clamp(std::max(from.x, to.x) + radius + 1, 0, canvas.width());
    const int y0 = std::clamp(std::min(from.y, to.y) - radius, 0, canvas.height());
    const int y1 = std::clamp(std::max(from.y, to.y) + radius + 1, 0, canvas.height());
    const double reach2 = static_cast<double>(radius) * radius;
    const int visibleAfter = wiped.a != 0 ? 1 : 0;

    std::int64_t change = 0;
    for (int j = y0; j < y1; ++j) {
        for (int i = x0; i < x1; ++i) {
            double px = from.x, py = from.y;
            if (length2 > 0) {
                // t places the nearest point on the path. From (0, 0) to (10, 0), pixel (12, 2)
                // gives 1.2, clamped to the end point; its squared distance of 8 is within a
                // radius of 3.
                const double t = std::clamp(
                    static_cast<double>((i - from.x) * dx + (j - from.y) * dy) / static_cast<double>(length2), 0.0, 1.0);
                px = from.x + t * static_cast<double>(dx);
                py = from.y + t * static_cast<double>(dy);
            }
            const double ex = i - px, ey = j - py;
            if (ex * ex + ey * ey > reach2) continue;
            const Color32 before = canvas.pixel(i, j);
            if (before.r == wiped.r && before.g == wiped.g && before.b == wiped.b && before.a == wiped.a) continue;
            // Counts -1 for mist cleared, +1 when a visible wiped colour fills a clear pixel, and
            // 0 otherwise.
            change += visibleAfter - (before.a != 0 ? 1 : 0);
            canvas.setPixel(i, j, wiped, PaintMode::Overwrite);
        }
    }
    return change;
}

}  // namespace tb
