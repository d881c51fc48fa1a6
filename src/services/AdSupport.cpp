/*
 * Puts consent and ads behind one component that the screens can ask early. Before Start creates
 * the two parts, queries answer false and a request to show a video fails at once; afterwards
 * calls are passed on to them. Update is the exception and relies on Start having run.
 */
#include "services/AdSupport.h"

#include "platform/services/IServicesCore.h"
#include "platform/services/Services.h"
#include "services/ads/AdSupportGoogle.h"
#include "services/ads/ConsentProviderGoogleUmp.h"

namespace thicket {

AdSupport::AdSupport() = default;

AdSupport::~AdSupport()
{
    if (platform::IServicesCore* core = platform::Services::Current().Core)
        core->Shutdown();
}

void AdSupport::Start()
{
    // The ad implementation is built with a reference to the consent provider, so the provider
    // must exist first. It is also declared first in the class, and so is destroyed after its
    // user.
    consentProvider = std::make_unique<ConsentProviderGoogleUmp>();
    adImplementation = std::make_unique<AdSupportGoogle>(*consentProvider);
    consentProvider->Start();
    adImplementation->Start();
}

void AdSupport::Update(float deltaTime)
{
    consentProvider->Update(deltaTime);
    adImplementation->Update(deltaTime);
}

void AdSupport::TryLoadRewardVideo()
{
    if (adImplementation && !IsRewardVideoLoading() && !IsRewardVideoAvailable(1))
        adImplementation->TryLoadRewardVideo();
}

bool AdSupport::IsRewardVideoAvailable(int count) const
{
    return adImplementation && adImplementation->AdSupportInitialized()
        && (adImplementation->IsRewardVideoLoading() || adImplementation->IsRewardVideoAvailable(count));
}

bool AdSupport::IsRewardVideoLoading() const
{
    return adImplementation && adImplementation->IsRewardVideoLoading();
}

void AdSupport::ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onFailure)
{
    if (adImplementation)
        adImplementation->ShowRewardVideo(std::move(onSuccess), std::move(onFailure));
    else
        onFailure();
}

bool AdSupport::ConsentUpdateCompleted() const
{
    return consentProvider && consentProvider->Updated();
}

bool AdSupport::CanRunAnalytics() const
{
    return consentProvider && consentProvider->CanRunAnalytics();
}

} // namespace thicket
