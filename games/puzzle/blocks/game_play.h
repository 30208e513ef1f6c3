#pragma once
// The block puzzle's play on the panel: pick a shape up from its container,
// drag it over the board with a preview of the cells it would fill, drop
// it, break the full rows and columns, score, and end the game when no
// offered shape fits anywhere (a new game follows by itself).
//
// The board's rules live in a BlockBoard that changes at once on every drop
// and break; the cells only show it, and their break effects may run a
// little behind. The cells just placed wait for the board check in a queue
// of their own, apart from the preview of the shape being dragged.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/math/vec.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "games/puzzle/blocks/block.h"
#include "games/puzzle/blocks/rules/block_board.h"
#include "games/puzzle/blocks/shape_info.h"

namespace tb {

class BlockShapeSpawner;

class GamePlay : public Behaviour,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public BeginDragHandler,
                 public DragHandler {
public:
    inline static Handle<GamePlay> Instance;

    std::vector<Handle<Block>> blockGrid;           // every cell, row-major
    Handle<ShapeInfo> currentShape;                 // the shape being dragged
    Handle<Block> hittingBlock;                     // the cell under its anchor
    std::vector<Handle<Block>> highlightingBlocks;  // the preview, in shape-block order
    AudioClipPtr blockPlaceSound, blockSelectSound, blockNotPlacedSound;
    AudioClipPtr lineClear1, lineClear2, lineClear3, lineClear4;
    Handle<AudioSource> asource;
    std::int32_t MoveCount = 0;
    bool isHelpOnScreen = false;
    std::int32_t currentID = 0;                     // break effect of the last placed shape
    Handle<Text> txtScore;
    Handle<Text> highScore;

    static void reflect(Reflection<GamePlay>& r);

    // Builds the board, starts the score at 0 and offers the help half a second later.
    void awake() override;

    void CheckForHelp();
    // A new game: the controller replaces the panel.
    void restartbtn();
    bool CanExistingBlocksPlaced(const std::vector<ShapeInfo*>& OnBoardBlockShapes) const;
    void OnUnableToPlaceShape();
    bool CheckShapeCanPlace(const Block* placingBlock, const ShapeInfo* placingBlockShape) const;
    // Previews the held shape with its anchor on `cell`; false (and no preview) when it does not fit there.
    bool CanPlaceShape(Block& cell);
    // Breaks the lines the last placement completed, scores it and refills the containers.
    void CheckBoardStatus();
    // Shows the score and the best score in the labels.
    void showScores();

    void onPointerPress(const PointerEventData& event) override;
    void onBeginDrag(const PointerEventData& event) override;
    void onDrag(const PointerEventData& event) override;
    void onPointerRelease(const PointerEventData& event) override;

    const BlockBoard& board() const { return board_; }

private:
    using Line = std::vector<Handle<Block>>;  // the cells of one row (left to right) or column (top down)

    Routine BreakAllCompletedLines(std::vector<Line> rows, std::vector<Line> columns, int placed);
    Routine BreakThisLine(Line line, std::int32_t effect);
    Routine ShowRescueScreen();

    void stopPreview();
    void place(ShapeInfo& shape);
    void sendBack(ShapeInfo& shape);
    void play(const AudioClipPtr& clip);
    void score(int points);
    Block* cellAt(CellPos at) const;
    std::vector<Line> cellsOf(const std::vector<int>& lines, bool rows) const;
    BlockShapeSpawner* spawner() const;
    Vec3 pointerWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec3 world) const;

    BlockBoard board_;
    std::deque<std::vector<Handle<Block>>> placedCells_;  // per drop, oldest first, until its board check
    int heldFinger_ = -1;
    bool gameOver_ = false;
};

}  // namespace tb
