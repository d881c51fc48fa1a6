/*
 * Carries matched items from the match pass to their next state. The participation states decide
 * in PostInitialize: TrySurvive first diverts an item that owes an explosion or is immobilized,
 * and the rest go on to destruction or to the merge flight. The two states that create an effect
 * generate it in PostInitialize and return to idle on their next Update. ItemPreConsumeState keeps
 * facts about the item that the participation states need later.
 */
#include "items/states/MatchStates.h"

#include "board/CascadeTracker.h"
#include "board/GameContext.h"
#include "common/DebugExt.h"
#include "items/ItemController.h"
#include "items/states/DestroyStates.h"
#include "items/states/FlightStates.h"
#include "items/states/IdleStates.h"
#include "items/states/ItemFrozenToIdleState.h"
#include "items/states/ItemTriggerIdleState.h"

namespace thicket {

// Both flags are copied at construction, so a later state can still learn how the item stood when
// the match pass marked it.
ItemPreConsumeState::ItemPreConsumeState(ItemController& controller)
    : ItemState(controller)
    , isForcedMatch(controller.IsForcedMatch())
    , wasInTriggeredFreezeState(controller.IsInTriggeredFellIntoFreezeState())
{
}

ItemParticipationState::ItemParticipationState(ItemController& controller, bool triggeredFellDown,
                                               bool triggeredMatched, bool wasInTriggeredFreezeState)
    : ItemState(controller)
    , triggeredFellDown(triggeredFellDown)
    , triggeredMatched(triggeredMatched)
    , wasInTriggeredFreezeState(wasInTriggeredFreezeState)
{
}

// The order of the two tests matters: an item that is both owed an explosion and immobilized must
// go to the trigger state, because ItemFrozenToIdleState logs an error for a triggered item.
bool ItemParticipationState::TrySurvive(bool byMagic, bool currency, int coins)
{
    if (controller.OwesExplosion()) {
        // An item that had already fallen into its freeze counts as fallen again, even if the
        // caller passed false. Without this, ItemTriggerIdleState would log an error for it.
        const bool fellDown = triggeredFellDown || (controller.IsImmobilized() && wasInTriggeredFreezeState);
        controller.Enter<ItemTriggerIdleState>(fellDown, triggeredMatched);
        return true;
    }
    if (controller.IsImmobilized()) {
        controller.ClearMatchMarks();
        // With a delay of 0 the item is ready to thaw on its first Update, but it still waits for
        // the rest of its group.
        controller.Enter<ItemFrozenToIdleState>(byMagic, currency, coins, 0.0f);
        return true;
    }
    return false;
}

ItemDestroyParticipationState::ItemDestroyParticipationState(ItemController& controller, bool byMagic, bool currency,
                                                             int coins, bool triggeredFellDown, bool triggeredMatched)
    : ItemParticipationState(controller, triggeredFellDown, triggeredMatched, controller.WasInTriggeredFreezeState())
    , byMagic(byMagic)
    , currency(currency)
    , coins(coins)
{
    if (!controller.IsOnBoard())
        DebugExt::LogError(fmt::format("Item does not belong to the grid @ {}", controller.Point()),
                           DebugErrorCode::ItemDestroyParticipationStateNotInGrid);
}

void ItemDestroyParticipationState::PostInitialize()
{
    if (!TrySurvive(byMagic, currency, coins))
        controller.Enter<ItemDestroySelectionState>(byMagic, currency, coins);
}

// Unlike the destroy variant, this one also accepts an item that is in the triggered freeze state
// right now, not just one whose earlier state was recorded.
ItemMergeParticipationState::ItemMergeParticipationState(ItemController& controller, engine::Vec2 mergeTarget,
                                                         ItemController* mergeMainItem, bool triggeredFellDown,
                                                         bool triggeredMatched)
    : ItemParticipationState(controller, triggeredFellDown, triggeredMatched,
                             controller.WasInTriggeredFreezeState() || controller.IsInTriggeredFellIntoFreezeState())
    , mergeTarget(mergeTarget)
    , mergeMainItem(mergeMainItem)
{
}

void ItemMergeParticipationState::PostInitialize()
{
    // Passing false for byMagic makes a frozen item hit the props on and around its cell itself
    // when it thaws.
    if (!TrySurvive(false, true, 1))
        controller.Enter<ItemMergeState>(mergeTarget, mergeMainItem);
}

ItemCreateEffectState::ItemCreateEffectState(ItemController& controller, EffectType effectType)
    : ItemConsumingState(controller, "ItemCreateEffectState")
    , effectType(effectType)
{
    controller.DebugGenerateEffectConditions();
    if (!controller.Context.CascadeTracker.IsInCascade())
        DebugExt::LogWarning("Generating an effect while not in a cascade",
                             DebugErrorCode::ItemCreateEffectStateNotInCascade);
}

void ItemCreateEffectState::PostInitialize()
{
    // The icon flies for the item's colour, but a new colour bomb is counted under the bomb's group.
    StartFlyingObjectives();
    controller.GenerateEffect(effectType);
    ConsumeItem(false, true, 1);
}

// The item is still in a consuming state until this first Update, and only then becomes idle with
// its new effect.
void ItemCreateEffectState::Update(float)
{
    controller.Enter<ItemIdleState>();
}

ItemCreateEffectNoConsumeState::ItemCreateEffectNoConsumeState(ItemController& controller, EffectType effectType)
    : ItemTokenState(controller)
    , effectType(effectType)
{
    controller.DebugGenerateEffectConditions();
}

// Generates the effect without calling ConsumeItem or sending objective icons, so this path does
// not itself count the item as collected.
void ItemCreateEffectNoConsumeState::PostInitialize()
{
    controller.GenerateEffect(effectType);
}

void ItemCreateEffectNoConsumeState::Update(float)
{
    controller.Enter<ItemIdleState>();
}

} // namespace thicket
