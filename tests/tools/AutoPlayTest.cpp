/*
 * Plays whole games with the automatic player in a headless application and checks that they
 * neither stick, throw nor log codes, and that equal seeds repeat. The fixture owns the
 * application and hands the player a step function from At, so each test chooses the length of a
 * frame. The report and worker tests at the end use plain data and need no application.
 */
#include "autoplay/LevelReport.h"
#include "autoplay/Workers.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/level/GameMapModel.h"
#include "common/DebugErrorCode.h"
#include "data/BoosterTypeList.h"
#include "effects/boosters/BoosterTools.h"
#include "screens/level/StartPlayingState.h"
#include "shell/Application.h"
#include "shell/MainModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace thicket {
namespace {

using Outcome = AutoPlayer::Outcome;

// The real game, with levels that crowd every prop, portal and dispenser together.
class AutoPlay : public ::testing::Test {
protected:
    AutoPlay() { application.StepToTitleScreen(); }

    static ApplicationOptions CrowdedLevels()
    {
        ApplicationOptions options = ApplicationOptions::Headless();
        // Goes in front of the roots that Headless has set, which stay in the list behind it.
        options.Engine.AssetRoots.insert(options.Engine.AssetRoots.begin(),
                                         THICKET_SOURCE_DIR "/tests/fixtures/crowded");
        return options;
    }

    // 0 frames a second: jitter.
    BoardHand::StepFrame At(int fps)
    {
        // The returned function refers to the fixture and must not outlive it. With 30 every step
        // lasts 1/30 s; with 0 each frame draws its own length between 1/240 and 1/15 s.
        return [this, fps] {
            application.Step(fps > 0 ? 1.0f / static_cast<float>(fps)
                                     : std::uniform_real_distribution(1.0f / 240, 1.0f / 15)(jitter));
        };
    }

    Application application{CrowdedLevels()};
    // Starts from the default seed, so the uneven frame lengths are the same in every run.
    std::minstd_rand jitter;
};

class AutoPlayAtFrameRate : public AutoPlay, public ::testing::WithParamInterface<int> {};

// A token still held or a pool left short after the teardown shows as an error code.
TEST_P(AutoPlayAtFrameRate, CrowdedBoardsNeverStickAndLeaveNothingBehind)
{
    constexpr int GamesPerLevel = 20;
    int wins = 0;
    for (int level = 0; level < MainModel::Instance().Map->LevelCount(); ++level) {
        for (int game = 0; game < GamesPerLevel; ++game) {
            SCOPED_TRACE(fmt::format("level {} game {}", level, game));
            // The frame rate is also passed as the seed, so the four instances differ in their
            // games as well as in their step length.
            const GameResult result = PlayGame(At(GetParam()), level, game, GetParam());
            EXPECT_NE(result.Outcome, Outcome::Stuck) << result.StuckReason;
            EXPECT_EQ(result.Exceptions, 0);
            EXPECT_THAT(result.Codes, ::testing::IsEmpty());
            wins += result.Outcome == Outcome::Won;
        }
    }
    // Counted over all levels and games together: one win is enough.
    EXPECT_GT(wins, 0) << "no victory sequence was played";
}

// GoogleTest needs unique names of letters, digits and underscores, hence a word for the rate 0.
INSTANTIATE_TEST_SUITE_P(, AutoPlayAtFrameRate, ::testing::Values(30, 60, 144, 0),
                         [](const auto& rate) { return rate.param > 0 ? fmt::format("Fps{}", rate.param) : "Jitter"; });

TEST_F(AutoPlay, EqualSeedsGiveEqualGamesWhateverWasPlayedBetween)
{
    // The results are compared as JSON, so every field written there must agree. The game with
    // seed 8 in between would bring out state carried from one game to the next, and its different
    // score shows that the seed has an effect.
    const nlohmann::json first = PlayGame(At(60), 0, 0, 7);
    const nlohmann::json other = PlayGame(At(60), 0, 0, 8);
    const nlohmann::json again = PlayGame(At(60), 0, 0, 7);
    EXPECT_EQ(first, again);
    EXPECT_NE(first["Score"], other["Score"]);
}

TEST_F(AutoPlay, SettingTheClockBackForASeedGivesNoEndlessBoosters)
{
    PlayGame(At(30), 0, 0, 7);
    for (const BoosterType booster : BoosterTypeList::EndlessAllowed)
        EXPECT_FALSE(BoosterTools::IsEndless(booster)) << ToString(booster);
}

TEST_F(AutoPlay, ABoardThatStaysBusyIsReportedAsStuck)
{
    MainModel::Instance().SetState(std::make_shared<StartPlayingState>(0, false, BoosterType::None));
    // The state is set first because Level() is dereferenced at once. With the grid busy before
    // the player starts, the first wait in Play runs out, and the reason names the state on
    // screen.
    BoardHand::Level()->Grid.Busy();
    AutoPlayer player(At(30), 1);
    EXPECT_EQ(player.Play(), Outcome::Stuck);
    EXPECT_EQ(player.StuckReason(), "the board does not come to rest in PlayingState");
}

TEST(AutoPlayReport, ReadsListsOfLevelRanges)
{
    // Level 2 lies in both ranges but comes out once, and 7 moves from first to last: the result
    // is sorted and free of duplicates.
    EXPECT_THAT(ParseLevelRanges("7,0-2,2-3"), ::testing::ElementsAre(0, 1, 2, 3, 7));
    for (const char* text : {"", "3-", "-3", "5-2", "1,,2", "1,", "one"})
        EXPECT_THROW(ParseLevelRanges(text), std::invalid_argument) << text;
}

TEST(AutoPlayReport, SumsUpALevelInTheOrderOfItsGames)
{
    const auto game = [](int number, Outcome outcome, int score, std::map<int, int> codes) {
        GameResult result;
        result.Game = number;
        result.Outcome = outcome;
        result.Score = score;
        result.MovesLeft = number;
        result.Frames = 10;
        result.Codes = std::move(codes);
        return result;
    };
    // The games arrive as 3, 1, 0, 2 and are reported by number, so the wins 0 and 3 give the
    // scores 500, 900 and the moves 0, 3. Lost and stuck games stay out of these two lists but
    // count for frames (4 * 10) and codes (1 + 2).
    const auto report = LevelReport(4,
                                    {game(3, Outcome::Won, 900, {{920, 1}}), game(1, Outcome::Lost, 100, {{920, 2}}),
                                     game(0, Outcome::Won, 500, {}), game(2, Outcome::Stuck, 0, {})});
    // Comparing text instead of parsed values also fixes the order of the keys.
    EXPECT_EQ(report.dump(),
              R"({"level":4,"games":4,"wins":2,"stuck":1,"codes":{"920":3},"frames":40,"exceptions":0,)"
              R"("scores":[500,900],"moves_left":[0,3]})");
}

TEST(AutoPlayWorkers, DeliverEveryLineAndReportAWorkerThatDies)
{
    std::vector<std::string> lines;
    // _Exit ends a whole process without any clean-up, so this relies on each worker having its
    // own process, and on send having passed the line on before it returns.
    const auto work = [](int worker, const LineSink& send) {
        send(std::to_string(worker));
        if (worker == 2)
            std::_Exit(3);
    };
    const auto receive = [&](const std::string& line) { lines.push_back(line); };
    EXPECT_TRUE(RunWorkers(2, work, receive));
    EXPECT_FALSE(RunWorkers(3, work, receive));
    // Holds the lines of both runs, including the one from the worker that died. Workers run side
    // by side, so their order is left open.
    EXPECT_THAT(lines, ::testing::UnorderedElementsAre("0", "1", "0", "1", "2"));
}

} // namespace
} // namespace thicket
