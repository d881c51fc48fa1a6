/*
 * Reads game logs line by line and adds up the finished games in a LevelStatsMap. Each line goes
 * first to ReportTrouble, which only logs, and then to CountGame, which takes the result apart
 * field by field. The parsers throw std::invalid_argument without knowing where they are;
 * ExtractLevelStats catches it and adds the file and the line. One map serves all the files, so
 * games of the same level version add up across logs.
 */
#include "common/DebugExt.h"
#include "level-stats/LevelStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <queue>
#include <sstream>
#include <stdexcept>

namespace thicket {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LogMarker = "[Log]:";
// A warning that contains one of these anywhere is not reported.
constexpr auto HarmlessWarnings = std::to_array<std::string_view>(
    {"JobTempAlloc has allocations", "Default audio device", "9/26/2023 11:37:", "9/26/2023 11:38:"});

// Text of blanks alone gives an empty view: the first search finds nothing, so all is removed, and
// in the last line npos + 1 wraps round to 0.
std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string_view After(std::string_view label, std::string_view text)
{
    if (!text.starts_with(label))
        throw std::invalid_argument(fmt::format("\"{}\" is missing", Trim(label)));
    return Trim(text.substr(label.size()));
}

// Takes the text up to the next semicolon off the front of `fields`, and returns it without its label.
std::string_view TakeField(std::string_view& fields, std::string_view label)
{
    // From "win: True; moves: 12" this takes "win: True" and leaves " moves: 12", whose leading
    // blank is trimmed on the next call. Without a semicolon the field is all that remains.
    const std::string_view field = fields.substr(0, fields.find(';'));
    // The 1 is for the semicolon; the last field may have none, hence the limit.
    fields.remove_prefix(std::min(field.size() + 1, fields.size()));
    return After(label, Trim(field));
}

template <class Integer>
Integer ParseInteger(std::string_view text)
{
    Integer value{};
    // from_chars reports trouble instead of throwing, also for a number too large for the type. It
    // stops at the first character that does not fit, so the test of `end` is what refuses "12a".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
    return value;
}

// Takes either word in any mix of cases. Only `text` is lowered, so the words compared with must
// be in lower case.
bool ParseBoolean(std::string_view text)
{
    const auto is = [&](std::string_view word) {
        return std::ranges::equal(text, word, {}, [](unsigned char letter) { return std::tolower(letter); });
    };
    if (!is("true") && !is("false"))
        throw std::invalid_argument(fmt::format("\"{}\" is neither True nor False", text));
    return is("true");
}

// "12 abc" gives "abc": the number is read only to get past it, and a single word is refused.
std::string ParseLevelId(std::string_view numberAndId)
{
    std::string number, id;
    if (!(std::istringstream{std::string{numberAndId}} >> number >> id))
        throw std::invalid_argument("the level's id is missing");
    return id;
}

// Trouble is logged and the reading goes on; a line may be reported both as a warning and as an
// error.
void ReportTrouble(std::string_view line)
{
    const auto mentions = [&](std::string_view words) { return line.find(words) != std::string_view::npos; };
    if (mentions("[Warning]:") && std::ranges::none_of(HarmlessWarnings, mentions))
        DebugExt::LogError(fmt::format("Found a warning: {}", Trim(line)));
    if (mentions("[Error]:"))
        DebugExt::LogError(fmt::format("Found an error: {}", Trim(line)));
}

void CountGame(std::string_view line, LevelStatsMap& levels)
{
    const std::size_t marker = line.find(LogMarker);
    if (marker == std::string_view::npos)
        return;
    // Skips the marker and the one character after it. The limit covers a line that ends right at
    // the marker.
    const std::string_view message = line.substr(std::min(marker + LogMarker.size() + 1, line.size()));
    // Other messages are passed over, but one that starts like this must parse in full or it ends
    // the reading.
    if (!message.starts_with("Reached"))
        return;

    std::string_view fields = After("Reached a game over state, ", message);
    // The fields are taken off the front one after another, so these calls must keep the order of
    // the log.
    const bool won = ParseBoolean(TakeField(fields, "win: "));
    const int moves = ParseInteger<int>(TakeField(fields, "moves: "));
    const auto score = ParseInteger<std::int64_t>(TakeField(fields, "score: "));
    LevelStatsKey key{ParseLevelId(TakeField(fields, "level: "))};
    // The version is optional; without it the key keeps version 1.
    if (!fields.empty())
        key.LevelVersion = ParseInteger<int>(TakeField(fields, "ver: "));

    // The entry is made only after every field has parsed, so a bad line adds nothing. Every game
    // counts in Games, but only a win adds its moves and score.
    LevelStats& stats = levels[key];
    ++stats.Games;
    if (won) {
        stats.Moves.push_back(moves);
        stats.Scores.push_back(static_cast<double>(score));
        ++stats.Wins;
    }
}

// Lists the files of a folder before those of its subfolders. Sorting fixes the order in which
// files are read, as a directory iterator promises none.
std::vector<fs::path> FilesBreadthFirst(const fs::path& root)
{
    std::vector<fs::path> files;
    for (std::queue<fs::path> folders{{root}}; !folders.empty(); folders.pop()) {
        std::vector<fs::path> entries(fs::directory_iterator{folders.front()}, fs::directory_iterator{});
        std::ranges::sort(entries);
        for (const fs::path& entry : entries) {
            if (fs::is_directory(entry))
                folders.push(entry);
            else
                files.push_back(entry);
        }
    }
    return files;
}

} // namespace

LevelStatsMap ExtractLevelStats(const std::string& type)
{
    // An absolute `type` replaces everything before it in this join.
    return ExtractLevelStats(FilesBreadthFirst(fs::current_path() / "LevelStatistics" / type));
}

LevelStatsMap ExtractLevelStats(const std::vector<fs::path>& fileNames)
{
    LevelStatsMap levels;
    for (const fs::path& fileName : fileNames) {
        std::ifstream file{fileName};
        if (!file)
            throw std::runtime_error(fmt::format("{}: cannot be read", fileName.string()));
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            ReportTrouble(line);
            try {
                CountGame(line, levels);
            } catch (const std::invalid_argument& error) {
                throw std::runtime_error(fmt::format("{}:{}: {}", fileName.string(), number, error.what()));
            }
        }
    }
    return levels;
}

} // namespace thicket
