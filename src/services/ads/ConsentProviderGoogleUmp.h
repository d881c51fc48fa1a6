#pragma once

#include "platform/services/IConsent.h"
#include "services/ads/IConsentProvider.h"

#include <atomic>

namespace thicket {

// The consent flow: it updates the consent service's information, lets it show its form over a screen that allows
// that, and reads the answers. The service's completions come on any thread and only move the state on.
class ConsentProviderGoogleUmp final : public IConsentProvider {
public:
    enum class State {
        Init = 0,
        Updating = 1,
        UpdateError = 2,
        InfoUpdated = 3,
        WaitForConsentForm = 4,
        ConsentFormCompleted = 5,
        AllStepsCompleted = 6,
        FinalError = 100,
    };

    static constexpr float ErrorDelaySeconds = 300;

    void Start() override { state = State::Init; }
    void Update(float deltaTime) override;
    bool Updated() const override { return state == State::AllStepsCompleted; }
    bool CanShowAds() const override { return canShowAds; }
    bool CanRunAnalytics() const override { return canRunAnalytics; }
    State CurrentState() const { return state; }

private:
    void OnConsentInfoUpdated(const std::optional<platform::FormError>& formError);
    void OnConsentFormDismissed(const std::optional<platform::FormError>& formError);

    std::atomic<State> state = State::Init;
    float errorTime = 0;
    bool canShowAds = false;
    bool canRunAnalytics = false;
};

} // namespace thicket
