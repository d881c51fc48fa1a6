#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace thicket {

// A level that was redesigned gets a new version, and its games are counted apart.
struct LevelStatsKey {
    std::string LevelId;
    int LevelVersion = 1;

    auto operator<=>(const LevelStatsKey&) const = default;
};

// How the games of one level version went. A figure is NaN without a win, and a spread with fewer than two.
struct LevelStats {
    int Games = 0;
    std::vector<double> Moves, Scores; // of the games that were won
    double Wins = 0;

    double MinMoves() const;
    double MaxMoves() const;
    double Avg() const;
    double Std() const;
    double ScoresAvg() const;
    double ScoresStd() const;
    // The whole number of moves that lies k standard deviations below, and above, the mean.
    double M(double k) const;
    double P(double k) const;
};

using LevelStatsMap = std::map<LevelStatsKey, LevelStats>;

// Reads the logs in and below LevelStatistics/<type> under the working directory.
LevelStatsMap ExtractLevelStats(const std::string& type);
// Logs the warnings and errors that it comes across. Throws, naming file and line, at a result that does not parse.
LevelStatsMap ExtractLevelStats(const std::vector<std::filesystem::path>& fileNames);

// A heading and one row for each level version.
std::string LevelStatsTable(const LevelStatsMap& levels);

} // namespace thicket
