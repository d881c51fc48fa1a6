#pragma once

#include "platform/services/IAds.h"
#include "services/ads/IAdSupport.h"

#include <atomic>
#include <memory>

namespace thicket {

class IConsentProvider;

// Drives the ad network: it starts it once consent allows, and keeps one video at a time loading or ready. The
// network calls back on any thread.
class AdSupportGoogle final : public IAdSupport {
public:
    explicit AdSupportGoogle(const IConsentProvider& consentProvider);

    bool AdSupportInitialized() const override { return adSupportInitialized; }
    void Start() override;
    bool IsRewardVideoLoading() const override { return rewardedAdLoading; }
    bool IsRewardVideoAvailable(int) const override { return rewardedAdReady; }
    void TryLoadRewardVideo() override;
    void ShowRewardVideo(Callback onSuccess, Callback onFailure) override;
    void Update(float) override;
    void Cleanup() override;

private:
    struct Show;

    void OnLoaded(std::shared_ptr<platform::IRewardedAd> ad, const std::optional<std::string>& error);
    // The loaded ad; null, with a warning, when there is none that can be shown.
    std::shared_ptr<platform::IRewardedAd> AdToShow();
    void OnRewarded(const std::shared_ptr<Show>& show);
    void OnClosed(const std::shared_ptr<Show>& show);
    void OnFailedToOpen(const std::shared_ptr<Show>& show, const std::string& error);
    void DestroyAd();

    const IConsentProvider& consentProvider;
    std::atomic<bool> adSupportInitialized = false;
    std::atomic<bool> rewardedAdLoading = false;
    // The network's thread writes it only while a load is in progress, when the main thread leaves it alone.
    std::shared_ptr<platform::IRewardedAd> rewardedAdObj;
    std::atomic<bool> rewardedAdReady = false;
    bool initializedAfterConsent = false;
};

} // namespace thicket
