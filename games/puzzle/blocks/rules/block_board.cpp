/*
 * Holds the board's rules apart from any display: which cells are filled, where a shape fits,
 * which lines are full and what a drop scores. Positions outside the board are accepted
 * everywhere: they read as empty and writes to them are ignored. The caller fills cells, asks
 * fullLinesThrough about them and then passes the result to clearLines; the scoring functions at
 * the end keep no state.
 */
#include "games/puzzle/blocks/rules/block_board.h"

#include <algorithm>

namespace tb {

// Negative sizes become 0. cells_ is sized from rows_ and columns_, so those two have to be
// declared before it in the class.
BlockBoard::BlockBoard(int rows, int columns)
    : rows_(std::max(rows, 0)), columns_(std::max(columns, 0)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), kEmpty) {}

bool BlockBoard::inside(CellPos at) const {
    return at.row >= 0 && at.row < rows_ && at.column >= 0 && at.column < columns_;
}

bool BlockBoard::isFilled(CellPos at) const { return blockID(at) != kEmpty; }

int BlockBoard::blockID(CellPos at) const {
    return inside(at) ? cells_[static_cast<std::size_t>(index(at))] : kEmpty;
}

// Moves the shape so that its anchor lands on `at`: with anchor (0, 1) and `at` (3, 4), block (1,
// 0) covers (4, 3). One block off the board rejects the whole shape; filled cells are not looked
// at here.
std::optional<std::vector<CellPos>> BlockBoard::coveredCells(const BlockShape& shape, CellPos at) const {
    std::vector<CellPos> covered;
    covered.reserve(shape.blocks.size());
    for (const CellPos& b : shape.blocks) {
        const CellPos cell{at.row + b.row - shape.anchor.row, at.column + b.column - shape.anchor.column};
        if (!inside(cell)) return std::nullopt;
        if (std::find(covered.begin(), covered.end(), cell) == covered.end()) covered.push_back(cell);
    }
    return covered;
}

bool BlockBoard::canPlace(const BlockShape& shape, CellPos at) const {
    const auto covered = coveredCells(shape, at);
    return covered && std::none_of(covered->begin(), covered->end(), [this](CellPos c) { return isFilled(c); });
}

// All or nothing: an empty result means the board was left unchanged.
std::vector<CellPos> BlockBoard::place(const BlockShape& shape, CellPos at, int blockID) {
    if (!canPlace(shape, at)) return {};
    std::vector<CellPos> covered = *coveredCells(shape, at);
    for (const CellPos& c : covered) fill(c, blockID);
    return covered;
}

void BlockBoard::fill(CellPos at, int id) {
    // A filled cell must read filled, whatever key the shape carries.
    if (inside(at)) cells_[static_cast<std::size_t>(index(at))] = id == kEmpty ? 0 : id;
}

void BlockBoard::clear(CellPos at) {
    if (inside(at)) cells_[static_cast<std::size_t>(index(at))] = kEmpty;
}

bool BlockBoard::isRowFull(int row) const {
    // Without the last test, a board with no columns would call every row full, as the loop would
    // find no gap.
    if (row < 0 || row >= rows_ || columns_ == 0) return false;
    for (int c = 0; c < columns_; ++c)
        if (!isFilled({row, c})) return false;
    return true;
}

bool BlockBoard::isColumnFull(int column) const {
    if (column < 0 || column >= columns_ || rows_ == 0) return false;
    for (int r = 0; r < rows_; ++r)
        if (!isFilled({r, column})) return false;
    return true;
}

// Only lines through the placed cells are tested, each once: cells (2, 3) and (2, 4) lead to row 2
// and columns 3 and 4.
FullLines BlockBoard::fullLinesThrough(const std::vector<CellPos>& placed) const {
    std::vector<int> rows, columns;
    for (const CellPos& c : placed) {
        if (std::find(rows.begin(), rows.end(), c.row) == rows.end()) rows.push_back(c.row);
        if (std::find(columns.begin(), columns.end(), c.column) == columns.end()) columns.push_back(c.column);
    }
    FullLines full;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(full.rows), [this](int r) { return isRowFull(r); });
    std::copy_if(columns.begin(), columns.end(), std::back_inserter(full.columns),
                 [this](int c) { return isColumnFull(c); });
    return full;
}

// The list is complete before anything is cleared, so a row and a column that cross both go; their
// shared cell is simply cleared twice.
void BlockBoard::clearLines(const FullLines& lines) {
    for (int r : lines.rows)
        for (int c = 0; c < columns_; ++c) clear({r, c});
    for (int c : lines.columns)
        for (int r = 0; r < rows_; ++r) clear({r, c});
}

bool BlockBoard::anyShapeFits(const std::vector<BlockShape>& shapes) const {
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) {
            // Only empty cells are tried as the anchor's place.
            if (isFilled({r, c})) continue;
            for (const BlockShape& shape : shapes)
                if (canPlace(shape, {r, c})) return true;
        }
    return false;
}

int lineBonus(int lines) {
    switch (lines) {
        case 0: return 0;
        case 1: return 100;
        case 2: return 300;
        case 3: return 600;
        case 4: return 1000;
        // Above four lines each is worth 300, so five give 1500.
        default: return lines > 4 ? 300 * lines : 0;
    }
}

// Ten points a cell on top of the bonus: 4 cells and 2 lines give 300 + 40 = 340.
int placementScore(int cellsPlaced, int lines) { return lineBonus(lines) + 10 * std::max(cellsPlaced, 0); }

int lineBreakSound(int lines) { return lines <= 0 ? 0 : std::min(lines, 4); }

}  // namespace tb
