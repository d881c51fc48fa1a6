#pragma once

#include "data/Enums.h"
#include "screens/GameState.h"
#include "screens/level/LevelHandles.h"

namespace thicket {

struct GameLevelModel;

// Builds a level and its game record, and hands over to the play screen or the tutorial on its first frame.
class StartPlayingState final : public GameState {
public:
    // `rewardBooster` was won on the briefing and is placed on the board. Every start is a new game, whatever
    // `restoreAllowed` says.
    StartPlayingState(int levelIndex, bool restoreAllowed, BoosterType rewardBooster);

    void Initialize() override;
    void PostInitialize() override;
    void Update(float deltaTime) override;
    bool ResetEnvironment() override;
    bool IsAnythingInProgress() const override;
    bool IsAnythingCausalInProgress() const override;
    GameContext* GetGameContext() const override { return context.get(); }

private:
    void ShowScenery() const;
    void StartGame(const GameLevelModel& levelModel);

    GameContextPtr context;
    int levelIndex;
    [[maybe_unused]] bool restoreAllowed;
    BoosterType rewardBooster;
    InputControllerPtr inputController;
};

} // namespace thicket
