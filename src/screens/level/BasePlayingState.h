#pragma once

#include "board/level/GameObjective.h"
#include "data/Enums.h"
#include "screens/GameState.h"
#include "screens/level/LevelHandles.h"

namespace thicket {

// What the play screen and the tutorial screens share: the moves, score and objectives on display, and the test
// for victory.
class BasePlayingState : public GameState {
public:
    void Destroy() override;
    GameContext* GetGameContext() const override { return context.get(); }

protected:
    BasePlayingState(GameContextPtr context, InputControllerPtr input);

    // Recounts the objectives if the board has changed since the last count.
    void CheckObjectivesAndUpdateInterface();
    bool CheckVictory() const;
    void UpdateMovesAndScore(bool forced, float deltaTime);
    bool IsOutOfMoves() const;

    int GetCollectedItems(int groupId) const;
    int GetCollectedEfects(EffectType effectType) const;

    GameContextPtr context;
    InputControllerPtr input;

private:
    int visibleMoves = 0;
    int visibleWorldVersion = -1;
    int objectivesLeft = 0;
    ObjectiveList objectives;
};

} // namespace thicket
