#pragma once

#include <nlohmann/json.hpp>

// The running game as JSON: the saved records by field name, enumerations by name, dates as text.
namespace thicket::GameRecords {

// screen, player, game, board, codes and events.
nlohmann::json State();

// Changes the player's record at a pointer such as "/player/Lives", and saves it.
void Set(const nlohmann::json::json_pointer& pointer, const nlohmann::json& value);

} // namespace thicket::GameRecords
