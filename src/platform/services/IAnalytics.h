#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Takes the game's events, and drops them unless data collection is on. Main thread only.
class IAnalytics {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;
    using Parameters = std::map<std::string, Value, std::less<>>;

    virtual ~IAnalytics() = default;

    virtual void StartDataCollection() = 0;
    virtual void StopDataCollection() = 0;
    virtual void CustomEvent(std::string_view name, Parameters parameters) = 0;
    virtual void RequestDataDeletion() = 0;
    // A web address, or a page among the assets.
    virtual std::string PrivacyUrl() const = 0;
};

} // namespace platform
