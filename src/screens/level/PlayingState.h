#pragma once

#include "engine/Forward.h"
#include "screens/level/BasePlayingState.h"

namespace thicket {

class BoosterBinding;

// The level in the player's hands: runs the board and the touch input until the level is won or lost.
class PlayingState final : public BasePlayingState {
public:
    static constexpr float LoadRewardVideoTime = 15;

    PlayingState(GameContextPtr context, InputControllerPtr input);

    void PostInitialize() override;
    void Update(float deltaTime) override;
    void OnBack() override;

private:
    void OnPauseClicked(engine::SceneObject* widget);
    void OnBoosterClicked(BoosterBinding& booster, bool isDisallowed);
    void TryLoadRewardVideo(float deltaTime);
    void Lose(bool canContinue, const char* reasonKey);

    float tryLoadRewardVideoTime = LoadRewardVideoTime;
};

} // namespace thicket
