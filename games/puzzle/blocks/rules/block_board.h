#pragma once
// The block puzzle's rules on a grid of cells, with no engine in sight: the
// shapes, where a shape lands, placing it, the full rows and columns that
// break, and whether any offered shape still fits.
//
// Rows count downward from 0 at the top, columns rightward from 0 at the
// left. A shape is its blocks' cells inside the shape plus its anchor (the
// cell of its first block). With the anchor on board cell (r, c), a block at
// (br, bc) covers (r + br - anchor.row, c + bc - anchor.column).
#include <optional>
#include <vector>

namespace tb {

struct CellPos {
    int row = 0;
    int column = 0;
    bool operator==(const CellPos&) const = default;
};

struct BlockShape {
    std::vector<CellPos> blocks;
    CellPos anchor;
};

// The rows and columns that are full, in the order they were met.
struct FullLines {
    std::vector<int> rows;
    std::vector<int> columns;
    int count() const { return static_cast<int>(rows.size() + columns.size()); }
};

class BlockBoard {
public:
    static constexpr int kEmpty = -1;

    BlockBoard() = default;
    BlockBoard(int rows, int columns);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool inside(CellPos at) const;
    bool isFilled(CellPos at) const;       // false off the board
    int blockID(CellPos at) const;         // kEmpty when empty or off the board

    // The cells the shape covers with its anchor on `at`, each once, in the
    // shape's block order; none when any of them lies off the board.
    std::optional<std::vector<CellPos>> coveredCells(const BlockShape& shape, CellPos at) const;
    // Every covered cell is on the board and empty (a shape without blocks
    // fits anywhere).
    bool canPlace(const BlockShape& shape, CellPos at) const;
    // Fills the covered cells with `blockID` when the shape fits; answers
    // the cells filled (none when it does not fit).
    std::vector<CellPos> place(const BlockShape& shape, CellPos at, int blockID);
    void fill(CellPos at, int blockID);
    void clear(CellPos at);

    bool isRowFull(int row) const;
    bool isColumnFull(int column) const;
    // Among the rows and columns of `placed` (each once, in list order),
    // those that are full.
    FullLines fullLinesThrough(const std::vector<CellPos>& placed) const;
    // Empties every cell of those rows and columns.
    void clearLines(const FullLines& lines);

    // Whether any of `shapes` fits with its anchor on some empty cell
    // (empty cells in row-major order, shapes in order). A full board
    // fits nothing.
    bool anyShapeFits(const std::vector<BlockShape>& shapes) const;

private:
    int index(CellPos at) const { return at.row * columns_ + at.column; }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<int> cells_;  // blockID per cell, row-major; kEmpty when empty
};

// Points for one placement: 10 per cell placed, plus the bonus of the lines
// it broke (1: 100, 2: 300, 3: 600, 4: 1000, 5 or more: 300 per line).
int lineBonus(int lines);
int placementScore(int cellsPlaced, int lines);
// Which of the four line-break sounds (1..4) a break of `lines` plays; 0 for none.
int lineBreakSound(int lines);

}  // namespace tb
