#pragma once

#include "board/Constants.h"
#include "common/Point.h"

#include <algorithm>

namespace thicket {

// A rectangle of cells, edges included. The default one is the whole board.
struct CellArea {
    int Left = 0;
    int Right = Constants::GridWidth - 1;
    int Top = 0;
    int Bottom = Constants::GridHeight - 1;

    static CellArea Row(int y) { return {.Top = y, .Bottom = y}; }
    static CellArea Column(int x) { return {.Left = x, .Right = x}; }
    static CellArea Around(Point center, int reach)
    {
        return CellArea{center.X, center.X, center.Y, center.Y}.Grown(reach);
    }

    // Larger by that many cells on every side, as far as the board goes.
    CellArea Grown(int cells) const
    {
        const CellArea board;
        return {std::max(board.Left, Left - cells), std::min(board.Right, Right + cells),
                std::max(board.Top, Top - cells), std::min(board.Bottom, Bottom + cells)};
    }

    bool Contains(Point cell) const { return cell.X >= Left && cell.X <= Right && cell.Y >= Top && cell.Y <= Bottom; }

    // Rows from the top, each from the left.
    template <class Visitor>
    void ForEach(Visitor&& visit) const
    {
        for (int y = Top; y <= Bottom; ++y) {
            for (int x = Left; x <= Right; ++x)
                visit(Point(x, y));
        }
    }
};

} // namespace thicket
