#pragma once

#include <functional>

namespace thicket {

// A source of rewarded videos.
class IAdSupport {
public:
    using Callback = std::function<void()>;

    virtual ~IAdSupport() = default;

    virtual bool AdSupportInitialized() const = 0;
    virtual void Start() = 0;
    virtual bool IsRewardVideoLoading() const = 0;
    // `count` is how many videos the caller wants to offer in a row.
    virtual bool IsRewardVideoAvailable(int count) const = 0;
    virtual void TryLoadRewardVideo() = 0;
    virtual void ShowRewardVideo(Callback onSuccess, Callback onFailure) = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void Cleanup() = 0;
};

// Grants every video at once. The game does not create it.
class AdSupportStub final : public IAdSupport {
public:
    bool AdSupportInitialized() const override { return isInitialized; }
    void Start() override { isInitialized = true; }
    bool IsRewardVideoLoading() const override { return false; }
    bool IsRewardVideoAvailable(int) const override { return rewardVideoLoaded; }
    void TryLoadRewardVideo() override { rewardVideoLoaded = true; }
    void ShowRewardVideo(Callback onSuccess, Callback) override
    {
        rewardVideoLoaded = false;
        onSuccess();
    }
    void Update(float) override {}
    void Cleanup() override {}

private:
    bool isInitialized = false;
    bool rewardVideoLoaded = false;
};

// Offers no video. The game does not create it.
class AdSupportTessaro final : public IAdSupport {
public:
    bool AdSupportInitialized() const override { return false; }
    void Start() override {}
    bool IsRewardVideoLoading() const override { return false; }
    bool IsRewardVideoAvailable(int) const override { return false; }
    void TryLoadRewardVideo() override {}
    void ShowRewardVideo(Callback, Callback) override {}
    void Update(float) override {}
    void Cleanup() override {}
};

} // namespace thicket
