#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace thicket {

class IAdSupport;
class IConsentProvider;

// How the screens reach rewarded videos, and the result of the consent flow that comes before any of them.
class AdSupport final : public engine::Component {
public:
    AdSupport();
    ~AdSupport() override;

    // Asks for a video, unless one is loading or ready, or ads are not allowed (yet).
    void TryLoadRewardVideo();
    // Whether to offer `count` videos in a row. One that is still loading counts.
    bool IsRewardVideoAvailable(int count) const;
    bool IsRewardVideoLoading() const;
    // Exactly one of the two runs, on any thread, possibly before this returns.
    void ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onFailure);

    bool ConsentUpdateCompleted() const;
    bool CanRunAnalytics() const;

    void Start() override;
    void Update(float deltaTime) override;

private:
    // Both are null until the component starts.
    std::unique_ptr<IConsentProvider> consentProvider;
    std::unique_ptr<IAdSupport> adImplementation;
};

} // namespace thicket
