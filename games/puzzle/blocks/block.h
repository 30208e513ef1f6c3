#pragma once
// One cell of the block puzzle's board: its place on the grid, whether it
// holds a block, and the picture on its image child that shows the placed
// block or the landing preview. Clearing it plays the break effect of the
// block's colour.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace tb {

class Block : public Behaviour {
public:
    std::int32_t rowID = 0;
    std::int32_t columnID = 0;
    bool isFilled = false;
    Handle<Image> blockImage;          // the image on the cell's first child
    std::int32_t blockID = -1;         // ShapeID of the shape that filled it; -1 when empty
    std::vector<Template> explosion;   // break effects, one per block colour

    static void reflect(Reflection<Block>& r);

    // The landing preview: the picture at half alpha.
    void SetHighlightImage(std::shared_ptr<Sprite> sprite);
    void StopHighlighting();
    // Fills the cell with the picture of the shape `_blockID`.
    void SetBlockImage(std::shared_ptr<Sprite> sprite, std::int32_t _blockID);
    // Empties the cell and plays the break effect `_explosionID` on it (an
    // index out of range plays the nearest effect there is).
    void ClearBlock(std::int32_t _explosionID);

private:
    void show(std::shared_ptr<Sprite> sprite, Color color);
};

}  // namespace tb
