#pragma once

#include "common/DebugErrorCode.h"
#include "screens/GameState.h"

#include <atomic>
#include <string_view>

namespace thicket {

// Shows one rewarded video, waiting a little for it to load, and goes on to one of two screens.
class PlayRewardAdsState final : public GameState {
public:
    enum class State { Waiting = 1, ShowingVideo = 2, Success = 3, Failure = 4 };

    PlayRewardAdsState(GameStatePtr stateSuccess, GameStatePtr stateFail, bool forceFail);

    void PostInitialize() override;
    void Update(float deltaTime) override;
    void Destroy() override;

    // The ad service may call these on its own thread.
    void OnSuccess();
    void OnFailure();

private:
    void WaitForVideo(float deltaTime);
    void Report(State outcome, std::string_view callback, DebugErrorCode unexpectedCode);

    GameStatePtr stateSuccess;
    GameStatePtr stateFail;
    bool forceFail;
    bool mainCameraWasActive = false;
    bool backgroundCameraWasActive = false;
    std::atomic<State> state = State::Waiting;
    float waitTime = 0;
    bool triedToLoadVideo = false;
};

} // namespace thicket
