#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <tuple>
#include <vector>

namespace thicket {

struct ScoreRow {
    int GameVersionCode = 0;
    int GameId = 0;
    platform::DateTime Date;
    std::int64_t Score = 0;

    // Sorts the newest version first, and within a version the best score.
    static bool RowComparer(const ScoreRow& a, const ScoreRow& b)
    {
        return std::tie(a.GameVersionCode, a.Score) > std::tie(b.GameVersionCode, b.Score);
    }
};

// A score table in the save format. The game never fills one.
struct ScoreData {
    std::vector<ScoreRow> Rows;
};

} // namespace thicket
