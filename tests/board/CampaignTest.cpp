/*
 * Starts the application headless, steps it to the title screen and examines the levels it has
 * loaded: their checks, their layouts against one another, and one automatic playthrough of each.
 * The cases read the levels through the shared MainModel, while the fixture's own game supplies
 * the frames that move a playthrough on.
 */
#include "autoplay/GameRun.h"
#include "board/level/GameMapModel.h"
#include "common/DebugErrorCode.h"
#include "engine/Log.h"
#include "shell/Application.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace thicket {
namespace {

// The levels that ship.
class Campaign : public ::testing::Test {
protected:
    Campaign() { game.StepToTitleScreen(); }

    Application game{ApplicationOptions::Headless()};
    // Initialised after game, since members follow their order of declaration, so the application
    // exists before its model is looked up.
    const GameMapModel& map = *MainModel::Instance().Map;
};

TEST_F(Campaign, PassesTheCatalogueChecksAndFillsTheMap)
{
    std::vector<std::string> complaints;
    engine::Log::SetSink([&](engine::Log::Level, std::string_view line) { complaints.emplace_back(line); });
    map.CheckLevels();
    // The sink refers to the local list, so it has to be removed before the test returns.
    engine::Log::SetSink({});

    EXPECT_THAT(complaints, ::testing::IsEmpty());
    EXPECT_EQ(map.Levels.size(), MainModel::Instance().Menu->MapMenu.LevelButtonSlots.size());
}

TEST_F(Campaign, NoTwoLevelsShareALayoutAndNeighboursDifferInShape)
{
    const auto layout = [&](int index) -> const GameFieldModel& { return map.Levels[index].Fields[0].Field; };
    for (int index = 1; index < map.LevelCount(); ++index) {
        EXPECT_NE(layout(index).HoleCells, layout(index - 1).HoleCells) << "index " << index;
        for (int earlier = 0; earlier < index; ++earlier)
            EXPECT_FALSE(layout(index) == layout(earlier)) << "indexes " << earlier << " and " << index;
    }
}

TEST_F(Campaign, EveryLevelPlaysToItsEnd)
{
    int wins = 0;
    for (int index = 0; index < map.LevelCount(); ++index) {
        SCOPED_TRACE(fmt::format("index {}", index));
        GameResult result = PlayGame([&] { game.Step(1.0f / 30); }, index, 0, 1);
        EXPECT_NE(result.Outcome, AutoPlayer::Outcome::Stuck) << result.StuckReason;
        EXPECT_EQ(result.Exceptions, 0);
        // A dispensed cross has no combination with other specials: the two go off in turn, with this warning.
        result.Codes.erase(static_cast<int>(DebugErrorCode::UnsupportedPairEffect));
        EXPECT_THAT(result.Codes, ::testing::IsEmpty());

        if (result.Outcome == AutoPlayer::Outcome::Won) {
            ++wins;
            EXPECT_GE(result.Score, map.Levels[index].OneStarScore);
        }
    }
    // Integer division with a strict comparison asks for more than half: 5 levels need 3 wins, and
    // so do 4.
    EXPECT_GT(wins, map.LevelCount() / 2);
}

} // namespace
} // namespace thicket
