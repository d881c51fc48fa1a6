/*
 * Takes a rewarded video from consent to reward. Update starts the SDK once the consent provider
 * has its answer, TryLoadRewardVideo requests an ad, OnLoaded stores it, and ShowRewardVideo shows
 * it with a Show record that lets one ending win. The loading and ready flags are shared with the
 * network's threads and tell who may touch rewardedAdObj. After a showing the spent ad stays there
 * until Cleanup or the next load destroys it.
 */
#include "services/ads/AdSupportGoogle.h"

#include "common/DebugExt.h"
#include "platform/services/Services.h"
#include "services/ServiceSettings.h"
#include "services/ads/IConsentProvider.h"

#include <utility>

namespace thicket {

using DebugExt::LogError;
using DebugExt::LogWarning;

// One showing of a video. The first event to end it decides which callback runs; later ones change nothing.
struct AdSupportGoogle::Show {
    enum class Ending { None, Rewarded, Closed, FailedToOpen };

    // Ends it that way, unless it has ended already. Gives the earlier ending.
    Ending End(Ending way)
    {
        // The exchange succeeds only from None and then leaves earlier at None; otherwise it
        // writes the stored ending into earlier. Rewarded followed by Closed thus gives None, then
        // Rewarded, and the stored ending stays Rewarded.
        Ending earlier = Ending::None;
        ending.compare_exchange_strong(earlier, way);
        return earlier;
    }

    Callback OnSuccess, OnFailure;
    std::atomic<Ending> ending = Ending::None;
};

AdSupportGoogle::AdSupportGoogle(const IConsentProvider& consentProvider)
    : consentProvider(consentProvider)
{
}

void AdSupportGoogle::Start()
{
    platform::Services::Current().Ads->SetRequestConfiguration(platform::ChildDirectedTreatment::Unspecified);
}

void AdSupportGoogle::Update(float)
{
    if (initializedAfterConsent || !consentProvider.Updated())
        return;
    // Set before the permission is looked at, so the answer is taken once: after a refusal no
    // later Update tries to start the SDK.
    initializedAfterConsent = true;
    if (!consentProvider.CanShowAds())
        return;
    DebugExt::Log("Initializing the ads SDK");
    platform::Services::Current().Ads->Initialize([this] {
        DebugExt::Log("The ads SDK is initialized");
        adSupportInitialized = true;
    });
}

void AdSupportGoogle::TryLoadRewardVideo()
{
    // Without consent the network must not hear from us at all.
    if (!adSupportInitialized)
        return;
    if (rewardedAdLoading) {
        LogWarning("Tried to load a new video ad while another video ad is loading",
                   DebugErrorCode::RewardVideoAlreadyLoading);
        return;
    }
    if (rewardedAdReady) {
        LogWarning("Tried to load a new video ad while another video ad is available",
                   DebugErrorCode::RewardVideoAlreadyAvailable);
        return;
    }

    DestroyAd();
    // Raised before the request, because OnLoaded may come at once and lower it. Raised
    // afterwards, it could stay up and block later loads.
    rewardedAdLoading = true;
    try {
        platform::Services::Current().Ads->LoadRewardedAd(ServiceSettings::Current().AdUnitId,
                                                          std::bind_front(&AdSupportGoogle::OnLoaded, this));
    } catch (const std::exception& error) {
        LogError(std::string{"Failed to load a reward video: "} + error.what(),
                 DebugErrorCode::RewardedAdLoadException);
        rewardedAdLoading = false;
    }
}

void AdSupportGoogle::OnLoaded(std::shared_ptr<platform::IRewardedAd> ad, const std::optional<std::string>& error)
{
    if (ad && !error) {
        // The pointer is stored before the ready flag goes up, so whoever sees the flag finds the
        // ad. Ready in turn goes up before loading comes down; with both down for a moment,
        // Cleanup could destroy the new ad.
        rewardedAdObj = std::move(ad);
        rewardedAdReady = true;
    } else {
        if (ad)
            LogWarning("Rewarded ad is loaded, but an error has occurred", DebugErrorCode::RewardedAdLoadedWithError);
        LogError("Failed to load a rewarded ad with error: " + error.value_or(""), DebugErrorCode::RewardedAdLoadError);
    }
    rewardedAdLoading = false;
}

void AdSupportGoogle::ShowRewardVideo(Callback onSuccess, Callback onFailure)
{
    // Without an ad to show, onFailure runs at once on the caller's thread. Otherwise the callback
    // runs on the thread that brings the ending.
    const std::shared_ptr<platform::IRewardedAd> ad = AdToShow();
    if (!ad) {
        onFailure();
        return;
    }
    // The three handlers share this record, which lives as long as one of them is held.
    const auto show = std::make_shared<Show>();
    show->OnSuccess = std::move(onSuccess);
    show->OnFailure = std::move(onFailure);
    ad->Show({.Rewarded = std::bind_front(&AdSupportGoogle::OnRewarded, this, show),
              .Closed = std::bind_front(&AdSupportGoogle::OnClosed, this, show),
              .FailedToOpen = std::bind_front(&AdSupportGoogle::OnFailedToOpen, this, show)});
}

std::shared_ptr<platform::IRewardedAd> AdSupportGoogle::AdToShow()
{
    if (rewardedAdLoading) {
        LogWarning("Tried to show a video ad while a video ad is loading", DebugErrorCode::RewardedAdShowWhileLoading);
        return nullptr;
    }
    if (!rewardedAdReady) {
        LogWarning("Tried to show a video ad when it is not available", DebugErrorCode::RewardedAdShowNotAvailable);
        return nullptr;
    }
    if (rewardedAdObj && rewardedAdObj->CanShowAd())
        return rewardedAdObj;

    if (rewardedAdObj)
        LogWarning("Tried to show a video ad, but it cannot be shown", DebugErrorCode::RewardedAdShowCantShow);
    else
        LogWarning("Tried to show a video ad, but it wasn't available", DebugErrorCode::RewardedAdShowNotAvailable);
    // The ad was marked ready but cannot be shown, so it is thrown away, and clearing the flag
    // lets TryLoadRewardVideo fetch another. The two refusals at the top leave the state as it is.
    DestroyAd();
    rewardedAdReady = false;
    return nullptr;
}

void AdSupportGoogle::OnRewarded(const std::shared_ptr<Show>& show)
{
    const Show::Ending earlier = show->End(Show::Ending::Rewarded);
    if (earlier == Show::Ending::None) {
        // Cleared first, so that the callback already sees this video as spent.
        rewardedAdReady = false;
        show->OnSuccess();
    } else if (earlier == Show::Ending::Rewarded) {
        LogError("Reward was already received", DebugErrorCode::RewardedAdAlreadyReceived);
    } else {
        LogError("Rewarded ad full screen content was closed before the reward was obtained",
                 DebugErrorCode::RewardedAdClosedBeforeReward);
    }
}

void AdSupportGoogle::OnClosed(const std::shared_ptr<Show>& show)
{
    // A close after the reward finds Rewarded and passes silently; a close that comes first is the
    // failure.
    const Show::Ending earlier = show->End(Show::Ending::Closed);
    if (earlier == Show::Ending::None) {
        LogWarning("Rewarded ad full screen content closed, and the reward was not received",
                   DebugErrorCode::RewardedAdClosedNoReward);
        rewardedAdReady = false;
        show->OnFailure();
    } else if (earlier != Show::Ending::Rewarded) {
        LogError("Rewarded ad was already closed", DebugErrorCode::RewardedAdWasAlreadyClosed);
    }
}

void AdSupportGoogle::OnFailedToOpen(const std::shared_ptr<Show>& show, const std::string& error)
{
    LogError("Rewarded ad failed to open full screen content with error: " + error,
             DebugErrorCode::RewardedAdFailedOpen);
    if (show->End(Show::Ending::FailedToOpen) == Show::Ending::None) {
        rewardedAdReady = false;
        show->OnFailure();
    }
}

void AdSupportGoogle::Cleanup()
{
    // Only a spent ad is destroyed: a ready one can still be shown, and during a load the pointer
    // belongs to the network's thread.
    if (!rewardedAdLoading && !rewardedAdReady)
        DestroyAd();
}

void AdSupportGoogle::DestroyAd()
{
    if (const auto ad = std::exchange(rewardedAdObj, nullptr))
        ad->Destroy();
}

} // namespace thicket
