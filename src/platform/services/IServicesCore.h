#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// What has to be running before the other services are.
class IServicesCore {
public:
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    virtual ~IServicesCore() = default;

    // Completes on any thread.
    virtual void Initialize(const std::string& environmentName, Completion completion) = 0;
    // Once this has returned, no service calls back again.
    virtual void Shutdown() = 0;
};

} // namespace platform
