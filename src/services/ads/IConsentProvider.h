#pragma once

namespace thicket {

// Finds out, once in a run, whether the player allows ads and analytics. Both answers are no until it is Updated.
class IConsentProvider {
public:
    virtual ~IConsentProvider() = default;

    virtual void Start() = 0;
    virtual void Update(float deltaTime) = 0;
    virtual bool Updated() const = 0;
    virtual bool CanShowAds() const = 0;
    virtual bool CanRunAnalytics() const = 0;
};

// Asks nothing and allows nothing. The game does not create it.
class ConsentProviderStub final : public IConsentProvider {
public:
    void Start() override {}
    void Update(float) override {}
    bool Updated() const override { return true; }
    bool CanShowAds() const override { return false; }
    bool CanRunAnalytics() const override { return false; }
};

} // namespace thicket
