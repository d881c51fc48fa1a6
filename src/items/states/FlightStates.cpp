/*
 * Flies items on after they give up their cells: matched items into a new special, and items of a
 * discarded board down their column. On leaving the grid a state joins the update list, which then
 * drives Update(). Cleanup() releases the view and takes the state off that list.
 */
#include "items/states/FlightStates.h"

#include "board/Constants.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "common/DebugExt.h"
#include "items/ItemController.h"
#include "items/Motion.h"

namespace thicket {

ItemMergeState::ItemMergeState(ItemController& controller, engine::Vec2 target, ItemController* mainItemController)
    : ItemConsumingState(controller, "ItemMergeState")
    , target(target)
    , mainItemController(mainItemController)
    , delay(Constants::MergeDelay)
{
    if (!mainItemController)
        DebugExt::LogError("Merging without a main controller", DebugErrorCode::ItemMergeStateNoMainController);
    if (controller.IsTriggered)
        DebugExt::LogError("Merging a triggered item", DebugErrorCode::ItemMergeStateTriggerred);
    if (controller.IsImmobilized())
        DebugExt::LogError("Merging a frozen item", DebugErrorCode::ItemMergeStateFrozen);
    if (controller.Behavior() != ItemBehavior::Default)
        DebugExt::LogError(fmt::format("Merging an item with behavior: {}", controller.Behavior()),
                           DebugErrorCode::ItemMergeStateBehavior);
}

void ItemMergeState::PostInitialize()
{
    controller.ClearPredefined();
    // StartFlyingObjectives() starts from Position, so it is first set to where the view is.
    // ConsumeItem() then treats this as a match, so the props and neighbours are hit now and not
    // when the flight ends.
    controller.Position = startPosition = controller.ViewPosition();
    StartFlyingObjectives();
    ConsumeItem(false, true, 1);
    controller.Context.ResetSelection(controller.X, controller.Y);
}

void ItemMergeState::Update(float deltaTime)
{
    FollowMainItem();
    // The cell's delay and the flight run independently. Whichever ends first waits for the other,
    // as the cleanup below needs both.
    if (!detached) {
        delay -= deltaTime;
        if (delay <= 0) {
            DetachItem();
            controller.Grid.UpdateList.AddLast(*this);
            detached = true;
        }
    }
    if (!moveFinished) {
        // The full length is measured again each time because the target may move. With 2 units in
        // all and 0.5 left, progress is 0.75 and alpha is 0.25.
        controller.SetViewAlpha(
            1 - FlightProgress(controller.ViewPosition(), target, glm::distance(startPosition, target)));
        moveFinished = controller.MoveTo(deltaTime, target, Constants::ItemMergeVelocity);
    }
    if (moveFinished && detached)
        Cleanup();
}

// The new special may fall meanwhile. The flight follows it, but not through a portal.
void ItemMergeState::FollowMainItem()
{
    if (!mainItemController || mainEnteredPortal)
        return;
    const Point portal = mainItemController->LastEnteredPortal;
    mainEnteredPortal = portal.IsValid;
    target = mainEnteredPortal ? GridModel::WorldPos(portal) : mainItemController->Position;
}

void ItemMergeState::Cleanup()
{
    DetachItem();
    ReleaseAllViews();
    controller.Grid.UpdateList.Remove(*this);
}

ItemDiscardState::ItemDiscardState(ItemController& controller)
    : ItemConsumingState(controller, "ItemDiscardState")
    , target(GridModel::WorldPos(controller.X, Constants::GridHeight - 1))
{
}

// The cell is freed at once and ConsumeItem() is not called, so the item is not counted and no
// props are hit. If the item is already at the target, fullDistance is 0, FlightProgress() gives 1
// and the view gets alpha 0 on the first Update().
void ItemDiscardState::PostInitialize()
{
    controller.Position = controller.ViewPosition();
    fullDistance = glm::distance(controller.Position, target);
    controller.Context.ResetSelection(controller.X, controller.Y);
    DetachItem();
    ReleaseEffectView();
    controller.Grid.UpdateList.AddLast(*this);
}

void ItemDiscardState::Update(float deltaTime)
{
    controller.SetViewAlpha(1 - FlightProgress(controller.ViewPosition(), target, fullDistance));
    if (controller.MoveTo(deltaTime, target, Constants::ItemFallVelocity))
        Cleanup();
}

void ItemDiscardState::Cleanup()
{
    ReleaseItemView();
    controller.Grid.UpdateList.Remove(*this);
}

} // namespace thicket
