#pragma once

#include "engine/Forward.h"
#include "screens/GameState.h"
#include "screens/level/LevelHandles.h"

namespace thicket {

// The video ladder of a lost level: each video watched raises the reward, which may be claimed on any rung.
class LoseGameRewardAdsState final : public GameState {
public:
    LoseGameRewardAdsState(GameContextPtr context, InputControllerPtr inputController, bool rewardAdsError,
                           int rewardCount);

    void PostInitialize() override;
    void OnBack() override;

private:
    void OnAdsClicked(engine::SceneObject* widget);
    void OnClaimClicked(engine::SceneObject* widget);
    void ReleaseButterflies();

    GameContextPtr context;
    InputControllerPtr inputController;
    bool rewardAdsError;
    int rewardCount; // videos watched so far
};

} // namespace thicket
