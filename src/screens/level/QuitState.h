#pragma once

#include "screens/GameState.h"
#include "screens/level/LevelHandles.h"

namespace thicket {

// The one way out of a level, won or not. It lives for a frame: tears the level down, saves and moves on.
class QuitState final : public GameState {
public:
    QuitState(GameContextPtr context, GameStatePtr nextState, bool deleteSaveGame);

    void PostInitialize() override;
    void Update(float deltaTime) override;

private:
    GameContextPtr context;
    GameStatePtr nextState;
    bool deleteSaveGame;
};

} // namespace thicket
