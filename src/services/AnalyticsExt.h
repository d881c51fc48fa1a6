#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// The game's analytics events. The service behind them collects only while the player allows it.
namespace thicket::AnalyticsExt {

using Value = std::variant<bool, std::int64_t, double, std::string>;

// `data` holds keys and values in turn: Custom("game_win", {"level", levelId, "stars", 3}).
void Custom(std::string_view eventName, std::initializer_list<Value> data = {});

} // namespace thicket::AnalyticsExt
