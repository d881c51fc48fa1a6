#pragma once

#include "board/IUpdateItem.h"
#include "common/Point.h"
#include "data/Enums.h"
#include "engine/Forward.h"

namespace thicket {

class GameContext;
class GridModel;
class IUnmanagedPoolItem;
class PoolContainer;

// One butterfly in flight. It circles, picks the cell that helps the player most, flies there and hits it: a plain
// butterfly hits one thing, a combined one sets off the blast that it carries.
class ButterflyController final : public IUpdateItem {
public:
    // How long every butterfly of the game circles before it chooses.
    static constexpr float DefaultFlyAroundTime = 1;

    // The creator appends the butterfly to the update list.
    ButterflyController(EffectType effectType, GameContext& context, GridModel& grid, Point startPosition,
                        bool currency, float minFlyAroundTime);
    // Claims are shared by the whole process, so none may outlive a level that is dropped without its teardown.
    ~ButterflyController() override;

    void Update(float deltaTime) override;
    void Cleanup() override;

    // Reports and forgets the cells that are still claimed although no butterfly is left.
    static void SafeChecks();
    // Undoes the shuffling of the target priorities, so that a tutorial replays alike.
    static void ResetPropTypeOrderGroup();
    // The next butterfly circles as the very first one did.
    static void ResetOrbits();

private:
    class Orbit;
    class State;
    class RespawnState;
    class TurnToTargetState;
    class FlyToTargetState;
    class ActivateState;
    class WaitBeforeCleanup;

    void ReleaseBusyToken();
    void ReleaseTarget();

    EffectType effectType;
    GameContext& context;
    GridModel& grid;
    Point startPosition;
    bool currency;
    Point selectedPosition = Point::Invalid;
    PoolContainer& poolContainer;
    IUnmanagedPoolItem* spriteController = nullptr;
    engine::SceneObject* transform = nullptr;
    State* state = nullptr;
    bool isDestroyed = false;
    bool gridIsReady = false;
    bool hasMissed = false;
    bool direction; // true circles counter-clockwise
    float minFlyAroundTime;
};

} // namespace thicket
