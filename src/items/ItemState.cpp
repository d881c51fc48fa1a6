/*
 * Takes an item token from the grid in Initialize() and returns it in Destroy().
 */
#include "items/ItemState.h"

#include "board/GridModel.h"
#include "items/ItemController.h"

namespace thicket {

void ItemTokenState::Initialize()
{
    controller.Grid.ItemBusy();
}

void ItemTokenState::Destroy()
{
    controller.Grid.ItemReady();
}

} // namespace thicket
