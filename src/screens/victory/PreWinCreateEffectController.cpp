/*
 * Turns one idle item into a special at the end of a projectile's flight from the moves counter.
 * The constructor captures the item, starts the projectile and joins the grid's update list;
 * Update then runs the flight and, after it, a short final delay. Cleanup ends both the busy mark
 * and the list entry.
 */
#include "screens/victory/PreWinCreateEffectController.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "board/style/GameStyleItem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "items/ItemController.h"
#include "items/states/IdleStates.h"
#include "items/states/MatchStates.h"
#include "screens/level/GameMenuBinding.h"
#include "screens/level/LevelScreens.h"
#include "shell/MainModel.h"

namespace thicket {

namespace {

// The counter is seen by the interface camera and the projectile flies in the main camera's world,
// so the position goes from one to the other through screen space.
engine::Vec2 MovesCounterInBoardSpace()
{
    const MainModel& main = MainModel::Instance();
    const engine::Vec2 counter = LevelScreens::GameMenu().TextMoves->Object().WorldPosition();
    return main.MainCamera->ScreenToWorld(main.InterfaceCamera->WorldToScreen(counter));
}

} // namespace

PreWinCreateEffectController::PreWinCreateEffectController(GameContext& context, ItemController& item,
                                                           EffectType effectType)
    : context(context)
    , selectedItem(item)
    , effectType(effectType)
{
    item.Enter<ItemCapturedState>(this);

    PoolContainer& pools = context.Pools();
    projectile.emplace(pools, MovesCounterInBoardSpace(), GridModel::WorldPos(item.X, item.Y), Velocity);
    pools.PlaySound(context.GameStyle().HyperEffectProjectileSound);

    // Matched by the single Ready in Cleanup.
    context.Grid.Busy();
    context.Grid.UpdateList.AddLast(*this);
}

void PreWinCreateEffectController::Update(float deltaTime)
{
    if (isFinalDelay) {
        finalDelay -= deltaTime;
        if (finalDelay <= 0)
            Cleanup();
    } else if (projectile->Fly(deltaTime)) {
        // The delay begins with the next update, as flight and delay are separate branches.
        selectedItem.Enter<ItemCreateEffectNoConsumeState>(effectType);
        isFinalDelay = true;
    }
}

void PreWinCreateEffectController::Cleanup()
{
    context.Grid.Ready();
    context.Grid.UpdateList.Remove(*this);
    projectile->Release();
}

} // namespace thicket
