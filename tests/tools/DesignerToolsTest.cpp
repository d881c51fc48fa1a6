/*
 * Tests the level statistics and the screenshot tool on real files in a scratch folder. The
 * fixture makes that folder the working directory, since the tools and WriteLog use relative
 * paths, and goes back afterwards. The statistics tests write small logs, have ExtractLevelStats
 * read them, and compare the counts, the printed table and the lines reported to the log sink.
 */
#include "engine/Log.h"
#include "engine/Screen.h"
#include "level-stats/LevelStats.h"
#include "screenshots/Screenshots.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

#include <unistd.h>

namespace thicket {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Both tools work below the working directory.
class DesignerToolsTest : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(folder);
        fs::current_path(folder);
    }

    void TearDown() override
    {
        // A test's sink may refer to a local variable that is gone by now, so it is replaced
        // first.
        engine::Log::SetSink({});
        // Leaves the folder before it is deleted, so that the process does not stand in a
        // directory that no longer exists.
        fs::current_path(home);
        fs::remove_all(folder);
    }

    static void WriteLog(const fs::path& name, std::string_view text)
    {
        const fs::path path = "LevelStatistics" / name;
        fs::create_directories(path.parent_path());
        // The stream is a temporary: the file is closed at the end of the statement and complete
        // when a tool reads it.
        std::ofstream{path} << text;
    }

    const fs::path home = fs::current_path();
    // The process id keeps test programs that run at the same time apart.
    const fs::path folder = fs::temp_directory_path() / ("thicket-tools-" + std::to_string(getpid()));
};

TEST_F(DesignerToolsTest, GamesAreCountedByLevelAndVersion)
{
    // Lies a folder deeper than the next log, has a score beyond 32 bits and names no version,
    // which counts as version 1.
    WriteLog("bot/a/deep.log",
             "[Log]: Reached a game over state, win: True; moves: 20; score: 5000000000; level: 5 L5");
    WriteLog("bot/b.log",
             "x [Log]: Reached a game over state, win: False; moves: 12; score: 3400; level: 5 L5\r\n"
             "x [Log]: Reached a game over state, win: True; moves: 10; score: 1000; level: 5 L5; ver: 1\n"
             "x [Log]: Reached a game over state, win: true; moves: 7; score: 900; level: 5 L5; ver: 2\n"
             "Reached a line without the marker\n"
             "[Log]:\n"
             " [Warning]: low on acorns \n"
             "[Warning]: Default audio device changed\n"
             "[Error]: no acorns\n");
    WriteLog("people/c.log", "[Log]: Reached a game over state, win: True; moves: 1; score: 1; level: 6 L6");
    std::vector<std::string> reported;
    engine::Log::SetSink([&](engine::Log::Level, std::string_view text) { reported.emplace_back(text); });

    // The log under "people" is outside this folder, so level 6 must not appear: two entries
    // remain, L5 in versions 1 and 2.
    const LevelStatsMap levels = ExtractLevelStats("bot");

    ASSERT_EQ(levels.size(), 2u);
    const LevelStats& first = levels.at({"L5", 1});
    EXPECT_EQ(first.Games, 3);
    EXPECT_EQ(first.Wins, 2);
    // Only won games give scores, in rising order; the 3400 of the lost game is missing.
    EXPECT_THAT(first.Scores, ElementsAre(1000, 5e9));
    EXPECT_THAT(reported,
                ElementsAre(HasSubstr("Found a warning: [Warning]: low on acorns"),
                            HasSubstr("Found an error: [Error]: no acorns")));
    // The moves come from the wins alone, 10 and 20: mean 15, sample deviation 7.07, and so a
    // spread from 7.93 to 22.07, shown as 8 and 22. A single win has no deviation, hence the
    // dashes in the next row.
    EXPECT_THAT(LevelStatsTable(levels), testing::ContainsRegex("L5 +1 +3 +2 +67 +10 +20 +15.0 +7.1 +8 +22 "));
    EXPECT_THAT(LevelStatsTable(levels), testing::ContainsRegex("L5 +2 +1 +1 +100 +7 +7 +7.0 +- +- +- +900 +-\n"));
}

TEST_F(DesignerToolsTest, SpreadsRoundHalvesAwayFromZero)
{
    const LevelStats stats{.Games = 3, .Moves = {1, 2, 3}, .Scores = {}, .Wins = 3};
    // Mean 2 and deviation 1 give 2 + 0.5 = 2.5, rounded to 3, and 2 - 2.5 = -0.5, rounded to -1.
    EXPECT_EQ(stats.P(0.5), 3);
    EXPECT_EQ(stats.M(2.5), -1);
    EXPECT_TRUE(std::isnan(LevelStats{}.MinMoves()));
}

TEST_F(DesignerToolsTest, AResultThatDoesNotParseStopsTheReading)
{
    for (const std::string result :
         {"the end", "a game over state, win: Maybe; moves: 1; score: 1; level: 1 L1",
          "a game over state, win: True; moves: 1x; score: 1; level: 1 L1",
          "a game over state, win: True; moves: 1; score: 1; level: 1", "a game over state, win: True; moves: 1"}) {
        // Each round overwrites the same file. The good first line makes the expected line number
        // 2.
        WriteLog("bad.log", "[Log]: fine\n[Log]: Reached " + result);
        EXPECT_THAT([] { ExtractLevelStats(""); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("bad.log:2: ")))
            << result;
    }
}

TEST_F(DesignerToolsTest, ScreenshotsAreTenDifferentPicturesOfTheGivenSize)
{
    TakeScreenshots(180, 320);

    std::set<std::vector<std::uint8_t>> pictures;
    for (const std::string name :
         {"01-l72", "02-l64", "03-l83", "04-l-1", "05-l62", "06-l94", "07-l131", "08-l129", "09-l203", "10-l170"}) {
        const auto picture = engine::Bitmap::LoadPng("ScreenShots/180x320/Screen-" + name + ".png");
        EXPECT_EQ(std::pair(picture.Width, picture.Height), std::pair(180, 320)) << name;
        pictures.insert(picture.Pixels);
    }
    // Equal pictures would fall together in the set and make it smaller.
    EXPECT_EQ(pictures.size(), 10u);
}

} // namespace
} // namespace thicket
