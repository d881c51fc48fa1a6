/*
 * Decides what a hit on a cell reaches, and does the shared work of taking an item off the board.
 * Props shield one another, so they are tried in a fixed order, and a true result means that
 * something took the hit. ConsumeSingleObject() turns to the item only if no prop did.
 * ConsumeItem() counts an item and passes its hit on to the props. Freeing the cell and releasing
 * the views are separate steps, because states do them at different times.
 */
#include "items/states/ItemConsumingState.h"

#include "board/CascadeTracker.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "board/style/GameStyleItem.h"
#include "common/DebugExt.h"
#include "data/GameData.h"
#include "effects/FlyingObjectiveController.h"
#include "effects/pools/IUnmanagedPool.h"
#include "effects/props/DynamicPropController.h"
#include "effects/props/StaticPropController.h"
#include "items/ItemController.h"
#include "items/states/DestroyStates.h"
#include "shell/MainModel.h"

namespace thicket {
namespace {

// Passed to ConsumeColorFrame() in place of a group, so that a frame of any colour takes the hit.
constexpr int AnyColor = -1;

// A null prop matches no mask, so callers may pass grid entries unchecked.
bool Is(const StaticPropController* prop, PropType mask)
{
    return prop && HasAny(prop->PropType, mask);
}

// The prop is there, and no hit is on its way to remove it.
bool Stands(const StaticPropController* prop, PropType mask)
{
    return Is(prop, mask) && !prop->IsDestroyPending();
}

// False means that the hit was not used up, either because no such prop is there or because it is
// not ready, so the caller may try something else.
bool TryExplode(StaticPropController* prop, PropType mask, float delay)
{
    if (!Is(prop, mask) || !prop->IsReadyToExplode())
        return false;
    prop->Explode(delay);
    return true;
}

// Chains whose removal is pending no longer count, so a later hit can reach what they covered.
bool IsChained(const GridModel& grid, int cell)
{
    return Stands(grid.OverlayProps[cell], PropType::AnyChains);
}

bool IsHeld(const GridModel& grid, int cell)
{
    return Stands(grid.OverlayProps[cell], PropType::AnyImmobilizing)
        || Stands(grid.FrontProps[cell], PropType::AnyImmobilizing);
}

// Regular objectives name an item index, which the level's map turns into a group before the two
// are compared.
bool CountsFor(const GameObjective& objective, const ItemController& item)
{
    switch (objective.Type) {
    case GameObjectiveType::RegularItem:
        return item.GroupId() == item.Context.MapItemIndexGroupId().at(objective.ItemIndex);
    case GameObjectiveType::DropDownItem: return item.Behavior() == ItemBehavior::DropDownObject;
    case GameObjectiveType::NoMatchItem: return item.Behavior() == ItemBehavior::NoMatchObject;
    default: return false;
    }
}

// An effect hits a cell's skull and chains before it reaches the item.
void CheckMagicHitProps(const ItemController& item)
{
    const int cell = CellIndex(item.X, item.Y);
    if (Is(item.Grid.FrontProps[cell], PropType::Skull))
        DebugExt::LogWarning("Item has been destroyed by magic, but skull was not consumed",
                             DebugErrorCode::ItemConsumingStateSkullNotConsumed);
    if (IsChained(item.Grid, cell))
        DebugExt::LogWarning("Item has been destroyed by magic, but chains were not consumed",
                             DebugErrorCode::ItemConsumingStateChainsNotConsumed);
}

} // namespace

ItemRecycleState::ItemRecycleState(ItemController& controller)
    : ItemTokenState(controller)
{
    if (!controller.IsOnBoard())
        DebugExt::LogError(fmt::format("Item does not belong to the grid @ {}", controller.Point()),
                           DebugErrorCode::ItemRecycleStateNotInGrid);
}

// Empties the cell and returns the item token together. Without the check, a second call, such as
// the one in ItemMergeState::Cleanup() after the cell was freed, would return the token twice.
void ItemRecycleState::DetachItem()
{
    if (!controller.IsOnBoard())
        return;
    controller.Grid.SetItem(controller.X, controller.Y, nullptr);
    controller.Grid.ItemReady();
}

void ItemRecycleState::ReleaseItemView()
{
    controller.ReleaseItemView(MainModel::Instance().ItemPool);
}

void ItemRecycleState::ReleaseEffectView()
{
    controller.DetachEffectView();
}

void ItemRecycleState::ReleaseAllViews()
{
    ReleaseItemView();
    ReleaseEffectView();
}

void ItemRecycleState::StartFlyingObjectives()
{
    GameContext& context = controller.Context;
    FlyingObjectiveController::SendToObjectives(
        context, controller.Position, [&](const GameObjective& objective) { return CountsFor(objective, controller); },
        [&](engine::Vec2 source, engine::Vec2 target) -> FlyingObjectiveController& {
            return context.Make<FlyingObjectiveController>(source, target, context, controller);
        });
}

// An item that still has its hypercolor effect gets no wipe or sound, and sends nothing to the
// objectives either.
void ItemRecycleState::PlayWipe()
{
    if (controller.HasHyperColorEffect())
        return;
    PoolContainer& pools = controller.Context.Pools();
    pools.ItemWipePool->SafeActivateManaged(controller.ViewPosition(), controller.StyleColor());
    pools.PlaySound(controller.Context.GameStyle().ItemWipeSound);
    StartFlyingObjectives();
}

void ItemRecycleState::CountAsCollected()
{
    GameData& game = controller.Context.CurrentGame();
    ++game.CollectedItems[controller.GroupId()];
    ++game.ItemsConsumed;
}

// Shared by all items, so that one match does not hit the same barrier twice. Items matched at (2,
// 3) and (4, 3) both have (3, 3) as a neighbour; the second finds it in the set and skips it. A
// cell stays shut to such hits until the set is emptied.
CellSet ItemConsumingState::SetSameTickBarrier;
CellSet ItemConsumingState::SetSameTickBlock;

ItemConsumingState::ItemConsumingState(ItemController& controller, const char* stateName)
    : ItemRecycleState(controller)
{
    if (controller.GroupId() == ItemController::NoGroup)
        DebugExt::LogError(fmt::format("Trying to destroy an item with group Id == -1, state type is {}", stateName),
                           DebugErrorCode::ItemConsumingStateDestroyBadGroup);
}

// Magic hits only the colour frame here, and skulls or chains still standing in the cell are just
// logged. A match also works on the props in its cell and on its neighbours.
void ItemConsumingState::ConsumeItem(bool byMagic, bool /*currency*/, int /*coins*/)
{
    controller.ClearPredefined();
    CountAsCollected();
    if (byMagic) {
        CheckMagicHitProps(controller);
        ConsumeColorFrame(controller.Context, controller.X, controller.Y, controller.GroupId());
    } else {
        ConsumeAroundMatch(controller);
    }
}

// The result for the neighbours is ignored: the item's own cell is hit either way. The colour
// frame gets its turn only if nothing above it took the hit.
void ItemConsumingState::ConsumeAroundMatch(ItemController& item)
{
    ConsumeByMatching(item.Context, item.X, item.Y, false);
    if (!ConsumeByAny(0, item.Context, item.X, item.Y))
        ConsumeColorFrame(item.Context, item.X, item.Y, item.GroupId());
}

// Chains on the cell stop the hit altogether, and a lock uses it up, so in both cases the
// neighbours are spared. With onlyDirect set, the neighbours are never tried.
bool ItemConsumingState::ConsumeByMatching(GameContext& context, int x, int y, bool onlyDirect)
{
    const int cell = CellIndex(x, y);
    if (IsChained(context.Grid, cell))
        return false;
    if (TryExplode(context.Grid.FrontProps[cell], PropType::Lock, 0))
        return true;
    if (onlyDirect)
        return false;

    const Point neighbours[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    bool hit = false;
    for (const Point neighbour : neighbours) {
        if (!IsInsideBoard(neighbour) || SetSameTickBarrier.Contains(neighbour))
            continue;
        SetSameTickBarrier.Add(neighbour);
        // The |= operator calls the function even when hit is already true; a short-circuiting ||
        // would leave the remaining neighbours unhit.
        hit |= ConsumeBarrier(0, context, neighbour.X, neighbour.Y);
    }
    // This loop needs neither the bounds check nor the set: ConsumeBehaviorItems() tests the
    // bounds itself and skips items that are already busy being destroyed.
    for (const Point neighbour : neighbours)
        hit |= ConsumeBehaviorItems(Constants::DestroyDelay, context, neighbour.X, neighbour.Y);
    return hit;
}

// The first layer found takes the hit, so a cell loses one at a time: with ice over a block, the
// block is not touched while the ice is there. A spider comes before a block and goes at once,
// without the delay.
bool ItemConsumingState::ConsumeByAny(float delay, GameContext& context, int x, int y)
{
    const GridModel& grid = context.Grid;
    const int cell = CellIndex(x, y);
    if (IsChained(grid, cell))
        return false;
    // Ice shields what lies under it, even while it cannot be hit itself.
    if (Is(grid.FrontProps[cell], PropType::AnyFreeze))
        return TryExplode(grid.FrontProps[cell], PropType::AnyFreeze, delay);
    if (DynamicPropController* prop = grid.DynamicProps[cell]; prop && prop->PropType == PropType::Spider) {
        prop->Explode();
        return true;
    }
    return TryExplode(grid.BackProps[cell], PropType::AnyBlock, delay);
}

// The frame is reached only when nothing holds the cell and no block stands on it. Its
// SpecialIndex is mapped to a group first: if index 2 maps to group 4, only an item of group 4, or
// AnyColor, sets it off.
bool ItemConsumingState::ConsumeColorFrame(GameContext& context, int x, int y, int itemGroupId)
{
    const GridModel& grid = context.Grid;
    const int cell = CellIndex(x, y);
    StaticPropController* frame = grid.UnderlayProps[cell];
    if (!Is(frame, PropType::ColorFrame) || IsHeld(grid, cell) || Stands(grid.BackProps[cell], PropType::AnyBlock))
        return false;
    if (itemGroupId != AnyColor && itemGroupId != context.MapItemIndexGroupId().at(frame->SpecialIndex))
        return false;
    return TryExplode(frame, PropType::ColorFrame, 0);
}

bool ItemConsumingState::ConsumeByMagic(float delay, GameContext& context, int x, int y)
{
    const GridModel& grid = context.Grid;
    const int cell = CellIndex(x, y);
    // Chains that are already due to go still count here, unlike in IsChained(), and keep this hit
    // from the skull and the barrier.
    if (Is(grid.OverlayProps[cell], PropType::AnyChains))
        return TryExplode(grid.OverlayProps[cell], PropType::AnyChains, delay);
    return TryExplode(grid.FrontProps[cell], PropType::Skull, delay) || ConsumeBarrier(delay, context, x, y);
}

// The bounds are tested first because the cell index is used to read the prop arrays. Hits from
// here do not consult SetSameTickBarrier; ConsumeByMatching() does that for its own neighbours.
bool ItemConsumingState::ConsumeBarrier(float delay, GameContext& context, int x, int y)
{
    return IsInsideBoard(x, y) && !IsChained(context.Grid, CellIndex(x, y))
        && TryExplode(context.Grid.BackProps[CellIndex(x, y)], PropType::AnyBarrier, delay);
}

bool ItemConsumingState::ConsumeBehaviorItems(float delay, GameContext& context, int x, int y)
{
    ItemController* item = IsInsideBoard(x, y) ? context.Grid.Item(x, y) : nullptr;
    if (!item || item->IsBusy() || item->Behavior() != ItemBehavior::NoMatchObject)
        return false;
    // An immobilized item falls back to idle while it is being entered, so the state is asked
    // whether the item really went. Only then is the cascade told.
    if (!item->Enter<ItemBehaviorDestroyState>(delay).WasDestroyed())
        return false;
    context.CascadeTracker.SetNoMatchItemDestroyed({x, y});
    return true;
}

// Short-circuiting makes the order matter: the first prop to take the hit ends it and the item
// stays untouched. Neighbours are left alone, as ConsumeByMatching() is called with onlyDirect.
// Busy and drop-down items give None.
ItemConsumingState::ConsumeResult ItemConsumingState::ConsumeSingleObject(GameContext& context, int x, int y,
                                                                          bool currency, bool directColorFrame)
{
    if (ConsumeByMagic(0, context, x, y) || ConsumeByMatching(context, x, y, true) || ConsumeByAny(0, context, x, y)
        || (directColorFrame && ConsumeColorFrame(context, x, y, AnyColor)))
        return ConsumeResult::Prop;

    ItemController* item = context.Grid.Item(x, y);
    if (!item || item->IsBusy() || item->Behavior() == ItemBehavior::DropDownObject)
        return ConsumeResult::None;
    // With a delay of 0 the item moves on at its first Update(), and byMagic is true, so its
    // neighbours are not hit as by a match.
    item->Enter<ItemCascadeDestroyState>(0.0f, true, currency, 1);
    return ConsumeResult::Item;
}

// Ice or chains that hold the cell also shield the flower, unless their removal is already
// pending.
bool ItemConsumingState::ConsumeFlower(GameContext& context, int x, int y)
{
    const int cell = CellIndex(x, y);
    return !IsHeld(context.Grid, cell) && TryExplode(context.Grid.BackProps[cell], PropType::AnyFlower, 0);
}

} // namespace thicket
