#pragma once

#include <functional>

namespace platform {

// The social network's app SDK, which measures installs and sessions.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // Completes on any thread.
    virtual void Initialize(std::function<void()> completion) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace platform
