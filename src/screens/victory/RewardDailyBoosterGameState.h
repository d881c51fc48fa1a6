#pragma once

#include "data/Enums.h"
#include "engine/Forward.h"
#include "screens/GameState.h"
#include "screens/level/LevelHandles.h"

#include <span>
#include <string>

namespace thicket {

// Shows a reward that has already been granted: a level's gift, the daily booster, or what a video gave.
class RewardDailyBoosterGameState final : public GameState {
public:
    // The context is null outside a level.
    RewardDailyBoosterGameState(GameContextPtr context, GameStatePtr nextState, BoosterType boosterType, int amount,
                                std::string rewardDescriptionKey, bool hideAllPanels);

    void PostInitialize() override;
    void Destroy() override;
    void OnBack() override;

    // Grants the daily booster if it is due, and answers its pop-up; otherwise `nextState` itself.
    static GameStatePtr CheckRewardAndWrap(GameContextPtr context, GameStatePtr nextState, int levelIndexPlayed,
                                           bool isLastLevelPlayed);
    static BoosterType SelectBooster(std::span<const BoosterType> candidates);

private:
    void OnClaimClicked(engine::SceneObject* widget);

    GameContextPtr context;
    GameStatePtr nextState;
    BoosterType boosterType;
    int amount;
    std::string rewardDescriptionKey;
    bool hideAllPanels;
};

} // namespace thicket
