/*
 * Holds analytics events and social SDK settings in memory so that they can be read back. Events
 * enter the list only while collection is on, but the social SDK records each setting as it comes,
 * whether or not it is initialized.
 */
#pragma once

#include "platform/services/IAnalytics.h"
#include "platform/services/ISocialSdk.h"
#include "platform/services/local/Worker.h"

#include <atomic>
#include <vector>

namespace platform {

// Keeps events in memory and logs them. Nothing leaves the device.
class LocalAnalytics final : public IAnalytics {
public:
    struct Event {
        std::string Name;
        Parameters Values;

        // As in: game_win {level: 3, skip_final: false}
        std::string ToString() const;
    };

    explicit LocalAnalytics(std::string privacyUrl);

    void StartDataCollection() override { isCollecting = true; }
    void StopDataCollection() override { isCollecting = false; }
    void CustomEvent(std::string_view name, Parameters parameters) override;
    void RequestDataDeletion() override;
    std::string PrivacyUrl() const override { return privacyUrl; }

    // The live list, not a copy: a new event or RequestDataDeletion changes it, and may invalidate
    // references to its elements.
    const std::vector<Event>& Events() const { return events; }

private:
    std::string privacyUrl;
    // Off at first, so nothing is kept until StartDataCollection is called.
    bool isCollecting = false;
    std::vector<Event> events;
};

// Measures nothing, and only remembers what it would be allowed to.
class LocalSocialSdk final : public ISocialSdk {
public:
    explicit LocalSocialSdk(Worker& worker);

    bool IsInitialized() const override { return isInitialized; }
    void Initialize(std::function<void()> completion) override;
    void SetAutoLogAppEventsEnabled(bool enabled) override { LogsAppEvents = enabled; }
    void SetAdvertiserIdCollectionEnabled(bool enabled) override { CollectsAdvertiserId = enabled; }
    void ActivateApp() override { ++Activations; }

    bool LogsAppEvents = false;
    bool CollectsAdvertiserId = false;
    int Activations = 0;

private:
    Worker& worker;
    // Atomic because a worker job sets it while other threads may read it.
    std::atomic<bool> isInitialized = false;
};

} // namespace platform
