#pragma once

namespace platform {

class IAds;
class IAnalytics;
class IConsent;
class IReview;
class IServicesCore;
class ISharedPreferences;
class ISocialSdk;
class IStore;

// The outside services that the game talks to. Whoever provides them fills these in before the first frame and takes
// them out again when it goes; all are null while there is no scene.
struct Services {
    IServicesCore* Core = nullptr;
    IStore* Store = nullptr;
    IAds* Ads = nullptr;
    IConsent* Consent = nullptr;
    ISharedPreferences* Preferences = nullptr;
    IAnalytics* Analytics = nullptr;
    ISocialSdk* Social = nullptr;
    IReview* Review = nullptr;

    static Services& Current()
    {
        static Services current;
        return current;
    }
};

} // namespace platform
