#pragma once

#include "autoplay/GameRun.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

namespace thicket {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameResult, Level, Game, Outcome, StuckReason, Score, MovesUsed, MovesLeft, Frames,
                                   Codes, Exceptions)

// Reads "0-4,9,20-29" as level indexes, ascending and each once. Throws std::invalid_argument for anything else.
std::vector<int> ParseLevelRanges(std::string_view text);

// The games of one level, summed up.
nlohmann::ordered_json LevelReport(int levelIndex, std::vector<GameResult> games);

} // namespace thicket
