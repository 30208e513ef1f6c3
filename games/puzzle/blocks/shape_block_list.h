#pragma once
// The catalogue of shapes the block puzzle deals: each entry a key, the
// shape's template and its weight in the deal.
#include <cstdint>
#include <vector>

#include "engine/core/handle_codec.h"
#include "engine/core/template.h"

namespace tb {

struct ShapeBlockSpawn {
    std::int32_t BlockID = 0;
    Template shapeBlock;
    std::int32_t spawnProbability = 1;
};

struct ShapeBlockList {
    std::vector<ShapeBlockSpawn> ShapeBlocks;
};

template <>
struct JsonCodec<ShapeBlockSpawn> {
    static Json write(const ShapeBlockSpawn& s, const ReflectContext& ctx) {
        return {{"BlockID", s.BlockID}, {"shapeBlock", JsonCodec<Template>::write(s.shapeBlock, ctx)},
                {"spawnProbability", s.spawnProbability}};
    }
    static bool read(const Json&, ShapeBlockSpawn&, const ReflectContext&) { return false; }  // built in code
};

template <>
struct JsonCodec<ShapeBlockList> {
    static Json write(const ShapeBlockList& l, const ReflectContext& ctx) {
        return JsonCodec<std::vector<ShapeBlockSpawn>>::write(l.ShapeBlocks, ctx);
    }
    static bool read(const Json&, ShapeBlockList&, const ReflectContext&) { return false; }
};

}  // namespace tb
