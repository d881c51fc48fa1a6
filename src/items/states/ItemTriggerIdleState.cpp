/*
 * Holds a special on the board between its blasts until it can fall no further, then counts down a
 * delay and sets off a detached effect. Explode moves the item to its destroy state or, if
 * explosions are still owed, to a fresh state of this kind. Initialize and Destroy mark the item
 * busy and ready on the grid, so the two calls must stay paired.
 */
#include "items/states/ItemTriggerIdleState.h"

#include "board/CascadeTracker.h"
#include "board/Constants.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "common/DebugExt.h"
#include "effects/DetachedEffect.h"
#include "items/ItemController.h"
#include "items/states/DestroyStates.h"

namespace thicket {

ItemTriggerIdleState::ItemTriggerIdleState(ItemController& controller, bool fellDown, bool matched)
    : ItemState(controller)
    , fellDown(fellDown)
    , matched(matched)
    , triggerDelay(Constants::TriggerDelay)
{
    // An immobilized item is expected here if it has fallen into its cell. Otherwise the error is
    // logged and fellIntoFreeze stays false.
    if (!controller.IsImmobilized())
        return;
    fellIntoFreeze = fellDown;
    if (!fellDown)
        DebugExt::LogError("Triggering a frozen item", DebugErrorCode::ItemTriggerIdleStateFrozen);
}

void ItemTriggerIdleState::Initialize()
{
    controller.Grid.TriggerItemBusy();
    controller.ClearPredefined();
    controller.ClearMatchMarks();
    if (controller.TriggerCount <= 0)
        DebugExt::LogError("controller.TriggerCount <= 0", DebugErrorCode::ItemTriggerIdleStateTriggerCount);
}

void ItemTriggerIdleState::PostInitialize()
{
    if (matched)
        ItemConsumingState::ConsumeAroundMatch(controller);
}

void ItemTriggerIdleState::Update(float deltaTime)
{
    controller.Tremble(unrestTimer, deltaTime);
    if (!fellDown && CanFallDown())
        return;
    // Once set, this stays true, so a gap that opens below later no longer holds up the countdown.
    fellDown = true;
    // A matched item stays busy for matching until it explodes.
    isReadyForMatching = !matched;
    triggerDelay -= deltaTime;
    if (triggerDelay <= 0)
        Explode();
}

void ItemTriggerIdleState::Destroy()
{
    controller.Grid.TriggerItemReady();
}

bool ItemTriggerIdleState::CanFallDown() const
{
    if (controller.Y == Constants::GridHeight - 1)
        return false;
    const ItemController* below = controller.Grid.Item(controller.X, controller.Y + 1);
    // An item on its way out counts as room to fall, although it still occupies its cell.
    const bool isBelowLeaving = below && (below->IsInActiveHypercolorState() || below->IsConsuming());
    return isBelowLeaving || controller.Grid.CanFallDown(controller.X, controller.Y, false);
}

void ItemTriggerIdleState::Explode()
{
    GameContext& context = controller.Context;
    isReadyForMatching = false;
    int destroyed = DetachedEffect(context, controller).Explode().DestroyedItemCount;
    // A count of 1 drops to 0 and the item itself joins the score, so 5 destroyed items become 6.
    // A count of 2 leaves 1 and starts another round.
    if (--controller.TriggerCount == 0) {
        controller.Enter<ItemSimpleDestroyState>(Constants::DestroyDelay, true, true, 1, true, !fellIntoFreeze);
        ++destroyed;
    } else {
        DebugExt::LogError("Unexpected branch in ItemTriggerIdleState, TriggerCount must be > 1",
                           DebugErrorCode::ItemTriggerIdleStateUnexpectedBranch);
        ItemConsumingState::ConsumeColorFrame(context, controller.X, controller.Y, controller.GroupId());
        controller.Enter<ItemTriggerIdleState>(false, false);
    }
    context.CascadeTracker.AddScoreForItems(controller.CellCenter(), destroyed);
}

} // namespace thicket
