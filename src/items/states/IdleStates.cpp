/*
 * Rests an item in its cell, collects a drop-down item that has arrived, and holds swapped
 * specials for the next match pass. Collection is tried on entry; if the item is immobilized then,
 * Update() keeps trying until it is free.
 */
#include "items/states/IdleStates.h"

#include "board/Constants.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "common/DebugExt.h"
#include "engine/scene/SceneObject.h"
#include "items/ItemController.h"
#include "items/states/DestroyStates.h"
#include "shell/MainModel.h"

namespace thicket {

ItemIdleState::ItemIdleState(ItemController& controller)
    : ItemState(controller)
{
    if (controller.IsTriggered)
        DebugExt::LogError("Triggered item cannot idle", DebugErrorCode::ItemIdleStateTriggerIdle);
}

void ItemIdleState::PostInitialize()
{
    controller.PlaceAt(controller.CellCenter());
    controller.SetViewAlpha(1);

    const bool hasEffect = controller.Effect() != EffectType::None;
    if (hasEffect && !controller.HasEffectView())
        DebugExt::LogError("controller.Effect != EffectType.None && !controller.HasEffectView",
                           DebugErrorCode::ItemIdleStateEffectNoView);
    if (!hasEffect && controller.HasEffectView())
        DebugExt::LogError("controller.Effect == EffectType.None && controller.HasEffectView",
                           DebugErrorCode::ItemIdleStateNoEffectWithView);

    if (controller.Behavior() == ItemBehavior::DropDownObject && CanBeCollected())
        controller.Enter<ItemBehaviorDestroyState>(Constants::DestroyDelay);
}

void ItemIdleState::Update(float)
{
    if (controller.Context.Selection == controller.Point())
        MainModel::Instance().Selection->SetLocalPosition(controller.PhysicsViewPosition());

    // On entry CanBeCollected() runs for drop-down items alone, so isFrozen stays false for others
    // and they stop here. Once a frozen item is free, the flag drops and its cell is checked one
    // last time.
    if (!isFrozen || !CanBeCollected())
        return;
    if (!controller.Context.IsAnythingInProgress())
        DebugExt::LogError("Destroying a drop down object, when nothing is in progress",
                           DebugErrorCode::ItemIdleStateWrongDestroyDropdown);
    DebugExt::LogWarning("Destroying a drop down object from idle state");
    controller.Enter<ItemBehaviorDestroyState>(Constants::DestroyDelay);
}

bool ItemIdleState::CanBeCollected()
{
    isFrozen = controller.IsImmobilized();
    return !isFrozen && controller.Grid.IsDropDownItemDestination(controller.X, controller.Y);
}

// This marks the board as busy, not the item: IsBusy() stays false.
void ItemDoubleEffectWaitState::Initialize()
{
    controller.Grid.Busy();
}

// Replaces the idle version, so the item is neither placed nor collected here, and isFrozen stays
// false.
void ItemDoubleEffectWaitState::PostInitialize()
{
    controller.ClearPredefined();
}

void ItemDoubleEffectWaitState::Destroy()
{
    controller.Grid.Ready();
}

} // namespace thicket
