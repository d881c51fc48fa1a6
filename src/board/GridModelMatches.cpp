// The board's questions about runs and shapes.

#include "board/GridModel.h"

#include "items/ItemController.h"

#include <algorithm>

namespace thicket {

namespace {

// Pairs a flag that callers can select with the shapes tried for it. The span only views the
// tables in Pattern.
struct ShapeFamily {
    PatternType Type;
    std::span<const Pattern::Shape> Shapes;
};

// In the order in which they are tried.
constexpr ShapeFamily ShapeFamilies[] = {
    {PatternType::L, Pattern::AllL},
    {PatternType::T, Pattern::AllT},
    {PatternType::X, Pattern::AllX},
    {PatternType::O, Pattern::AllO},
};

} // namespace

// Steps from the given cell until one is off the board or fails MatchItem, so a start that fails
// gives a Count of 0. The dereference relies on MatchItem accepting only cells that hold an item.
CountResult GridModel::Walk(int x, int y, int dx, int dy, int groupId, bool checkBusy) const
{
    CountResult run;
    for (; IsInsideBoard(x, y) && MatchItem(x, y, groupId, checkBusy); x += dx, y += dy) {
        const ItemController& item = *Item(x, y);
        // The indices are columns for a horizontal walk and rows for a vertical one.
        const int index = dx != 0 ? x : y;
        // The first cell sets MinIndex outright, so the starting value takes no part in the
        // minimum. Walking left from column 5 to 3 gives 5, 4, 3.
        run.MinIndex = run.Count == 0 ? index : std::min(run.MinIndex, index);
        run.MaxIndex = std::max(run.MaxIndex, index);
        ++run.Count;
        run.HasSpecial |= item.Effect() != EffectType::None;
        if (CheckAnyPropType(x, y, PropType::AnyImmobilizing))
            ++run.FrozenCount;
        // Where several items are marked as swapped, the last one walked over wins.
        if (item.IsSwapped)
            run.SwapIndex = index;
    }
    return run;
}

CountResult GridModel::CountAdjHorizontal(int direction, int x, int y, int groupId, bool checkBusy) const
{
    return Walk(x, y, direction, 0, groupId, checkBusy);
}

CountResult GridModel::CountAdjHorizontal(int x, int y, int groupId, bool checkBusy) const
{
    // The rightward walk includes the cell itself, so the leftward one starts at x - 1 to avoid
    // counting it twice. With a run in columns 2 to 5, asking at 4 finds 4 and 5, then 3 and 2. If
    // the cell itself fails, no run passes through it and the left side is not walked.
    const CountResult right = CountAdjHorizontal(1, x, y, groupId, checkBusy);
    return right.Count == 0 ? right : CountResult(right, CountAdjHorizontal(-1, x - 1, y, groupId, checkBusy));
}

CountResult GridModel::CountAdjVertical(int direction, int x, int y, int groupId, bool checkBusy) const
{
    return Walk(x, y, 0, direction, groupId, checkBusy);
}

CountResult GridModel::CountAdjVertical(int x, int y, int groupId, bool checkBusy) const
{
    // The downward walk owns the cell itself; the upward one starts a row above and is skipped
    // when the cell fails.
    const CountResult down = CountAdjVertical(1, x, y, groupId, checkBusy);
    return down.Count == 0 ? down : CountResult(down, CountAdjVertical(-1, x, y - 1, groupId, checkBusy));
}

// Lays the shape's offsets over the board with (x, y) as their origin. Busy items are tested for
// here whatever the caller of CheckNeighbors asked.
PatternResult GridModel::CheckPattern(int x, int y, int groupId, Pattern::Shape pattern, PatternType patternType,
                                      bool allowEffects) const
{
    // Nearly every try fails, so the cheap test of all cells comes first.
    const auto fits = [&](Pattern::Offset offset) {
        const Point cell(x + offset.X, y + offset.Y);
        // The board test must come first, since Item accepts only cells on the board.
        return IsInsideBoard(cell) && MatchItem(cell.X, cell.Y, groupId, true)
            && (allowEffects || Item(cell)->Effect() == EffectType::None);
    };
    if (!std::ranges::all_of(pattern, fits))
        return {};

    PatternResult shape{.Result = true, .Pattern = pattern, .Type = patternType, .FrozenCount = 0};
    // Runs only for a shape that fits, to count its frozen cells and find the swapped item.
    // Without a swapped item, SwapX and SwapY keep their defaults.
    for (const Pattern::Offset offset : pattern) {
        const Point cell(x + offset.X, y + offset.Y);
        if (CheckAnyPropType(cell.X, cell.Y, PropType::AnyImmobilizing))
            ++shape.FrozenCount;
        if (Item(cell)->IsSwapped) {
            shape.SwapX = cell.X;
            shape.SwapY = cell.Y;
        }
    }
    return shape;
}

PatternResult GridModel::CheckPatterns(int x, int y, PatternType patternTypes, bool allowEffects) const
{
    const ItemController* item = Item(x, y);
    if (!item || !HasNeighborOfGroup(x, y, item->GroupId()))
        return {};
    // The first fit is returned, by family order and then by table order, so a cell that fits both
    // an L and a T reports the L when both are asked for.
    for (const ShapeFamily& family : ShapeFamilies) {
        if (!Includes(patternTypes, family.Type))
            continue;
        for (const Pattern::Shape pattern : family.Shapes) {
            const PatternResult shape = CheckPattern(x, y, item->GroupId(), pattern, family.Type, allowEffects);
            if (shape.Result)
                return shape;
        }
    }
    return {};
}

// Every run and shape is connected, so most cells can be ruled out by their four neighbours alone.
bool GridModel::HasNeighborOfGroup(int x, int y, int groupId) const
{
    // Looks at group ids alone and ignores busy items and locks. A yes therefore only means that
    // the costlier tests are worth running.
    const auto isOfGroup = [&](int cellX, int cellY) {
        const ItemController* item = IsInsideBoard(cellX, cellY) ? Items[CellIndex(cellX, cellY)] : nullptr;
        return item && item->GroupId() == groupId;
    };
    return isOfGroup(x - 1, y) || isOfGroup(x + 1, y) || isOfGroup(x, y - 1) || isOfGroup(x, y + 1);
}

bool GridModel::CheckNeighbors(int x, int y, int groupId, bool checkBusy, bool checkFrozen) const
{
    if (!HasNeighborOfGroup(x, y, groupId) || !MatchItem(x, y, groupId, checkBusy))
        return false;

    // A run that is all frozen is passed over when checkFrozen is set, but the other direction or
    // a shape can still make the match.
    const auto isMatch = [checkFrozen](const CountResult& run) {
        return run.Count >= Constants::MatchLength && !(checkFrozen && run.AllFrozen());
    };
    if (isMatch(CountAdjHorizontal(x, y, groupId, checkBusy)) || isMatch(CountAdjVertical(x, y, groupId, checkBusy)))
        return true;

    // Shapes are tried only after both straight runs have failed, and items with effects may be
    // part of them.
    const PatternResult shape = CheckPatterns(x, y, PatternType::AllComplex, true);
    return shape.Result && !(checkFrozen && shape.AllFrozen());
}

} // namespace thicket
