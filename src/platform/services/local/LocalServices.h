#pragma once

#include "platform/services/IServicesCore.h"
#include "platform/services/local/LocalAds.h"
#include "platform/services/local/LocalAnalytics.h"
#include "platform/services/local/LocalConsent.h"
#include "platform/services/local/LocalReview.h"
#include "platform/services/local/LocalStore.h"

namespace platform {

// A stand-in for every outside service, none of which uses the network. They are the current Services for as long as
// this object lives.
class LocalServices final : private IServicesCore {
public:
    // Where in the data folder they keep what they remember: the payments that wait for the game, and the preferences,
    // the consent choice among them.
    static constexpr std::string_view FolderName = "services";
    static constexpr std::string_view PreferencesFileName = "preferences.txt";

    // What they remember goes in `folder`.
    LocalServices(const std::filesystem::path& folder, StoreSettings storeSettings, std::string privacyUrl);
    ~LocalServices() override;

    // Throws when there are none.
    static LocalServices& Current();

    void EndFrame(float deltaTime);

    platform::Worker Worker;
    platform::Decisions Decisions;
    RecordFile Preferences;
    LocalStore Store;
    LocalAds Ads;
    LocalConsent Consent;
    LocalAnalytics Analytics;
    LocalSocialSdk Social;
    LocalReview Review;

private:
    void Initialize(const std::string& environmentName, Completion completion) override;
    void Shutdown() override { Worker.Stop(); }
};

} // namespace platform
