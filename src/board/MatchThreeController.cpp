/*
 * Moves the board forward one step whenever its WorldVersion has changed: items fall, respawn
 * points are refilled, and a match pass runs if the board is settled enough. Steps that change
 * something raise the version again, so one change leads to further updates until nothing moves or
 * matches. The collapse code serves both real moves and probes, and the answers to the probes are
 * cached by version. Grid cells are reassigned at once, while the item gets a state that carries
 * the movement.
 */
#include "board/MatchThreeController.h"

#include "board/CascadeTracker.h"
#include "board/DispenserModel.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "items/ItemController.h"
#include "items/states/MovingStates.h"

#include <algorithm>

namespace thicket {

using Constants::GridHeight;
using Constants::GridWidth;

namespace {

bool IsFreeToFall(const ItemController& item)
{
    return (!item.IsBusy() || item.CanFallWhenBusy()) && !item.IsForcedMatch() && !item.DelayCollapse();
}

} // namespace

MatchThreeController::MatchThreeController(GridModel& grid, GameContext& context)
    : grid(grid)
    , context(context)
    , matchPass(grid, context, *this)
{
}

void MatchThreeController::Update()
{
    if (worldVersion == grid.WorldVersion)
        return;
    // Recorded before the work, so that a version raised by the steps below differs from it and
    // brings the next Update back in.
    worldVersion = grid.WorldVersion;

    Collapse();
    if (!DelayItemRespawn)
        CreateItems();
    if (grid.AllItemsReady() || grid.OnlyTriggerItemsBusy() || ActionsInProgress)
        Match3Logic();
    // Has to follow Match3Logic, which clears ActionsInProgress when nothing matched and would
    // wipe out the request made here.
    ReleaseUnfrozenItems();
}

void MatchThreeController::SetJustUnfrozenBusy()
{
    // The flag makes repeated calls take just one busy token, which ClearJustUnfrozenBusy gives
    // back once.
    if (!std::exchange(gridBusyFlag, true))
        grid.Busy();
}

void MatchThreeController::ClearJustUnfrozenBusy()
{
    if (std::exchange(gridBusyFlag, false))
        grid.Ready();
}

bool MatchThreeController::IsMatchPossible()
{
    // The answer is kept for as long as the version stands. A change that does not raise
    // WorldVersion will not be noticed here.
    if (matchPossibleWorldVersion != grid.WorldVersion) {
        matchPossibleWorldVersion = grid.WorldVersion;
        matchPossibleCache = std::ranges::any_of(AllCells(), [this](Point cell) {
            const ItemController* item = grid.Item(cell);
            return item && !item->IsBusyForMatching() && !item->IsMatched
                && (item->IsForcedMatch() || grid.CheckNeighbors(cell.X, cell.Y, item->GroupId(), true, true));
        });
    }
    return matchPossibleCache;
}

bool MatchThreeController::IsCollapsePossible()
{
    if (collapsePossibleWorldVersion != grid.WorldVersion) {
        collapsePossibleWorldVersion = grid.WorldVersion;
        // As probes these move nothing, so stopping at the first that succeeds is fine.
        collapsePossibleCache = CollapseVertical(true) || CollapsePortals(true) || CollapseDiagonal(true);
    }
    return collapsePossibleCache;
}

void MatchThreeController::Collapse()
{
    // Each result is stored first so that all three steps run; joined by || directly, a vertical
    // fall would keep the others from running. Straight falls come first, and slides get only the
    // gaps that are left.
    const bool fell = CollapseVertical(false);
    const bool wentThroughPortal = CollapsePortals(false);
    const bool slid = CollapseDiagonal(false);
    if (slid)
        diagonalAffinity = 1 - diagonalAffinity;
    if (fell || wentThroughPortal || slid) {
        context.CascadeTracker.OnCollapseItems();
        ActionsInProgress = true;
        ++grid.WorldVersion;
    }
}

bool MatchThreeController::CollapseVertical(bool probeOnly)
{
    bool moved = false;
    // A probe can stop at the first column that would move.
    for (int x = 0; x < GridWidth && !(probeOnly && moved); ++x)
        moved |= CollapseColumn(x, probeOnly);
    return moved;
}

// Drops every free item of a column as far as it goes. Holes, ice, chains and items that may not move are floors
// that cut the column into stretches.
bool MatchThreeController::CollapseColumn(int x, bool probeOnly)
{
    bool moved = false;
    int target = GridHeight - 1;
    // Scans upwards with target as the lowest cell still to fill. With rows 4 and 5 empty above a
    // full row 6, the item in row 3 goes to 5 and the one in row 2 to 4.
    for (int source = GridHeight - 1; source >= 0; --source) {
        while (target >= 0 && !IsVacant(x, target))
            --target;
        if (target < 0)
            break;

        // An empty cell under ice passes nothing on, but may itself be filled.
        if (grid.IsFallLocked(x, source, false)) {
            target = source;
            continue;
        }
        ItemController* item = source < target ? grid.Item(x, source) : nullptr;
        if (!item)
            continue;
        if (!IsFreeToFall(*item)) {
            // This item stays where it is, so items above it can land no lower than the cell on
            // top of it.
            target = source - 1;
            continue;
        }

        if (probeOnly)
            return true;
        // The old cell is passed to the state separately, because the grid already has the item at
        // its target.
        MoveItem(*item, {x, target--});
        item->Enter<ItemFallState>(Point(x, source), false, Constants::ItemFallVelocity);
        moved = true;
    }
    return moved;
}

bool MatchThreeController::CollapsePortals(bool probeOnly)
{
    // The map is keyed by the exit and gives the entry. Each vacant exit pulls at most one item
    // through per call.
    if (grid.MapPortalsToFrom.Count() == 0)
        return false;

    bool moved = false;
    for (int y = GridHeight - 1; y >= 0; --y) {
        for (int x = 0; x < GridWidth; ++x) {
            const Point* entry = grid.MapPortalsToFrom.Find({x, y});
            ItemController* item = entry && IsVacant(x, y) ? LooseItem(*entry) : nullptr;
            if (!item)
                continue;
            if (probeOnly)
                return true;
            MoveItem(*item, {x, y});
            item->Enter<ItemPortalEnterState>(*entry, Constants::ItemFallPortalVelocity);
            moved = true;
        }
    }
    return moved;
}

bool MatchThreeController::CollapseDiagonal(bool probeOnly)
{
    bool moved = false;
    // Row 0 has nothing above it to slide in. Going upwards also means that an item that slid into
    // row y is not picked up again in the same call.
    for (int y = GridHeight - 1; y >= 1; --y) {
        for (int step = 0; step < GridWidth; ++step) {
            const int x = diagonalAffinity == 0 ? step : GridWidth - 1 - step;
            if (!IsVacant(x, y) || WaitsForStraightFall(x, y))
                continue;
            const Point source = DiagonalSource(x, y);
            if (!source.IsValid)
                continue;
            if (probeOnly)
                return true;
            ItemController& item = *grid.Item(source);
            MoveItem(item, {x, y});
            item.Enter<ItemFallState>(source, true, Constants::ItemFallDiagVelocity);
            moved = true;
        }
    }
    return moved;
}

// Nothing falls into a respawn point: it makes its own items.
bool MatchThreeController::IsVacant(int x, int y) const
{
    return grid.IsEmpty(x, y) && !grid.RespawnPoints.Contains(x, y);
}

bool MatchThreeController::IsFeeder(Point cell) const
{
    return grid.CanBeFilled(cell.X, cell.Y) && !grid.IsFallLocked(cell.X, cell.Y, false);
}

// Keeps a slide from taking a cell that the cell above or a portal can still supply. Needs y to be
// at least 1, which CollapseDiagonal's loop ensures.
bool MatchThreeController::WaitsForStraightFall(int x, int y) const
{
    const ItemController* above = grid.Item(x, y - 1);
    // A firing colour bomb holds its cell for long; the board flows around it.
    if (IsFeeder({x, y - 1}) && !(above && above->IsInActiveHypercolorState()))
        return true;
    if (above && above->DelayCollapse())
        return true;
    const Point* entry = grid.MapPortalsToFrom.Find({x, y});
    return entry && IsFeeder(*entry);
}

ItemController* MatchThreeController::LooseItem(Point cell) const
{
    // The bounds test comes first because DiagonalSource also asks for columns beyond the edge,
    // such as -1 when x is 0.
    if (!IsInsideBoard(cell) || grid.IsFallLocked(cell.X, cell.Y, false))
        return nullptr;
    ItemController* item = grid.Item(cell);
    return item && IsFreeToFall(*item) ? item : nullptr;
}

Point MatchThreeController::DiagonalSource(int x, int y) const
{
    const int firstSide = diagonalAffinity == 0 ? -1 : 1;
    for (const int side : {firstSide, -firstSide}) {
        if (const Point source(x + side, y - 1); LooseItem(source))
            return source;
    }
    return Point::Invalid;
}

void MatchThreeController::MoveItem(ItemController& item, Point target)
{
    // The old cell is read from the item and cleared before the item is assigned anew. The target
    // must be vacant, as its content is overwritten.
    grid.SetItem(item.Point(), nullptr);
    grid.SetItem(target, &item);
}

void MatchThreeController::CreateItems()
{
    for (int x = 0; x < GridWidth; ++x) {
        for (int y = 0; y < GridHeight; ++y) {
            if (!grid.RespawnPoints.Contains(x, y) || !grid.IsEmpty(x, y))
                continue;
            context.CascadeTracker.OnCreateItems();
            CreateItem({x, y}).Enter<ItemInitializeState>(y, false, true, 0.0f);
        }
    }
}

ItemController& MatchThreeController::CreateItem(Point cell)
{
    DispenserModel* dispenser = grid.MapDispensers.Get(cell);
    // Asked once for each item made, since the call advances the dispenser's turn. When fires is
    // true, dispenser is known not to be null.
    const bool fires = dispenser && dispenser->UpdateRespawnTurn(context);
    if (fires && dispenser->DropsBehaviorItem())
        return *context.CreateBehaviorItem(cell.X, cell.Y, dispenser->GetBehavior());

    ItemController& item = *context.CreateRandomItem(cell.X, cell.Y);
    // A dispenser that drops no behavior item puts its effect on an ordinary random one.
    if (fires)
        item.SetEffect(dispenser->GetEffect(), false);
    return item;
}

void MatchThreeController::Match3Logic()
{
    if (matchPass.Run() > 0) {
        context.ResetHint();
        // The destroyed items leave work for Collapse, so another Update is requested. Without a
        // match, ActionsInProgress is dropped and later passes wait until the grid is ready again.
        ++grid.WorldVersion;
    } else {
        ActionsInProgress = false;
    }
}

void MatchThreeController::ReleaseUnfrozenItems()
{
    for (ItemController* item : grid.Items) {
        // Reads and clears the mark in one step, so each thaw asks for a new run once. Several
        // thawed items raise the version several times, which does no more than one raise would.
        if (item && std::exchange(item->IsJustUnfrozen, false)) {
            ActionsInProgress = true;
            ++grid.WorldVersion;
        }
    }
    ClearJustUnfrozenBusy();
}

} // namespace thicket
