// The board's questions about where items can come from and go to.

#include "board/GridModel.h"

namespace thicket {

// One search upward from a cell for a respawn point. Its answers go into the board's cache.
class GridModel::FillSearch {
public:
    // Holds the board by reference and keeps its working sets for one search only; what outlasts
    // it are the mutable cache fields of the board.
    explicit FillSearch(const GridModel& grid)
        : grid(grid)
    {
    }

    bool Run(Point start)
    {
        // The search stores an answer for each cell it decides on the way, so later questions at
        // the same WorldVersion can stop early. If the start is refused, those refusals stand even
        // on a loop, since a single success would have carried through to the start.
        const bool found = Reaches(start);
        // On a loop of portals a cell may have been refused only because its feeder was still being decided.
        if (found && metLoop)
            ForgetRefusals();
        return found;
    }

private:
    bool Reaches(Point cell)
    {
        const int index = CellIndex(cell);
        // The cell is still being decided further up the call chain, so asking again would recurse
        // without end. The false given here is provisional and is not cached.
        if (deciding[index]) {
            metLoop = true;
            return false;
        }
        // A cached answer counts only for the WorldVersion it was stored under.
        if (grid.fillVersion[index] != grid.WorldVersion) {
            deciding[index] = true;
            grid.fillGlobalCache[index] = Decide(cell);
            grid.fillVersion[index] = grid.WorldVersion;
            deciding[index] = false;
            // Marks only cells decided by this search, so ForgetRefusals leaves earlier answers
            // alone.
            refused[index] = !grid.fillGlobalCache[index];
        }
        return grid.fillGlobalCache[index];
    }

    bool Decide(Point cell)
    {
        if (grid.IsHole(cell.X, cell.Y))
            return false;
        // A respawn point needs no feeder. Otherwise cell (4,3) asks (4,2), (3,2) and (5,2), then
        // the portal entrance that leads to it, and stops at the first success.
        return grid.RespawnPoints.Contains(cell) || Feeds({cell.X, cell.Y - 1}) || Feeds({cell.X - 1, cell.Y - 1})
            || Feeds({cell.X + 1, cell.Y - 1}) || Feeds(grid.MapPortalsToFrom.Get(cell, Point::Invalid));
    }

    bool Feeds(Point cell) { return IsInsideBoard(cell) && !grid.IsFallLocked(cell.X, cell.Y, false) && Reaches(cell); }

    void ForgetRefusals()
    {
        for (int index = 0; index < Constants::CellCount; ++index) {
            // WorldVersion starts at 0 and is counted up, so -1 makes the next question decide the
            // cell afresh.
            if (refused[index])
                grid.fillVersion[index] = -1;
        }
    }

    const GridModel& grid;
    std::bitset<Constants::CellCount> deciding;
    std::bitset<Constants::CellCount> refused;
    bool metLoop = false;
};

bool GridModel::CanBeFilled(int x, int y) const
{
    return IsInsideBoard(x, y) && FillSearch(*this).Run({x, y});
}

int GridModel::CountEmptyCells() const
{
    // Recounts once per WorldVersion. An empty cell that no respawn point can reach is left out.
    if (countEmptyCellsWorldVersion != WorldVersion) {
        countEmptyCellsWorldVersion = WorldVersion;
        countEmptyCellsCache = 0;
        for (const Point cell : AllCells()) {
            if (IsEmpty(cell.X, cell.Y) && CanBeFilled(cell.X, cell.Y))
                ++countEmptyCellsCache;
        }
    }
    return countEmptyCellsCache;
}

bool GridModel::CanFallDown(int srcX, int srcY, int dstX, int dstY, bool potentialOnly) const
{
    if (!IsInsideBoard(srcX, srcY) || !IsInsideBoard(dstX, dstY))
        return false;
    // The destination must be empty now, or, for potentialOnly, merely not a lasting hole. The
    // caller has to choose a sensible pair of cells, as their distance is not tested.
    const bool hasRoom = potentialOnly ? !IsPermanentHole(dstX, dstY) : IsEmpty(dstX, dstY);
    return hasRoom && !RespawnPoints.Contains(dstX, dstY) && !IsFallLocked(srcX, srcY, potentialOnly);
}

bool GridModel::CanFallDown(int x, int y, bool potentialOnly) const
{
    // From (4,2) this tries (3,3), (4,3) and (5,3). In the bottom row all three lie off the board,
    // so only a portal can help.
    for (const int side : {-1, 0, 1}) {
        if (CanFallDown(x, y, x + side, y + 1, potentialOnly))
            return true;
    }
    const Point* exit = MapPortalsFromTo.Find({x, y});
    return exit && CanFallDown(x, y, exit->X, exit->Y, potentialOnly);
}

bool GridModel::IsDropDownItemDestination(int x, int y) const
{
    if (MapPortalsFromTo.Contains({x, y}))
        return false;
    if (!CanFallDown(x, y, true))
        return true;
    // CanFallDown accepts any open diagonal, so an item above a lasting hole needs this stricter
    // test: it has arrived unless it can slide past on one side.
    return IsPermanentHole(x, y + 1) && !CanSlidePastHole(x, y, -1) && !CanSlidePastHole(x, y, 1);
}

// An item slides diagonally only into a cell that nothing else will ever feed.
bool GridModel::CanSlidePastHole(int x, int y, int side) const
{
    // For side 1 at (4,3), the cell beside it, (5,3), must be a lasting hole; otherwise (5,4)
    // could be fed from straight above. The target must also be neither a respawn point nor a
    // portal exit.
    const Point target(x + side, y + 1);
    return IsPermanentHole(x + side, y) && IsInsideBoard(target) && !IsPermanentHole(target.X, target.Y)
        && !RespawnPoints.Contains(target) && !MapPortalsToFrom.Contains(target);
}

} // namespace thicket
