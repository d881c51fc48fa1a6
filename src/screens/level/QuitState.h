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
    // The level is left and saved at once. What comes after only shows what was given.
    void OnApplicationQuit() override { LeaveLevel(); }

private:
    void LeaveLevel();

    GameContextPtr context;
    GameStatePtr nextState;
    bool deleteSaveGame;
    bool hasLeft = false;
};

} // namespace thicket
