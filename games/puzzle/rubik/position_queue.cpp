/*
 * Keeps a sliding window of points by erasing from the front before an append; with a limit of
 * zero or less Push does nothing.
 */
#include "games/puzzle/rubik/position_queue.h"

namespace tb {

void PositionQueue::Push(Vec3 v) {
    if (maxLength <= 0) return;
    while (points.size() >= static_cast<std::size_t>(maxLength)) points.erase(points.begin());
    points.push_back(v);
}

Vec3 PositionQueue::Average() const {
    if (points.empty()) return {};
    Vec3 sum;
    for (Vec3 p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

}  // namespace tb
