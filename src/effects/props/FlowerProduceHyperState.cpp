/*
 * Captures an item on entry, flies a projectile to it, turns it into a hyper colour effect on
 * arrival, and returns the prop to idle after a final delay. Destroy releases the projectile.
 */
#include "effects/props/FlowerProduceHyperState.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "board/style/GameStyleItem.h"
#include "effects/SpecialTarget.h"
#include "items/ItemController.h"
#include "items/states/IdleStates.h"
#include "items/states/MatchStates.h"

namespace thicket {

FlowerProduceHyperState::FlowerProduceHyperState(StaticPropController& controller)
    : BusyPropState(controller)
    , selectedItem(SpecialTarget::SelectItem(context.Grid, RndType::Flower))
{
    // With no item to capture, projectile stays empty, and Update only waits out the 0.5 delay
    // before going idle.
    if (!selectedItem)
        return;
    selectedItem->Enter<ItemCapturedState>(this);
    projectile.emplace(context.Pools(), GridModel::WorldPos(controller.X, controller.Y), selectedItem->CellCenter(),
                       Velocity);
    context.Pools().PlaySound(context.GameStyle().HyperEffectProjectileSound);
}

void FlowerProduceHyperState::Update(float deltaTime)
{
    if (isFinalDelay || !projectile) {
        finalDelay -= deltaTime;
        if (finalDelay <= 0)
            controller.SetState(&context.Make<StaticPropController::IdleState>(controller));
    } else if (projectile->Fly(deltaTime)) {
        selectedItem->Enter<ItemCreateEffectNoConsumeState>(EffectType::HyperColor);
        // From here Update takes the first branch, so the item is changed once and the projectile
        // is not flown again.
        isFinalDelay = true;
    }
}

void FlowerProduceHyperState::Destroy()
{
    BusyPropState::Destroy();
    ++context.Grid.WorldVersion;
    if (projectile)
        projectile->Release();
}

} // namespace thicket
