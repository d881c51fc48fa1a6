#pragma once

#include "board/IUpdateItem.h"
#include "common/Point.h"
#include "data/Enums.h"
#include "engine/Forward.h"

namespace thicket {

class BoosterBinding;
class BoosterEffectContainer;
class GameContext;
class GridModel;

// One use of the hammer, the liquid rainbow or the comet. It plays the booster's animation and acts at the strike.
// The booster is spent only if it acts; on a cell that cannot take it, it is called off before anything shows.
class BoosterController final : public IUpdateItem {
public:
    // The creator appends the booster to the update list.
    BoosterController(const BoosterBinding& booster, Point gridPoint, GameContext& context);

    void Update(float deltaTime) override;
    void Cleanup() override;

private:
    class State;
    class RespawnState;
    class WaitForRespawn;
    class Activate;
    class FinalWait;

    BoosterType boosterType;
    Point gridPoint;
    GameContext& context;
    GridModel& grid;
    engine::Animator& mainAnimator;
    BoosterEffectContainer& effectContainer;
    bool isDestroyed = false;
    State* state = nullptr;
};

} // namespace thicket
