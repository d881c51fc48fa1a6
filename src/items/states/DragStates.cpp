/*
 * Brings an item's logical position into line with its view when a drag ends, and slides the item
 * home if no swap was made.
 */
#include "items/states/DragStates.h"

#include "board/Constants.h"
#include "board/GameContext.h"
#include "engine/scene/SceneObject.h"
#include "items/ItemController.h"
#include "items/states/IdleStates.h"
#include "shell/MainModel.h"

namespace thicket {

void ItemDragCompletedState::PostInitialize()
{
    controller.Position = controller.ViewPosition();
}

void ItemDragReturnState::PostInitialize()
{
    controller.Position = controller.ViewPosition();
}

void ItemDragReturnState::Update(float deltaTime)
{
    const bool isHome = controller.MoveTo(deltaTime, controller.CellCenter(), Constants::ItemMoveVelocity);
    if (isHome)
        controller.PlaceAt(controller.CellCenter());
    // This follows PlaceAt(), so the selection marker ends where the item was placed, not at the
    // last step of the slide.
    if (controller.Context.Selection == controller.Point())
        MainModel::Instance().Selection->SetLocalPosition(controller.ViewPosition());
    if (isHome)
        controller.Enter<ItemIdleState>();
}

} // namespace thicket
