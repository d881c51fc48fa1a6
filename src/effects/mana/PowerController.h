#pragma once

#include "data/Enums.h"

namespace thicket {

class GameContext;

// A power that fires three random blasts in quick succession, for a player who has enough coins. No level offers one
// yet; its owner would have to update it every frame, inside a cascade.
class PowerController {
public:
    PowerController(GameContext& context, EffectType effectType, int cost);
    PowerController(const PowerController&) = delete;
    PowerController& operator=(const PowerController&) = delete;

    void Update(float deltaTime);
    // The coins are only shown, not taken.
    void Activate();

private:
    class State;
    class InactiveState;
    class ApplyState;

    GameContext& context;
    EffectType effectType;
    int cost;
    State* state;
};

} // namespace thicket
