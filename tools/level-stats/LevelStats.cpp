/*
 * Works out the figures of each level version from its won games and lays them out as a text
 * table. Mean and SampleDeviation return NaN when they have too few values, the sums built on them
 * carry it along, and Figure finally shows it as "-".
 */
#include "level-stats/LevelStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace thicket {
namespace {

constexpr double Unknown = std::numeric_limits<double>::quiet_NaN();

double Mean(const std::vector<double>& values)
{
    if (values.empty())
        return Unknown;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Divides by one less than the count: 10, 12 and 14 have the mean 12 and squares of 8 in all, so
// the result is the root of 8 / 2, which is 2.
double SampleDeviation(const std::vector<double>& values)
{
    if (values.size() < 2)
        return Unknown;
    const double mean = Mean(values);
    double squares = 0;
    for (const double value : values)
        squares += (value - mean) * (value - mean);
    return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

std::string Figure(double value, int decimals = 0)
{
    return std::isnan(value) ? "-" : fmt::format("{:.{}f}", value, decimals);
}

} // namespace

double LevelStats::MinMoves() const
{
    return Moves.empty() ? Unknown : std::ranges::min(Moves);
}

double LevelStats::MaxMoves() const
{
    return Moves.empty() ? Unknown : std::ranges::max(Moves);
}

double LevelStats::Avg() const
{
    return Mean(Moves);
}

double LevelStats::Std() const
{
    return SampleDeviation(Moves);
}

double LevelStats::ScoresAvg() const
{
    return Mean(Scores);
}

double LevelStats::ScoresStd() const
{
    return SampleDeviation(Scores);
}

double LevelStats::M(double k) const
{
    return P(-k);
}

// For wins in 10, 12 and 14 moves P(1) is 14 and M(1) is 10. A single win has a mean but no
// deviation, so both are NaN.
double LevelStats::P(double k) const
{
    return std::round(Avg() + k * Std());
}

std::string LevelStatsTable(const LevelStatsMap& levels)
{
    constexpr auto Row = "{:<12} {:>3} {:>6} {:>6} {:>5} {:>4} {:>4} {:>6} {:>5} {:>5} {:>5} {:>8} {:>7}\n";
    std::string table = fmt::format(Row, "level", "ver", "games", "wins", "won%", "min", "max", "moves", "sd", "-1sd",
                                    "+1sd", "score", "sd");
    // The map orders the ids as text, so "10" comes before "2", and then by version.
    for (const auto& [key, stats] : levels) {
        table += fmt::format(Row, key.LevelId, key.LevelVersion, stats.Games, stats.Wins,
                             Figure(100 * stats.Wins / stats.Games), Figure(stats.MinMoves()), Figure(stats.MaxMoves()),
                             Figure(stats.Avg(), 1), Figure(stats.Std(), 1), Figure(stats.M(1)), Figure(stats.P(1)),
                             Figure(stats.ScoresAvg()), Figure(stats.ScoresStd()));
    }
    return table;
}

} // namespace thicket
