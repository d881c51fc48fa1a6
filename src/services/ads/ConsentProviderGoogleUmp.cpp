/*
 * Walks through the consent steps one state at a time: update the information, show the form if
 * required, then read the results. Update starts each request, and the callbacks only log and set
 * the next state. A failed information update is tried again after ErrorDelaySeconds; a failed
 * form ends in FinalError, where nothing is retried and neither permission is read.
 */
#include "services/ads/ConsentProviderGoogleUmp.h"

#include "common/DebugExt.h"
#include "platform/services/ISharedPreferences.h"
#include "platform/services/Services.h"
#include "shell/MainModel.h"

#include <fmt/format.h>

namespace thicket {

namespace {

// Purposes are numbered from 1; this one is "develop and improve services".
constexpr std::size_t AnalyticsPurpose = 10;

platform::IConsent& Consent()
{
    return *platform::Services::Current().Consent;
}

bool IsAnalyticsAllowed()
{
    if (!Consent().ArePrivacyOptionsRequired()) {
        DebugExt::Log("Analytics consent is not required, enabling analytics");
        return true;
    }
    const std::string purposes =
        platform::Services::Current().Preferences->GetString(platform::IConsent::PublisherConsentKey).value_or("");
    // The tenth purpose stands at index 9. "1111111111" allows analytics; nine ones, or no stored
    // string, are too short and count as a refusal. The length is tested first to keep the index
    // in range.
    const bool isGiven = purposes.size() >= AnalyticsPurpose && purposes[AnalyticsPurpose - 1] == '1';
    DebugExt::Log(isGiven ? "Analytics consent is required and given, enabling analytics"
                          : "Analytics consent is required, but not given, disabling analytics");
    return isGiven;
}

void LogCompletion(std::string_view name, const std::optional<platform::FormError>& error)
{
    DebugExt::Log(error ? fmt::format("{}: Error {}; {}", name, error->Code, error->Message)
                        : fmt::format("{}: OK", name));
}

} // namespace

void ConsentProviderGoogleUmp::Update(float deltaTime)
{
    switch (state) {
    case State::Init:
        errorTime = ErrorDelaySeconds;
        // The state moves on before the call, because a callback that comes at once would
        // otherwise have its result overwritten. WaitForConsentForm is set early for the same
        // reason.
        state = State::Updating;
        Consent().UpdateInformation(std::bind_front(&ConsentProviderGoogleUmp::OnConsentInfoUpdated, this));
        break;
    case State::UpdateError:
        errorTime -= deltaTime;
        if (errorTime <= 0)
            state = State::Init;
        break;
    case State::InfoUpdated:
        // Asked again on each Update until the game allows an interruption, so the form waits for
        // a fitting moment.
        if (!MainModel::Instance().IsInterruptAllowed())
            break;
        state = State::WaitForConsentForm;
        Consent().LoadAndShowFormIfRequired(std::bind_front(&ConsentProviderGoogleUmp::OnConsentFormDismissed, this));
        break;
    case State::ConsentFormCompleted:
        state = State::AllStepsCompleted;
        canShowAds = Consent().CanRequestAds();
        canRunAnalytics = IsAnalyticsAllowed();
        break;
    case State::Updating:
    case State::WaitForConsentForm:
    case State::AllStepsCompleted:
    case State::FinalError: break;
    }
}

void ConsentProviderGoogleUmp::OnConsentInfoUpdated(const std::optional<platform::FormError>& formError)
{
    LogCompletion("OnConsentInfoUpdated", formError);
    state = formError ? State::UpdateError : State::InfoUpdated;
}

void ConsentProviderGoogleUmp::OnConsentFormDismissed(const std::optional<platform::FormError>& formError)
{
    LogCompletion("OnConsentFormDismissed", formError);
    state = formError ? State::FinalError : State::ConsentFormCompleted;
}

} // namespace thicket
