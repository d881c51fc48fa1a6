/*
 * Handles the two ends of a run: the text that selects levels, and the JSON that sums up the games
 * of one level. ParseLevelRanges rejects the whole text at the first bad part, and LevelReport
 * works on its own copy of the results.
 */
#include "autoplay/LevelReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>
#include <set>
#include <stdexcept>

namespace thicket {

std::vector<int> ParseLevelRanges(std::string_view text)
{
    // At most five digits are accepted, so std::stoi below cannot overflow.
    static const std::regex RangePattern(R"((\d{1,5})(?:-(\d{1,5}))?)");
    std::set<int> levels;
    // The <= lets an empty last part be seen and rejected: in "4," the second pass starts at 2,
    // the text's size, and finds "". For "0-4,9" the starts are 0, 4 and then 6, which ends the
    // loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::string range(text.substr(start, text.find(',', start) - start));
        start += range.size() + 1;
        std::smatch ends;
        if (!std::regex_match(range, ends, RangePattern))
            throw std::invalid_argument(fmt::format("\"{}\" is not a level index or a range such as 0-9", range));
        const int first = std::stoi(ends[1]);
        const int last = ends[2].matched ? std::stoi(ends[2]) : first;
        if (last < first)
            throw std::invalid_argument(fmt::format("the range {} runs backwards", range));
        for (int level = first; level <= last; ++level)
            levels.insert(level);
    }
    return {levels.begin(), levels.end()};
}

nlohmann::ordered_json LevelReport(int levelIndex, std::vector<GameResult> games)
{
    // Sorting by game number makes the report independent of the order in which results arrive.
    std::ranges::sort(games, {}, &GameResult::Game);
    std::map<std::string, int> codes;
    std::vector<std::int64_t> scores;
    std::vector<int> movesLeft;
    std::int64_t frames = 0;
    int exceptions = 0;
    for (const GameResult& game : games) {
        frames += game.Frames;
        exceptions += game.Exceptions;
        // String keys make this a JSON object; a map with integer keys would be written as an
        // array of pairs.
        for (const auto& [code, count] : game.Codes)
            codes[std::to_string(code)] += count;
        if (game.Outcome == AutoPlayer::Outcome::Won) {
            // Scores and moves left are filled together, so the same index in both lists means the
            // same won game.
            scores.push_back(game.Score);
            movesLeft.push_back(game.MovesLeft);
        }
    }
    return {
        {"level", levelIndex},
        {"games", games.size()},
        {"wins", scores.size()},
        {"stuck", std::ranges::count(games, AutoPlayer::Outcome::Stuck, &GameResult::Outcome)},
        {"codes", codes},
        {"frames", frames},
        {"exceptions", exceptions},
        {"scores", scores},
        {"moves_left", movesLeft},
    };
}

} // namespace thicket
