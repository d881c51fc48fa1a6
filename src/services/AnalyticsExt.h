#pragma once

#include "platform/services/IAnalytics.h"

#include <initializer_list>
#include <string>
#include <string_view>

// The game's analytics events. The service behind them collects only while the player allows it.
namespace thicket::AnalyticsExt {

using Value = platform::IAnalytics::Value;

// `data` holds keys and values in turn: Custom("game_win", {"level", levelId, "stars", 3}).
void Custom(std::string_view eventName, std::initializer_list<Value> data = {});

// Where the analytics service explains what it does with the data.
std::string PrivacyUrl();
void RequestDataDeletion();

} // namespace thicket::AnalyticsExt
