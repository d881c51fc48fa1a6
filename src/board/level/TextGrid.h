#pragma once

#include "board/Cells.h"
#include "common/Point.h"
#include "engine/scene/Document.h"

#include <string_view>
#include <vector>

namespace thicket {

// The cells of one drawn row: its words, or its characters when it has no spaces.
std::vector<std::string_view> SplitRow(std::string_view row);

// One layer of a level file, drawn as nine rows of nine cells. Each character of a cell is a mark; "." is none.
class TextGrid {
public:
    // Refuses a drawing of any other size. The node must outlive the grid.
    explicit TextGrid(const engine::Node& node);

    // Calls `apply(cell, mark)` for every mark, and refuses one for which it answers false.
    template <class Apply>
    void ForEachMark(Apply&& apply) const
    {
        for (const Point cell : AllCells()) {
            for (const char mark : cells[CellIndex(cell)]) {
                if (mark != '.' && !apply(cell, mark))
                    Fail(cell, fmt::format("unknown mark \"{}\"", mark));
            }
        }
    }

    // Refuses the file at the cell's line.
    [[noreturn]] void Fail(Point cell, std::string_view reason) const;

private:
    [[noreturn]] void FailAtRow(int y, std::string_view reason) const;

    const engine::Node& node;
    CellArray<std::string_view> cells;
};

// Reads `[x, y]`, and refuses a cell that is off the board.
Point ReadCell(const engine::Node& node);

} // namespace thicket
