/*
 * Moves items down the board: straight and diagonal falls, the entry of new items from above, and
 * the passage through portals. Falls and respawns look for an obstacle on each Update, derive a
 * stop above it and accelerate towards that stop, landing once the stop is the cell itself. The
 * portal states head for a fixed target instead, and the entering half hands its velocity to the
 * leaving half. A falling item registers under the cell it left in the grid's MapDiagBusyItem, so
 * that an item following into that cell keeps its distance. World y grows upwards, while row
 * numbers grow downwards.
 */
#include "items/states/MovingStates.h"

#include "board/Constants.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "board/style/GameStyleItem.h"
#include "items/ItemController.h"
#include "items/Motion.h"
#include "items/states/IdleStates.h"
#include "items/states/ItemTriggerIdleState.h"
#include "shell/MainModel.h"

#include <algorithm>

namespace thicket {
namespace {

// A diagonal fall waits until its stop is this close to the cell, or it would slide sideways into the column.
constexpr float DiagonalClearance = 0.50666666f;
const engine::Vec2 HalfCellUp{0, Constants::HalfItemSize};

// Looks past empty cells and holes alike, down to the bottom row. Returns null if the column holds
// no item below.
const ItemController* FirstItemBelow(const ItemController& item)
{
    for (int y = item.Y + 1; y < Constants::GridHeight; ++y) {
        if (const ItemController* below = item.Grid.Item(item.X, y))
            return below;
    }
    return nullptr;
}

// A null item is never above anything, so callers can pass the result of a search unchecked.
bool IsAbove(const ItemController* item, float y)
{
    return item && item->Position.y > y;
}

} // namespace

ItemMovingState::ItemMovingState(ItemController& controller, float velocity)
    : ItemTokenState(controller)
    , velocity(velocity)
{
}

// Picks the higher of two candidates: the next item in the column, and the item still on its way
// out of this cell. With the leaving item at height 4 and the next one at 3, the leaving item is
// the obstacle. It also wins a tie.
const ItemController* ItemMovingState::FindObstacle() const
{
    const ItemController* below = FirstItemBelow(controller);
    const ItemController* leaving = controller.Grid.MapDiagBusyItem.Get(controller.Point());
    return leaving && !IsAbove(below, leaving->Position.y) ? leaving : below;
}

engine::Vec2 ItemMovingState::StopAbove(const ItemController* obstacle) const
{
    const engine::Vec2 cell = controller.CellCenter();
    if (!obstacle)
        return cell;
    // The maximum keeps the stop from sinking below the item's own cell. With an item size of 1
    // and a cell at 5, an obstacle at 4.3 gives a stop at 5.3, and one at 3 gives 5.
    const engine::Vec2 stop{cell.x, std::max(cell.y, obstacle->Position.y + Constants::ItemSize)};
    // One cell above an item at rest is this cell, give or take a rounding error.
    return IsSamePlace(stop, cell) ? cell : stop;
}

// The velocity grows before the move and persists between calls. An Update that returns early to
// wait skips this, so the item resumes at the speed it had.
bool ItemMovingState::FallTo(float deltaTime, engine::Vec2 destination)
{
    velocity += Constants::ItemFallAcceleration * deltaTime;
    return controller.MoveTo(deltaTime, destination, velocity);
}

// True if each cell down to the next hole or the board's end holds an item that is not busy. An
// item in the bottom row has nothing to check and gets true.
bool ItemMovingState::IsColReadyBelow() const
{
    const GridModel& grid = controller.Grid;
    for (int y = controller.Y + 1; y < Constants::GridHeight && !grid.IsHole(controller.X, y); ++y) {
        const ItemController* below = grid.Item(controller.X, y);
        if (!below || below->IsBusy())
            return false;
    }
    return true;
}

void ItemMovingState::Land()
{
    GameContext& context = controller.Context;
    // An item that is merely passing through a cell makes no sound. It sounds when it can fall no
    // further or when the column below has settled.
    if (!controller.Grid.CanFallDown(controller.X, controller.Y, false) || IsColReadyBelow())
        context.Pools().PlaySound(context.GameStyle().ItemFallSound);
    controller.AddForce({0, -Constants::PhysicsForceFall});
    if (controller.IsTriggered)
        controller.Enter<ItemTriggerIdleState>(true, false);
    else
        controller.Enter<ItemIdleState>();
}

ItemFallState::ItemFallState(ItemController& controller, Point sourcePoint, bool isDiagonal, float velocity)
    : ItemMovingState(controller, velocity)
    , sourcePoint(sourcePoint)
    , isDiagonal(isDiagonal)
{
}

void ItemFallState::Initialize()
{
    ItemMovingState::Initialize();
    // FindObstacle reads this entry for whichever item moves into the source cell next.
    controller.Grid.MapDiagBusyItem.Set(sourcePoint, &controller);
}

void ItemFallState::PostInitialize()
{
    controller.Context.ResetSelection(controller.X, controller.Y);
    controller.ClearPredefined();
}

void ItemFallState::Update(float deltaTime)
{
    const ItemController* obstacle = FindObstacle();
    const engine::Vec2 cell = controller.CellCenter();
    const engine::Vec2 stop = StopAbove(obstacle);
    // The item waits when it is already closer to the obstacle than one item size. A diagonal fall
    // also waits for clearance: with the cell at 2, a stop at 2.6 holds it back, and a stop at 2.5
    // lets it go.
    if (obstacle && (controller.Position.y < stop.y || (isDiagonal && stop.y - cell.y > DiagonalClearance)))
        return;
    // Reaching a stop above the cell is not a landing. The exact comparison works because
    // StopAbove returns the cell centre itself when the two nearly coincide.
    if (FallTo(deltaTime, stop) && stop == cell)
        Land();
}

void ItemFallState::Destroy()
{
    ItemMovingState::Destroy();
    // Another item may have left the same cell since and replaced the entry, which must then stay.
    if (controller.Grid.MapDiagBusyItem.Get(sourcePoint) == &controller)
        controller.Grid.MapDiagBusyItem.Remove(sourcePoint);
}

ItemInitializeState::ItemInitializeState(ItemController& controller, int startY, bool playRowSound,
                                         bool playColumnSound, float delay)
    : ItemTokenState(controller)
    , startY(startY)
    , topY(GridModel::WorldPos(controller.X, startY).y)
    , playRowSound(playRowSound)
    , playColumnSound(playColumnSound)
    , delay(delay)
{
}

void ItemInitializeState::PostInitialize()
{
    controller.Position = GridModel::WorldPos(controller.X, -1);
    if (controller.HasHyperColorEffect())
        controller.SetGroupId(Constants::SpecialItemGroupId);
    controller.AttachView(*MainModel::Instance().ItemPool.Pop());
    if (controller.Effect() != EffectType::None)
        controller.AttachEffectView();
}

void ItemInitializeState::Update(float deltaTime)
{
    // The delay does not run while the next item below is still higher than the start row, so
    // items entering one column go in turn.
    if (IsAbove(FirstItemBelow(controller), topY))
        return;
    delay -= deltaTime;
    if (delay <= 0)
        controller.Enter<ItemRespawnState>(startY, playRowSound, playColumnSound);
}

ItemRespawnState::ItemRespawnState(ItemController& controller, int startY, bool playRowSound, bool playColumnSound)
    : ItemMovingState(controller, Constants::ItemFallVelocity)
    , PlayRowSound(playRowSound)
    , PlayColumnSound(playColumnSound)
    , startY(startY)
    , topY(GridModel::WorldPos(controller.X, startY).y)
{
}

void ItemRespawnState::PostInitialize()
{
    // Starts one row above the start row and invisible. A startY of 0 means row -1.
    controller.PlaceAt(GridModel::WorldPos(controller.X, startY - 1));
    controller.SetViewAlpha(0);
    controller.ActivateView();
    // A colour bomb has nothing else to show on its way in; other specials light up when they land.
    if (controller.HasHyperColorEffect())
        controller.ActivateEffectView();
}

void ItemRespawnState::Update(float deltaTime)
{
    const ItemController* obstacle = FindObstacle();
    const engine::Vec2 stop = StopAbove(obstacle);
    if (IsAbove(obstacle, topY) || (obstacle && controller.Position.y < stop.y))
        return;
    // The item fades in over its first cell: one item size above topY gives 0, half of that gives
    // 0.5, and topY or lower gives 1.
    controller.SetViewAlpha(1 - engine::Clamp01((controller.Position.y - topY) / Constants::ItemSize));
    if (!FallTo(deltaTime, stop) || stop != controller.CellCenter())
        return;
    if (!controller.HasHyperColorEffect())
        controller.ActivateEffectView();
    Land();
}

// The target is the lower edge of the portal's cell, found as the centre of the row below plus
// half a cell. The item fades out on the way there. LastEnteredPortal stays set until the exit
// state lands the item.
ItemPortalEnterState::ItemPortalEnterState(ItemController& controller, Point portalEnter, float velocity)
    : ItemMovingState(controller, velocity)
    , portalEnter(portalEnter)
    , target(GridModel::WorldPos(portalEnter.X, portalEnter.Y + 1) + HalfCellUp)
    , distance(glm::distance(GridModel::WorldPos(portalEnter), target))
{
    controller.LastEnteredPortal = portalEnter;
}

void ItemPortalEnterState::PostInitialize()
{
    controller.Context.ResetSelection(portalEnter.X, portalEnter.Y);
    controller.Context.ResetSelection(controller.X, controller.Y);
    controller.ClearPredefined();
}

void ItemPortalEnterState::Update(float deltaTime)
{
    controller.SetViewAlpha(1 - FlightProgress(controller.ViewPosition(), target, distance));
    // Handing on the velocity keeps the fall continuous across the portal.
    if (FallTo(deltaTime, target))
        controller.Enter<ItemPortalExitState>(portalEnter, velocity);
}

ItemPortalExitState::ItemPortalExitState(ItemController& controller, Point portalEnter, float velocity)
    : ItemMovingState(controller, velocity)
    , PortalEnter(portalEnter)
    , target(controller.CellCenter())
    , distance(glm::distance(UpperEdge(), target))
{
}

// Reads nothing but the controller, which the base constructor has set, so the constructor can
// already call it to work out the distance.
engine::Vec2 ItemPortalExitState::UpperEdge() const
{
    return GridModel::WorldPos(controller.X, controller.Y - 1) - HalfCellUp;
}

void ItemPortalExitState::PostInitialize()
{
    controller.PlaceAt(UpperEdge());
    controller.SetViewAlpha(0);
}

// Neither portal state looks for obstacles. This one fades the item in from the upper edge of its
// cell to the centre.
void ItemPortalExitState::Update(float deltaTime)
{
    controller.SetViewAlpha(FlightProgress(controller.ViewPosition(), target, distance));
    if (!FallTo(deltaTime, target))
        return;
    controller.LastEnteredPortal = Point::Invalid;
    // The fade runs a step behind, and a triggered item never idles to make up for it.
    controller.SetViewAlpha(1);
    Land();
}

} // namespace thicket
