#pragma once
// The last few pointer positions, oldest first, and their mean.
#include <cstdint>
#include <vector>

#include "engine/core/json_codec.h"
#include "engine/math/vec.h"

namespace tb {

struct PositionQueue {
    std::int32_t maxLength = 10;
    std::vector<Vec3> points;  // oldest first

    // Drops the oldest point when the queue is full, then appends.
    void Push(Vec3 v);
    // The mean of the held points; zero when there are none.
    Vec3 Average() const;
    void Clear() { points.clear(); }
};

// Reads as {"maxLength", "points"}; written the same way.
template <>
struct JsonCodec<PositionQueue> {
    static Json write(const PositionQueue& q, const ReflectContext& ctx) {
        return {{"maxLength", q.maxLength}, {"points", JsonCodec<std::vector<Vec3>>::write(q.points, ctx)}};
    }
    static bool read(const Json& j, PositionQueue& out, const ReflectContext& ctx) {
        PositionQueue q;
        if (!j.is_object() || !j.contains("maxLength") || !j.contains("points") ||
            !JsonCodec<std::int32_t>::read(j["maxLength"], q.maxLength, ctx) ||
            !JsonCodec<std::vector<Vec3>>::read(j["points"], q.points, ctx))
            return false;
        out = std::move(q);
        return true;
    }
};

}  // namespace tb
