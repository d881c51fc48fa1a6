#pragma once

#include "engine/Forward.h"
#include "screens/GameState.h"

namespace thicket {

// Shows the gold bars that every fifth level gives. They were granted on winning.
class RewardWin5GameState final : public GameState {
public:
    explicit RewardWin5GameState(GameStatePtr nextState);

    void PostInitialize() override;
    void OnBack() override;

private:
    void OnClaimClicked(engine::SceneObject* widget);

    GameStatePtr nextState;
};

} // namespace thicket
