#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// One loaded video. It can be shown once.
class IRewardedAd {
public:
    // They are called on any thread, and not always in a sensible order.
    struct Handlers {
        std::function<void()> Rewarded;
        std::function<void()> Closed;
        std::function<void(const std::string& error)> FailedToOpen;
    };

    virtual ~IRewardedAd() = default;

    virtual bool CanShowAd() = 0;
    virtual void Show(Handlers handlers) = 0;
    virtual void Destroy() = 0;
};

enum class ChildDirectedTreatment { Unspecified, Yes, No };

// The ad network. Completions arrive on any thread.
class IAds {
public:
    using LoadCompletion =
        std::function<void(std::shared_ptr<IRewardedAd> ad, const std::optional<std::string>& error)>;

    virtual ~IAds() = default;

    virtual void SetRequestConfiguration(ChildDirectedTreatment treatment) = 0;
    virtual void Initialize(std::function<void()> completion) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, LoadCompletion completion) = 0;
};

} // namespace platform
