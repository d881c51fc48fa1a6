/*
 * Carries an item from a hit to the moment its cell is empty. An item hit by an effect waits in
 * ItemCascadeDestroyState and goes on to ItemDestroySelectionState, which bursts it through
 * ItemSimpleDestroyState or sets its effect off. A colour bomb goes through ItemPreHypercolorState
 * and ItemDestroyHyperColorState before it bursts. PostInitialize() may itself enter the next
 * state, so code after an Enter() call still runs in the old state's object.
 */
#include "items/states/DestroyStates.h"

#include "board/CascadeTracker.h"
#include "board/Constants.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "common/DebugExt.h"
#include "effects/DetachedEffect.h"
#include "effects/HypercolorController.h"
#include "items/ItemController.h"
#include "items/states/IdleStates.h"
#include "items/states/ItemFrozenToIdleState.h"
#include "items/states/ItemTriggerIdleState.h"

namespace thicket {
namespace {

// A special keeps its cell while its blast plays; a butterfly has flown off by then.
constexpr float SpecialDestroyDelay = 0.6f;
constexpr int SpecialCoins = 5;

} // namespace

ItemCascadeDestroyState::ItemCascadeDestroyState(ItemController& controller, float delayTime, bool byMagic,
                                                 bool currency, int coins)
    : ItemRecycleState(controller)
    , delayTime(delayTime)
    , byMagic(byMagic)
    , currency(currency)
    , coins(coins)
{
}

// Settles the cases that do not simply wait. An immobilized item passes the hit and its delay to
// ItemFrozenToIdleState, and a drop-down item goes back to idle. A no-match item is reported to
// the cascade at once, but stays in this state until the delay ends. Immobilized is tested first,
// so a frozen no-match item is not reported.
void ItemCascadeDestroyState::PostInitialize()
{
    if (controller.IsImmobilized())
        controller.Enter<ItemFrozenToIdleState>(byMagic, currency, coins, delayTime);
    else if (controller.Behavior() == ItemBehavior::NoMatchObject)
        controller.Context.CascadeTracker.SetNoMatchItemDestroyed(controller.Point());
    else if (controller.Behavior() == ItemBehavior::DropDownObject)
        controller.Enter<ItemIdleState>();
}

void ItemCascadeDestroyState::Update(float deltaTime)
{
    delayTime -= deltaTime;
    if (delayTime > 0)
        return;
    // A bomb set off by a blast has no chosen colour or cell, hence NoGroup and Point::Invalid.
    // The final true keeps it busy until it fires.
    if (controller.HasHyperColorEffect())
        controller.Enter<ItemPreHypercolorState>(ItemController::NoGroup, Point::Invalid, byMagic, currency, true);
    else
        controller.Enter<ItemDestroySelectionState>(byMagic, currency, coins);
}

ItemDestroySelectionState::ItemDestroySelectionState(ItemController& controller, bool byMagic, bool currency, int coins)
    : ItemConsumingState(controller, "ItemDestroySelectionState")
    , byMagic(byMagic)
    , currency(currency)
    , coins(coins)
{
    // These checks only log; the state goes on with the item in any case.
    if (controller.HasHyperColorEffect())
        DebugExt::LogWarning("Hypercolor should not be destroyed with a selection",
                             DebugErrorCode::ItemDestroySelectionStateHypercolor);
    if (controller.OwesExplosion())
        DebugExt::LogError("Destroying a triggered item", DebugErrorCode::ItemDestroySelectionStateTriggered);
    if (controller.IsImmobilized())
        DebugExt::LogError("Destroying a frozen item", DebugErrorCode::ItemDestroySelectionStateFrozen);
}

void ItemDestroySelectionState::PostInitialize()
{
    controller.ClearPredefined();
    if (controller.Effect() == EffectType::None) {
        controller.Enter<ItemSimpleDestroyState>(Constants::DestroyDelay, byMagic, currency, coins, true, true);
        return;
    }

    GameContext& context = controller.Context;
    // The effect and the delay are read from the item before DetachOrTriggerEffect() changes it.
    const DetachedEffect effect(context, controller);
    const float delay = controller.HasButterflyEffect() ? Constants::DestroyDelay : SpecialDestroyDelay;
    controller.DetachOrTriggerEffect(true);
    // A triggered item goes on to ItemTriggerIdleState instead of being consumed, so the colour
    // frame in its cell is hit here and not through ConsumeItem().
    if (controller.IsTriggered) {
        ConsumeColorFrame(context, controller.X, controller.Y, controller.GroupId());
        controller.Enter<ItemTriggerIdleState>(false, false);
    } else {
        controller.Enter<ItemSimpleDestroyState>(delay, byMagic, currency, SpecialCoins, true, true);
    }
    // The blast goes off only after the item has entered its next state. The score includes the
    // item itself: a blast that destroys 7 others scores for 8.
    const int destroyed = effect.Explode().DestroyedItemCount;
    context.CascadeTracker.AddScoreForItems(controller.CellCenter(), destroyed + 1);
}

ItemSimpleDestroyState::ItemSimpleDestroyState(ItemController& controller, float destroyDelay, bool byMagic,
                                               bool currency, int coins, bool consume, bool assertNotFrozen)
    : ItemConsumingState(controller, "ItemSimpleDestroyState")
    , destroyDelay(destroyDelay)
    , byMagic(byMagic)
    , currency(currency)
    , coins(coins)
    , consume(consume)
{
    if (!consume)
        DebugExt::LogWarning("Not consuming in ItemSimpleDestroyState",
                             DebugErrorCode::ItemSimpleDestroyStateNotConsuming);
    if (assertNotFrozen && controller.IsImmobilized())
        DebugExt::LogError("Destroying a frozen item", DebugErrorCode::ItemSimpleDestroyStateFrozen);
}

// The wipe has to start before the views are released, as it plays at the view's position. The
// item is consumed at once, but Update() frees the cell; even with a delay of 0 the cell is held
// until the first Update().
void ItemSimpleDestroyState::PostInitialize()
{
    controller.ClearPredefined();
    PlayWipe();
    ReleaseAllViews();
    controller.Context.ResetSelection(controller.X, controller.Y);
    if (consume)
        ConsumeItem(byMagic, currency, coins);
}

void ItemSimpleDestroyState::Update(float deltaTime)
{
    destroyDelay -= deltaTime;
    if (destroyDelay <= 0)
        DetachItem();
}

// A group at or above SpecialItemGroupId is replaced by NoGroup. If that limit were 10, group 3
// would be kept and group 10 replaced.
ItemPreHypercolorState::ItemPreHypercolorState(ItemController& controller, int targetGroupId, Point targetPoint,
                                               bool byMagic, bool currency, bool isBusy)
    : ItemState(controller)
    , targetGroupId(targetGroupId < Constants::SpecialItemGroupId ? targetGroupId : ItemController::NoGroup)
    , targetPoint(targetPoint)
    , byMagic(byMagic)
    , currency(currency)
    , isBusy(isBusy)
{
}

// isBusy does not change after construction, so Destroy() returns a token exactly when one was
// taken here.
void ItemPreHypercolorState::Initialize()
{
    if (isBusy)
        controller.Grid.ItemBusy();
}

void ItemPreHypercolorState::PostInitialize()
{
    controller.ClearPredefined();
}

void ItemPreHypercolorState::Update(float)
{
    controller.Enter<ItemDestroyHyperColorState>(targetGroupId, targetPoint, byMagic, currency);
}

void ItemPreHypercolorState::Destroy()
{
    if (isBusy)
        controller.Grid.ItemReady();
}

ItemDestroyHyperColorState::ItemDestroyHyperColorState(ItemController& controller, int targetGroupId, Point targetPoint,
                                                       bool byMagic, bool currency)
    : ItemRecycleState(controller)
    , targetGroupId(targetGroupId)
    , targetPoint(targetPoint)
    , byMagic(byMagic)
    , currency(currency)
{
}

void ItemDestroyHyperColorState::PostInitialize()
{
    // The effect is captured with its targets first, because the next two calls strip it from the
    // item. The controller that Explode() yields is polled in Update(), so it must outlive this
    // local object. The cast throws std::bad_cast if the controller is of another type.
    const DetachedEffect effect(controller.Context, controller, targetGroupId, targetPoint);
    controller.SetEffect(EffectType::None, false);
    ReleaseEffectView();
    hypercolorController = &dynamic_cast<const HypercolorController&>(*effect.Explode().AssociatedController);
}

void ItemDestroyHyperColorState::Update(float)
{
    // There is no timer here: the bomb's controller decides when the cell may go. The burst then
    // needs no delay of its own.
    if (hypercolorController->CanReleaseParentItem)
        controller.Enter<ItemSimpleDestroyState>(0.0f, byMagic, currency, SpecialCoins, true, true);
}

ItemBehaviorDestroyState::ItemBehaviorDestroyState(ItemController& controller, float destroyDelay)
    : ItemRecycleState(controller)
    , destroyDelay(destroyDelay)
{
}

void ItemBehaviorDestroyState::PostInitialize()
{
    // Returning here leaves wasDestroyed false, which ConsumeBehaviorItems() reads from the state
    // it entered. ItemIdleState does not send a drop-down item straight back, as it also asks
    // IsImmobilized().
    if (controller.IsImmobilized()) {
        controller.Enter<ItemIdleState>();
        return;
    }
    GameContext& context = controller.Context;
    controller.ClearPredefined();
    context.ResetSelection(controller.X, controller.Y);
    PlayWipe();
    ReleaseAllViews();
    wasDestroyed = true;
    // This state does not call ConsumeItem(), so it counts the item itself and hits no props or
    // neighbours.
    CountAsCollected();
    // Only a no-match item scores here. For other items a cascade is expected to be running, and
    // an error is logged if none is.
    if (controller.Behavior() == ItemBehavior::NoMatchObject)
        context.CascadeTracker.AddScoreForItems(controller.Position, 1);
    else if (!context.CascadeTracker.IsInCascade())
        DebugExt::LogError("!controller.Context.CascadeTracker.IsInCascade",
                           DebugErrorCode::ItemBehaviorDestroyStateNotInCascade);
}

void ItemBehaviorDestroyState::Update(float deltaTime)
{
    destroyDelay -= deltaTime;
    if (destroyDelay <= 0)
        DetachItem();
}

void ItemCleanupState::PostInitialize()
{
    DetachItem();
    ReleaseAllViews();
}

} // namespace thicket
