#pragma once

#include "data/Enums.h"
#include "engine/Forward.h"
#include "screens/GameState.h"
#include "screens/map/LivesTimerWatch.h"

namespace thicket {

// Ends the floating offer until the player unlocks another level, and saves.
void SpendFloatingOffer();

// The dialog behind the floating offer: a gift for watching a video. Every way out spends the offer.
class MapFloatingRewardAdsState final : public GameState {
public:
    MapFloatingRewardAdsState(int activeButtonIndex, bool rewardAdsError);

    void PostInitialize() override;
    void Update(float deltaTime) override;
    void Destroy() override;
    void OnBack() override;

private:
    void OnAdsClicked();
    void OnBackClicked(engine::SceneObject* widget);

    int activeButtonIndex;
    bool rewardAdsError;
    LivesTimerWatch livesTimer;
};

// Grants the gift of a video that was watched to the end, and moves on in the next frame.
class MapFloatingRewardAdsApplyState final : public GameState {
public:
    MapFloatingRewardAdsApplyState(BoosterType boosterType, GameStatePtr nextState);

    void PostInitialize() override;
    void Update(float deltaTime) override;

private:
    BoosterType boosterType;
    GameStatePtr nextState;
};

} // namespace thicket
