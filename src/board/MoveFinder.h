#pragma once

#include "board/HintEntry.h"
#include "board/Pattern.h"
#include "common/Point.h"

#include <vector>

namespace thicket {

class GridModel;
class ItemController;
struct CountResult;

// Finds the player's possible moves by trying them on the board. Every trial is undone.
class MoveFinder {
public:
    explicit MoveFinder(GridModel& grid);

    // The cell's item, if the player may pick it up to make a match.
    ItemController* MovableItem(Point cell) const;

    int CountMoves(bool countOne);

    // Appends every possible move with its value.
    void ListMoves(std::vector<HintEntry>& moves);

private:
    using Direction = Pattern::Offset;

    ItemController* SwapPartner(Point cell) const;
    bool IsValidHyperColorSwap(Point cell) const;
    bool IsValidEffectSwap(Point cell) const;
    bool CanMoveInto(Point cell) const;
    bool MakesMatch(const ItemController& item, Point target);
    int CountMovesOf(const ItemController& item);

    void ListCombinations(ItemController& item, std::vector<HintEntry>& moves) const;
    void EvaluatePossibleMove(ItemController& item, Direction move, std::vector<HintEntry>& moves) const;
    void EvaluateRun(ItemController& item, Direction move, const CountResult& run, bool horizontal,
                     std::vector<HintEntry>& moves) const;
    void EvaluatePatterns(ItemController& item, Direction move, PatternType types, std::vector<HintEntry>& moves) const;

    GridModel& grid;
};

} // namespace thicket
