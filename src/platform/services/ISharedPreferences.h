#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Small values that the services share with the game.
class ISharedPreferences {
public:
    virtual ~ISharedPreferences() = default;

    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
};

} // namespace platform
