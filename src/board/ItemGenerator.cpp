/*
 * Fills the free cells of the board with items and looks for a filling that can be played.
 * GenerateItems gathers the slots, fills them repeatedly until an attempt passes its tests or the
 * attempts run out, and only then sends the new items into their entry state. Colours are handled
 * as indices below itemCount, some of them excluded, and GroupOf turns an index into the group id
 * of the current style. The grid always holds the latest attempt, which is what the match and move
 * tests look at.
 */
#include "board/ItemGenerator.h"

#include "board/CascadeTracker.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/MovementDetector.h"
#include "board/StartBoosters.h"
#include "board/level/GameLevelModel.h"
#include "board/style/GameStyleModel.h"
#include "common/DebugExt.h"
#include "common/Rnd.h"
#include "items/ItemController.h"
#include "items/states/FlightStates.h"
#include "items/states/MovingStates.h"

#include <fmt/format.h>

#include <algorithm>

namespace thicket {

namespace {

constexpr int MaxAttempts = 500;
constexpr int AttemptsPerConcession = 50;
constexpr int MaxColorRedraws = 32;

// The first attempts ask for eight movable items; later ones settle for fewer, down to one.
int RequiredMoves(int attempt)
{
    // Attempts 0 to 49 leave 499 to 450, which divide to 9 and ask for 8 moves. Attempt 50 leaves
    // 449 and asks for 7, and from attempt 350 on the answer stays at 1.
    const int attemptsLeft = MaxAttempts - 1 - attempt;
    return std::max(attemptsLeft / AttemptsPerConcession, 2) - 1;
}

bool SurvivesRenewal(const ItemController& item)
{
    // A plain predefined item is kept only while it stands where the layout put it; once moved, it
    // is discarded like any other.
    return item.Behavior() != ItemBehavior::Default || item.Effect() != EffectType::None
        || (item.IsPredefined && item.PredefinedAtPoint == item.Point());
}

} // namespace

ItemGenerator::ItemGenerator(GameContext& context, MovementDetector& movementDetector)
    : context(context)
    , grid(context.Grid)
    , movementDetector(movementDetector)
    , itemCount(context.CurrentLevel().ItemCount != 0 ? context.CurrentLevel().ItemCount : Constants::MaxItemCount)
{
    const GameLevelModel& level = context.CurrentLevel();
    // Widening the range beyond MaxItemCount would yield indices with no colour behind them, so
    // the exclusions are dropped and itemCount stays as it was.
    if (itemCount + level.ExcludedItemCount() > Constants::MaxItemCount) {
        DebugExt::LogError("Too many items excluded, will not exclude any", DebugErrorCode::GameContextTooManyExcluded);
        return;
    }
    // Excluded indices are skipped when drawing, so the range grows to make up for them: a count
    // of 4 with 2 excluded draws from 6 indices and still leaves 4 colours.
    itemCount += level.ExcludedItemCount();
    excludedItems = static_cast<int>(level.ExcludedItems);
}

ItemController* ItemGenerator::CreateItem(Point cell, ItemBehavior behavior)
{
    // Callers get null for a hole, where SetItem would throw.
    if (grid.IsHole(cell.X, cell.Y))
        return nullptr;
    switch (behavior) {
    case ItemBehavior::NoMatchObject: return &PlaceItem(cell, context.NoMatchItemGroupId());
    case ItemBehavior::DropDownObject: return &PlaceItem(cell, context.DropDownItemGroupId());
    default: return &PlaceItem(cell, GroupOf(RandomItemIndex(cell.X)));
    }
}

bool ItemGenerator::GenerateItems(bool allowPredefined, bool applyBoosters, BoosterType rewardBooster)
{
    std::vector<Point> slots;
    for (const Point cell : AllCells()) {
        // A predefined item may stand in a cell that no respawn point can reach, so such a cell is
        // a slot too.
        if (!grid.Item(cell)
            && (grid.CanBeFilled(cell.X, cell.Y) || (allowPredefined && PredefinedItemIndex(cell) >= 0)))
            slots.push_back(cell);
    }
    // False here means that there was nothing to fill, not that the board lacks moves.
    if (slots.empty())
        return false;

    // The last attempt stands whatever it gives.
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        PrepareCells(slots, allowPredefined);
        if (allowPredefined)
            PreparePredefinedEffects();
        // With predefined items, no item on the board may already stand in a match. Otherwise only
        // the number of moves decides.
        if ((!allowPredefined || CheckPreparedItems()) && movementDetector.CountMoves(false) >= RequiredMoves(attempt))
            break;
    }
    if (applyBoosters)
        ApplyBoosters(context, rewardBooster);

    // Counted again because the last attempt may have been kept without any move, and boosters
    // have been applied since.
    const bool hasMoves = movementDetector.CountMoves(false) > 0;
    // Only the new items drop in; those that stood on the board before stay as they are.
    for (const Point cell : slots)
        DropIn(*grid.Item(cell));
    context.CascadeTracker.BeginCascade(false);
    return hasMoves;
}

void ItemGenerator::DiscardItems()
{
    // Items are only put into their discard state here; their cells are not cleared by this loop.
    for (ItemController* item : grid.Items) {
        if (item && !SurvivesRenewal(*item))
            item->Enter<ItemDiscardState>();
    }
}

void ItemGenerator::DropIn(ItemController& item)
{
    item.Enter<ItemInitializeState>(0, true, false, Constants::ItemFirstRespawnDelay);
}

int ItemGenerator::GroupOf(int itemIndex) const
{
    return context.GameStyleModel.GroupIds().at(itemIndex);
}

int ItemGenerator::RandomItemIndex(int x) const
{
    int index = 0;
    // Ends only if at least one index below itemCount is not excluded.
    do
        index = Rnd::Index(itemCount, RndType::Item, x);
    while (IsExcluded(index));
    return index;
}

// Negative where the layout leaves the item to chance.
int ItemGenerator::PredefinedItemIndex(Point cell) const
{
    // The layout stores the index plus one: 3 means index 2, and 0 gives -1 for no predefined
    // item.
    return context.CurrentLevel().Fields.at(0).Field.PredefinedItem[CellIndex(cell)] - 1;
}

ItemController& ItemGenerator::PlaceItem(Point cell, int groupId)
{
    auto& item = context.Make<ItemController>(groupId, grid, context);
    grid.SetItem(cell, &item);
    return item;
}

bool ItemGenerator::IsMatchedInPlace(const ItemController& item) const
{
    // Busy items count in straight runs, and an all-frozen match counts as a match too.
    return grid.CheckNeighbors(item.X, item.Y, item.GroupId(), false, false);
}

// Redraws the colour, then tries each in turn. Where every colour matches, the last one stays.
void ItemGenerator::AvoidMatch(ItemController& item) const
{
    // The test comes before each redraw, so a colour that makes no match is kept as drawn.
    for (int redraw = 0; redraw < MaxColorRedraws && IsMatchedInPlace(item); ++redraw)
        item.SetGroupId(GroupOf(RandomItemIndex(item.X)));
    // Random redraws can miss the few colours that fit, so this pass goes through them all in
    // order.
    for (int index = 0; index < itemCount && IsMatchedInPlace(item); ++index) {
        if (!IsExcluded(index))
            item.SetGroupId(GroupOf(index));
    }
}

// The items of the attempt before are replaced one by one, so those still ahead count as neighbours.
void ItemGenerator::PrepareCells(const std::vector<Point>& slots, bool allowPredefined)
{
    for (const Point cell : slots) {
        // The dereference below is sound because CreateItem gives null only for a hole, and a slot
        // without a usable predefined item got in through CanBeFilled, which refuses holes.
        if (const int index = PredefinedItemIndex(cell); allowPredefined && index >= 0)
            PlaceItem(cell, GroupOf(index)).MarkPredefined();
        else
            AvoidMatch(*CreateItem(cell, ItemBehavior::Default));
    }
}

// Has to follow PrepareCells in each attempt, since the replaced items take their effects with
// them.
void ItemGenerator::PreparePredefinedEffects()
{
    const GameFieldModel& field = context.CurrentLevel().Fields.at(0).Field;
    for (const Point cell : AllCells()) {
        const auto effect = static_cast<EffectType>(field.PredefinedEffect[CellIndex(cell)]);
        if (effect == EffectType::None || grid.IsHole(cell.X, cell.Y))
            continue;
        ItemController* item = grid.Item(cell);
        if (!item) {
            DebugExt::LogWarning(
                fmt::format("Item not found, while respawning predefined effects at {}; {}", cell.X, cell.Y),
                DebugErrorCode::GameContextPredefinedNoItem);
            continue;
        }
        // A duplicate is only reported; the layout's effect still replaces the one found.
        if (item->Effect() != EffectType::None) {
            DebugExt::LogWarning(
                fmt::format("A duplicate effect found, while respawning predefined effects at {}; {}", cell.X, cell.Y),
                DebugErrorCode::GameContextPredefinedDuplicate);
        }
        item->SetEffect(effect, false);
        item->MarkPredefined();
    }
}

bool ItemGenerator::CheckPreparedItems() const
{
    // Checks the whole board and not just the slots, because predefined items are placed without
    // AvoidMatch and can complete a match with any neighbour.
    return std::ranges::none_of(grid.Items,
                                [this](const ItemController* item) { return item && IsMatchedInPlace(*item); });
}

} // namespace thicket
