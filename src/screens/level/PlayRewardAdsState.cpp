/*
 * Plays one rewarded video between two screens, with the main and background cameras off and the
 * loading panel up. Update drives a small state machine: it polls the ad service while Waiting,
 * does nothing while ShowingVideo, and on Success or Failure asks for the next video and opens the
 * matching screen. The ad callbacks change no screen themselves; they record the outcome in the
 * atomic state, and the next Update acts on it.
 */
#include "screens/level/PlayRewardAdsState.h"

#include "common/DebugExt.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "services/AdSupport.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

#include <fmt/format.h>

namespace thicket {

namespace {

constexpr float MaxLoadingTime = 5;

std::string_view NameOf(PlayRewardAdsState::State state)
{
    using enum PlayRewardAdsState::State;
    switch (state) {
    case Waiting: return "Waiting";
    case ShowingVideo: return "ShowingVideo";
    case Success: return "Success";
    case Failure: return "Failure";
    }
    return {};
}

} // namespace

PlayRewardAdsState::PlayRewardAdsState(GameStatePtr stateSuccess, GameStatePtr stateFail, bool forceFail)
    : stateSuccess(std::move(stateSuccess))
    , stateFail(std::move(stateFail))
    , forceFail(forceFail)
{
}

void PlayRewardAdsState::PostInitialize()
{
    MainModel& main = MainModel::Instance();
    // Remembered because a camera may have been off already; Destroy puts these values back
    // instead of switching both on.
    mainCameraWasActive = main.MainCamera->IsEnabled();
    backgroundCameraWasActive = main.BackgroundCamera->IsEnabled();
    main.MainCamera->SetEnabled(false);
    main.BackgroundCamera->SetEnabled(false);

    main.Menu->GameMenu.PanelLoseRewardAds->SetActive(false);
    main.Menu->GameMenu.PanelLose->SetActive(false);
    main.Menu->MainMenu.PanelLoading->SetActive(true);
}

void PlayRewardAdsState::Destroy()
{
    MainModel& main = MainModel::Instance();
    main.Menu->MainMenu.PanelLoading->SetActive(false);
    main.MainCamera->SetEnabled(mainCameraWasActive);
    main.BackgroundCamera->SetEnabled(backgroundCameraWasActive);
    // WaitForVideo turns this camera off for the video, so it comes back on here whichever way the
    // screen ends.
    main.InterfaceCamera->SetEnabled(true);
}

void PlayRewardAdsState::Update(float deltaTime)
{
    MainModel& main = MainModel::Instance();
    if (forceFail) {
        main.SetState(stateFail);
        return;
    }

    // Read once, so that a callback landing between the two tests cannot make them see different
    // states.
    const State current = state;
    if (current == State::Waiting) {
        WaitForVideo(deltaTime);
    } else if (current != State::ShowingVideo) {
        main.AdSupport->TryLoadRewardVideo();
        main.SetState(current == State::Success ? stateSuccess : stateFail);
    }
}

void PlayRewardAdsState::WaitForVideo(float deltaTime)
{
    MainModel& main = MainModel::Instance();
    AdSupport& ads = *main.AdSupport;

    if (!ads.IsRewardVideoAvailable(1)) {
        // An unavailable video gets one request at most. If there is still none on the next frame,
        // or a load is already running, the screen gives up without waiting for MaxLoadingTime.
        if (ads.IsRewardVideoLoading() || triedToLoadVideo) {
            main.SetState(stateFail);
        } else {
            triedToLoadVideo = true;
            ads.TryLoadRewardVideo();
        }
        return;
    }

    // Counts only the frames in which a video is reported available.
    waitTime += deltaTime;
    if (!ads.IsRewardVideoLoading()) {
        // Set before the request, so that even an immediate callback finds it.
        state = State::ShowingVideo;
        main.InterfaceCamera->SetEnabled(false);
        ads.ShowRewardVideo(Handler(&PlayRewardAdsState::OnSuccess), Handler(&PlayRewardAdsState::OnFailure));
    } else if (waitTime >= MaxLoadingTime) {
        main.SetState(stateFail);
    }
}

void PlayRewardAdsState::OnSuccess()
{
    Report(State::Success, "OnSuccess", DebugErrorCode::PlayRewardAdsStateUnexpectedSuccess);
}

void PlayRewardAdsState::OnFailure()
{
    Report(State::Failure, "OnFailure", DebugErrorCode::PlayRewardAdsStateUnexpectedFailure);
}

void PlayRewardAdsState::Report(State outcome, std::string_view callback, DebugErrorCode unexpectedCode)
{
    // The exchange succeeds only from ShowingVideo, so the first callback settles the outcome.
    // Otherwise it puts the actual state into found: a failure reported after a success logs
    // "Success" and changes nothing.
    State found = State::ShowingVideo;
    if (!state.compare_exchange_strong(found, outcome))
        DebugExt::LogError(fmt::format("Unexpected {}() in state {}", callback, NameOf(found)), unexpectedCode);
}

} // namespace thicket
