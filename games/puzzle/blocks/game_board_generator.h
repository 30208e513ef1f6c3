#pragma once
// Builds the block puzzle's board on the play panel: the background, then a
// grid of empty cells centred on the board, handed to the play behaviour in
// row-major order.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"

namespace tb {

class GameBoardGenerator : public Behaviour {
public:
    // The board of the running game; set each time it is enabled.
    inline static Handle<GameBoardGenerator> Instance;

    std::int32_t TotalRows = 8;
    std::int32_t TotalColumns = 8;
    std::int32_t blockSpace = 5;            // gap between cells
    Handle<SceneObject> BoardContent;       // parent of the board
    Template emptyBlockTemplate;            // a cell: a Block with an image child
    Template blockPanel;                    // the board's background
    std::int32_t startPosx = 0;
    std::int32_t startPosy = 0;
    std::int32_t blockWidth = 0;
    std::int32_t blockHeight = 0;
    std::int32_t cellIndex = 0;
    // Where break effects are moved to so they draw over every cell (none: they stay on their cell).
    Handle<SceneObject> effectsLayer;

    static void reflect(Reflection<GameBoardGenerator>& r);

    void onEnable() override;
    void GenerateBoard();
};

}  // namespace tb
