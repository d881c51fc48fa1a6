#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct FormError {
    int Code = 0;
    std::string Message;
};

// Asks the player what their data may be used for. Completions arrive on any thread.
class IConsent {
public:
    using Completion = std::function<void(const std::optional<FormError>& error)>;

    // The shared preference that holds the answer: a "0" or "1" for each purpose.
    static constexpr std::string_view PublisherConsentKey = "IABTCF_PublisherConsent";

    virtual ~IConsent() = default;

    virtual void UpdateInformation(Completion completion) = 0;
    virtual void LoadAndShowFormIfRequired(Completion dismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool ArePrivacyOptionsRequired() const = 0;
};

} // namespace platform
