#pragma once

#include "engine/Forward.h"
#include "screens/GameState.h"
#include "screens/level/LevelHandles.h"
#include "screens/map/LivesTimerWatch.h"

#include <string>

namespace thicket {

// A lost level. It takes a life, which is given back on every way but quitting: a player who returns from the shop
// or from a failed video comes to a new lose screen, and that takes it again.
class LoseGameState final : public GameState {
public:
    LoseGameState(GameContextPtr context, InputControllerPtr inputController, bool canContinue, std::string loseReason,
                  bool rewardAdsError);

    void PostInitialize() override;
    void Update(float deltaTime) override;
    void Destroy() override;
    void OnBack() override;

private:
    void SetupOffers(bool offersVideos);
    void TakeLife() const;
    // Answers the lives shown, or -1 while they are endless.
    int UpdateLives();
    int ShowLives();
    GameStatePtr Again(bool withAdsError) const;

    void OnContinueClicked(engine::SceneObject* widget);
    void OnAdsClicked(engine::SceneObject* widget);
    void OnQuitClicked(engine::SceneObject* widget);

    GameContextPtr context;
    InputControllerPtr inputController;
    bool canContinue;
    std::string loseReason;
    bool rewardAdsError;
    LivesTimerWatch livesTimer;
    int restartPrice;
    bool isLastLevelPlayed = false;
};

} // namespace thicket
