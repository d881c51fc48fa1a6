#pragma once

#include "platform/services/IAds.h"
#include "platform/services/local/Decisions.h"
#include "platform/services/local/Worker.h"

namespace platform {

// An ad network whose every video is the same short stand-in.
class LocalAds final : public IAds {
public:
    LocalAds(Worker& worker, Decisions& decisions);

    // The stand-in is the same for every audience.
    void SetRequestConfiguration(ChildDirectedTreatment) override {}
    void Initialize(std::function<void()> completion) override;
    void LoadRewardedAd(const std::string& adUnitId, LoadCompletion completion) override;

    // How many videos have been asked for in this run.
    int RequestCount() const { return requestCount; }

private:
    Worker& worker;
    Decisions& decisions;
    int requestCount = 0;
};

} // namespace platform
