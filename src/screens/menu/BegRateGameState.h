#pragma once

#include "engine/Forward.h"
#include "screens/GameState.h"
#include "screens/level/LevelHandles.h"

namespace thicket {

// Asks, after a win, for a rating in the store. The answer decides whether the question ever comes back.
class BegRateGameState final : public GameState {
public:
    BegRateGameState(GameContextPtr context, GameStatePtr nextState);

    void PostInitialize() override;
    void Update(float deltaTime) override;
    void OnBack() override;

private:
    enum class Answer { Yes, No, Never };

    void OnAnswer(Answer answer, engine::SceneObject* widget);

    GameContextPtr context;
    GameStatePtr nextState;
};

} // namespace thicket
