/*
 * Finds the swaps open to the player, either counting them or listing them with scores as hints.
 * Combinations of specials are judged from the two items as they stand, while ordinary matches are
 * tested by really exchanging the items in the grid and letting the grid count runs and shapes.
 * TrialSwap undoes each exchange at the end of its scope, so results must be read while it lives.
 * Scores rise with the length of the run, the size of the shape and the specials that would be set
 * off.
 */
#include "board/MoveFinder.h"

#include "board/GridModel.h"
#include "common/DebugExt.h"
#include "items/ItemController.h"

#include <algorithm>
#include <optional>

namespace thicket {

namespace {

// Left, up, down, right.
constexpr Pattern::Offset HintDirections[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};

constexpr int HyperColorRank = 30;
constexpr int LineRank = 4;
constexpr int HyperRunScore = 100;
constexpr int LineRunScore = 5;

// How far a shape's anchor can lie from any of its cells.
constexpr int ShapeReach = 2;

// What a special is worth when it is swapped with another.
std::optional<int> EffectRank(EffectType effect)
{
    switch (effect) {
    case EffectType::HyperColor: return HyperColorRank;
    case EffectType::NineCells: return 8;
    case EffectType::Butterfly: return 5;
    case EffectType::Horizontal:
    case EffectType::Vertical: return LineRank;
    default: return std::nullopt;
    }
}

// What a special is worth when a match sets it off.
int EffectRankActivate(EffectType effect)
{
    switch (effect) {
    case EffectType::NineCells: return 6;
    case EffectType::Butterfly: return 4;
    case EffectType::Horizontal:
    case EffectType::Vertical: return 1;
    default: return 0;
    }
}

// Multiplies the two ranks: a line with a nine-cell special gives 4 * 8 = 32, two colour bombs 30
// * 30 = 900. A colour bomb with a line gives 120, and with a plain item 119.
int CombinationScore(const ItemController& item, const ItemController& pair)
{
    const std::optional<int> pairRank = EffectRank(pair.Effect());
    if (!item.HasHyperColorEffect())
        return EffectRank(item.Effect()).value_or(LineRank) * pairRank.value_or(LineRank);
    // A colour bomb with a plain item ranks just below one with a line special.
    return pairRank ? HyperColorRank * *pairRank : HyperColorRank * LineRank - 1;
}

PatternType GetPatternType(int runLength)
{
    if (runLength >= Constants::HyperCombo)
        return PatternType::Hyper;
    return runLength == Constants::LineCombo ? PatternType::Line : PatternType::None;
}

// A run below the line length scores its own length, so three items give 3. A line run gives 5 and
// anything from HyperCombo upwards 100.
int RunScore(int runLength)
{
    switch (GetPatternType(runLength)) {
    case PatternType::Hyper: return HyperRunScore;
    case PatternType::Line: return LineRunScore;
    default: return runLength;
    }
}

Point Step(Point cell, Pattern::Offset offset)
{
    return {cell.X + offset.X, cell.Y + offset.Y};
}

void AddMatchedItem(HintEntry& move, ItemController& item)
{
    // The main item is left out because its own effect is already in the entry's starting score.
    // Once the pair slots are full, further items add neither a pair nor a score.
    if (&item == move.MainItem || move.PairItemCount == HintEntry::MaxPairs)
        return;
    move.AddPair(item);
    move.Score += EffectRankActivate(item.Effect());
}

// Exchanges the items of two cells for as long as it lives.
class TrialSwap {
public:
    TrialSwap(GridModel& grid, Point a, Point b)
        : grid(grid)
        , a(a)
        , b(b)
    {
        // Exchanging twice restores the grid, so the destructor does the same thing again. Either
        // cell may be empty, as null is moved like an item.
        Exchange();
    }
    // A copy would exchange the cells once more on its destruction and leave the grid swapped.
    TrialSwap(const TrialSwap&) = delete;
    TrialSwap& operator=(const TrialSwap&) = delete;
    ~TrialSwap() { Exchange(); }

private:
    void Exchange()
    {
        ItemController* first = grid.Item(a);
        grid.SetItem(a, grid.Item(b));
        grid.SetItem(b, first);
    }

    GridModel& grid;
    Point a;
    Point b;
};

} // namespace

MoveFinder::MoveFinder(GridModel& grid)
    : grid(grid)
{
}

ItemController* MoveFinder::MovableItem(Point cell) const
{
    ItemController* item = SwapPartner(cell);
    // Only items with default behavior start a move, though SwapPartner lets others be the far
    // side of one.
    return item && item->Behavior() == ItemBehavior::Default ? item : nullptr;
}

bool MoveFinder::CanMoveInto(Point cell) const
{
    return IsInsideBoard(cell) && !grid.IsMoveLocked(cell.X, cell.Y);
}

ItemController* MoveFinder::SwapPartner(Point cell) const
{
    return CanMoveInto(cell) ? grid.Item(cell) : nullptr;
}

bool MoveFinder::IsValidHyperColorSwap(Point cell) const
{
    const ItemController* partner = SwapPartner(cell);
    // Checks the partner against its own group, which asks whether the grid lets it be matched at
    // all.
    return partner && grid.MatchItem(cell.X, cell.Y, partner->GroupId(), true);
}

bool MoveFinder::IsValidEffectSwap(Point cell) const
{
    const ItemController* partner = SwapPartner(cell);
    // Two specials can be combined if the partner is a colour bomb or can itself be matched.
    return partner && partner->Effect() != EffectType::None
        && (partner->HasHyperColorEffect() || IsValidHyperColorSwap(cell));
}

bool MoveFinder::MakesMatch(const ItemController& item, Point target)
{
    if (!CanMoveInto(target))
        return false;
    // Only logged; the test goes on.
    if (item.GroupId() >= Constants::SpecialItemGroupId) {
        DebugExt::LogError("Checking neighbors/movement count of a special item",
                           DebugErrorCode::MovementDetectorCheckingSpecial);
    }
    // The item's cell is copied into the trial before the exchange, so the destructor still knows
    // where to put it back. The answer is worked out before that happens.
    const TrialSwap trial(grid, item.Point(), target);
    return grid.CheckNeighbors(target.X, target.Y, item.GroupId(), true, true);
}

// An item counts once however many ways it can go; a colour bomb may count once more, for a special beside it.
int MoveFinder::CountMovesOf(const ItemController& item)
{
    const auto anySide = [cell = item.Point()](auto test) {
        return std::ranges::any_of(Pattern::Sides, [&](Direction side) { return test(Step(cell, side)); });
    };
    const bool combines = item.Effect() != EffectType::None && anySide([&](Point to) { return IsValidEffectSwap(to); });
    // Gives 0, 1 or 2: a bomb with a line special on one side and a matchable item on another
    // counts 2.
    if (item.HasHyperColorEffect())
        return (combines ? 1 : 0) + (anySide([&](Point to) { return IsValidHyperColorSwap(to); }) ? 1 : 0);
    // A special that can be combined already counts, so its ordinary matches are not tried.
    return combines || anySide([&](Point to) { return MakesMatch(item, to); }) ? 1 : 0;
}

int MoveFinder::CountMoves(bool countOne)
{
    int count = 0;
    for (const Point cell : AllCells()) {
        if (const ItemController* item = MovableItem(cell))
            count += CountMovesOf(*item);
        // With countOne the result only tells whether there is a move. It can still be 2, as a
        // colour bomb may add both of its moves at once.
        if (countOne && count > 0)
            break;
    }
    return count;
}

void MoveFinder::ListMoves(std::vector<HintEntry>& moves)
{
    // Entries are appended and the list is not cleared first. One swap can appear from both of its
    // cells, each time with another main item.
    for (const Point cell : AllCells()) {
        ItemController* item = MovableItem(cell);
        if (!item)
            continue;
        if (item->Effect() != EffectType::None)
            ListCombinations(*item, moves);
        // Colour bombs have had their moves listed as combinations and are not tried for runs or
        // shapes.
        if (item->HasHyperColorEffect())
            continue;
        for (const Direction move : HintDirections) {
            if (!CanMoveInto(Step(cell, move)))
                continue;
            // Lives for one direction only, so the next direction starts from the restored board.
            const TrialSwap trial(grid, cell, Step(cell, move));
            EvaluatePossibleMove(*item, move, moves);
        }
    }
}

void MoveFinder::ListCombinations(ItemController& item, std::vector<HintEntry>& moves) const
{
    for (const Direction move : HintDirections) {
        const Point target = Step(item.Point(), move);
        if (IsValidEffectSwap(target) || (item.HasHyperColorEffect() && IsValidHyperColorSwap(target))) {
            // Both tests above fail without a partner, so the target is known to hold an item.
            ItemController& pair = *grid.Item(target);
            moves.emplace_back(item, CombinationScore(item, pair), pair, move.X, move.Y);
        }
    }
}

// The item already stands where the move would take it.
void MoveFinder::EvaluatePossibleMove(ItemController& item, Direction move, std::vector<HintEntry>& moves) const
{
    // The four checks are independent: a move that makes both a row and a column gets an entry for
    // each.
    EvaluateRun(item, move, grid.CountAdjHorizontal(item.X, item.Y, item.GroupId(), true), true, moves);
    EvaluateRun(item, move, grid.CountAdjVertical(item.X, item.Y, item.GroupId(), true), false, moves);
    EvaluatePatterns(item, move, Pattern::FiveCells, moves);
    EvaluatePatterns(item, move, PatternType::O, moves);
}

void MoveFinder::EvaluateRun(ItemController& item, Direction move, const CountResult& run, bool horizontal,
                             std::vector<HintEntry>& moves) const
{
    if (run.Count < Constants::MatchLength)
        return;
    // The reference holds only until the list grows again, so the entry is completed before
    // anything else is added. Three items moved by a nine-cell special start at 3 + 6 = 9.
    HintEntry& entry = moves.emplace_back(item, RunScore(run.Count) + EffectRankActivate(item.Effect()), move.X, move.Y,
                                          GetPatternType(run.Count));
    for (int index = run.MinIndex; index <= run.MaxIndex; ++index)
        AddMatchedItem(entry, *(horizontal ? grid.Item(index, item.Y) : grid.Item(item.X, index)));
}

void MoveFinder::EvaluatePatterns(ItemController& item, Direction move, PatternType types,
                                  std::vector<HintEntry>& moves) const
{
    // The moved item can be any cell of a shape, so every anchor within reach is tried, not just
    // its own cell.
    for (int y = item.Y - ShapeReach; y <= item.Y + ShapeReach; ++y) {
        for (int x = item.X - ShapeReach; x <= item.X + ShapeReach; ++x) {
            if (!IsInsideBoard(x, y) || !grid.MatchItem(x, y, item.GroupId(), true))
                continue;
            const Point anchor(x, y);
            const PatternResult shape = grid.CheckPatterns(x, y, types, true);
            const auto isMovedItem = [&](Pattern::Offset offset) { return Step(anchor, offset) == item.Point(); };
            // Skips shapes that the moved item has no part in. An empty shape is skipped too, as
            // none_of is true for an empty range.
            if (std::ranges::none_of(shape.Pattern, isMovedItem))
                continue;

            // Five cells weigh 10 and score 20; a shape of four cells with type O scores 2 * 8 + 1
            // = 17.
            const int score = 2 * shape.Weight() + (shape.Type == PatternType::O ? 1 : 0);
            HintEntry& entry =
                moves.emplace_back(item, score + EffectRankActivate(item.Effect()), move.X, move.Y, shape.Type);
            for (const Pattern::Offset offset : shape.Pattern)
                AddMatchedItem(entry, *grid.Item(Step(anchor, offset)));
            // The first fitting anchor ends the search, so each call adds at most one entry.
            return;
        }
    }
}

} // namespace thicket
