#pragma once

#include "board/IUpdateItem.h"
#include "common/Point.h"
#include "data/Enums.h"

#include <vector>

namespace thicket {

class GameContext;
class GridModel;
class HypercolorProjectileController;
class IUnmanagedPoolItem;
class PoolContainer;

// One colour bomb going off. Its spinning body and its stream of projectiles are two state machines that wait for
// each other; the bomb is over when both are.
class HypercolorController final : public IUpdateItem {
public:
    // A `targetGroupId` of -1 asks for the most frequent colour. The creator appends the bomb to the update list.
    HypercolorController(EffectType effectType, GameContext& context, GridModel& gridModel, int targetGroupId,
                         Point targetPoint, bool destroyItemAtTargetPoint, bool currency);

    void Update(float deltaTime) override;
    void Cleanup() override;

    bool IsReady = false;
    // Every projectile has ended, so the bomb's own item may leave the board.
    bool CanReleaseParentItem = false;

private:
    class BodyState;
    class RespawnBodyState;
    class WaitForRespawnBodyState;
    class GrowBodyState;
    class WaitForProjectilesBodyState;
    class DespawnBodyState;
    class FinalBodyState;

    class ProjState;
    class WaitForRespawnProjState;
    class LaunchProjectilesState;
    class WaitForProjectilesState;
    class FinalProjState;

    void UpdateProjectiles(float deltaTime);
    void CleanupIfCompleted();

    EffectType effectType;
    int targetGroupId;
    Point targetPoint;
    bool destroyItemAtTargetPoint;
    GameContext& context;
    GridModel& gridModel;
    bool currency;
    PoolContainer& poolContainer;
    IUnmanagedPoolItem* mainParticleSystem = nullptr;
    std::vector<HypercolorProjectileController*> projectiles;
    ProjState* projState = nullptr;
    BodyState* bodyState = nullptr;
    int statesCompleted = 0;
};

} // namespace thicket
