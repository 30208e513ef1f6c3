#pragma once
// A block shape offered below the board: its blocks (descendants named
// "<word>-<row>-<column>"), its anchor block (the first of them) and the
// picture every block of it shows.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "games/puzzle/blocks/rules/block_board.h"

namespace tb {

struct ShapeBlock {
    Handle<Transform> block;
    std::int32_t rowID = 0;     // rows counted downward inside the shape
    std::int32_t columnID = 0;  // columns counted rightward
};

template <>
struct JsonCodec<ShapeBlock> {
    static Json write(const ShapeBlock& b, const ReflectContext& ctx) {
        return {{"block", JsonCodec<Handle<Transform>>::write(b.block, ctx)}, {"rowID", b.rowID},
                {"columnID", b.columnID}};
    }
    static bool read(const Json&, ShapeBlock&, const ReflectContext&) { return false; }  // built from the shape
};

class ShapeInfo : public Behaviour {
public:
    std::int32_t ShapeID = 0;
    std::vector<ShapeBlock> ShapeBlocks;
    ShapeBlock firstBlock;
    std::shared_ptr<Sprite> blockImage;
    std::int32_t startOffsetX = 0;  // the anchor's row
    std::int32_t startOffsetY = 0;  // the anchor's column

    static void reflect(Reflection<ShapeInfo>& r);

    // Reads the blocks from the descendants' names.
    void awake() override;

    // The shape as the board's rules see it.
    BlockShape shape() const;
    // The picture's name as a number (1, 2, ...), which picks the break effect; 0 when it is none.
    int pictureNumber() const;

private:
    void collectBlocks(const SceneObject& parent);
};

}  // namespace tb
