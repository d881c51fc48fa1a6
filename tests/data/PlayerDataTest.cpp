/*
 * Checks rules of the player's data: the timer that gives lives back, what a loaded profile keeps
 * although a new one would be given more, and how a running game stores its board. Times are
 * passed in, so the lives test neither waits nor depends on the clock.
 */
#include "data/BoosterTypeList.h"
#include "data/IGridModel.h"
#include "data/Persistence.h"

#include <gtest/gtest.h>

namespace thicket {
namespace {

const platform::DateTime Noon = platform::DateTime::FromCalendar(2026, 1, 1, 12);

TEST(PlayerData, TheLivesTimerStartsWithTheFirstLifeTakenAndRunsOnByItself)
{
    PlayerData player(true);
    EXPECT_EQ(player.UpdateLives(5, 900, Noon), 5);
    EXPECT_EQ(player.NextLifeUtc, platform::DateTime::FromCalendar(1981, 5, 11, 5));

    // The lives go at seconds 0 to 4, but the timer runs from the first, so the next one is due at
    // 900 and a sixth start at 899 is refused with its flag left set.
    for (int taken = 0; taken < 5; ++taken) {
        player.RemoveLifeOnStart = true;
        EXPECT_TRUE(player.ConsumeLife(5, 900, Noon.AddSeconds(taken)));
        EXPECT_FALSE(player.RemoveLifeOnStart);
    }
    player.RemoveLifeOnStart = true;
    EXPECT_FALSE(player.ConsumeLife(5, 900, Noon.AddSeconds(899)));
    EXPECT_TRUE(player.RemoveLifeOnStart);

    EXPECT_EQ(player.UpdateLives(5, 900, Noon.AddSeconds(900)), 1);
    // Lives come at 900, 1800 and 2700, which makes 3, and the next is due at 3600. Much later the
    // fifth, at 4500, has filled the count, and the timer has stopped at 5400.
    EXPECT_EQ(player.UpdateLives(5, 900, Noon.AddSeconds(2800)), 3);
    EXPECT_EQ(player.NextLifeUtc, Noon.AddSeconds(3600));
    EXPECT_EQ(player.UpdateLives(5, 900, Noon.AddSeconds(99'999)), 5);
    EXPECT_EQ(player.NextLifeUtc, Noon.AddSeconds(5400));
}

TEST(PlayerData, OnlyANewPlayerIsGivenEveryBooster)
{
    Database fresh;
    fresh.UpdateAfterDeserialization();
    EXPECT_EQ(fresh.Player->Boosters.Count(), std::ssize(BoosterTypeList::All));
    EXPECT_EQ(fresh.AllowAnalytics, OptionalBool::True);

    fresh.Player->Boosters.Remove(BoosterType::Comet);
    fresh.AllowAnalytics = OptionalBool::False;
    const auto loaded = Persistence::Clone(std::make_shared<Database>(fresh));
    loaded->UpdateAfterDeserialization();
    EXPECT_FALSE(loaded->Player->Boosters.Contains(BoosterType::Comet));
    EXPECT_EQ(loaded->AllowAnalytics, OptionalBool::False);
}

TEST(PlayerData, TheCurrentGameKeepsTheBoardRowByRow)
{
    struct : IGridModel {
        int Width() const override { return 3; }
        int Height() const override { return 2; }
        // Cell (2, 1) gets 12, so the expected order 0, 1, 2, 10, 11, 12 shows that x runs
        // fastest. The null board passed last must leave the stored cells as they were.
        SerializedCell GetCell(int x, int y) const override { return {.GroupId = 10 * y + x}; }
    } const board;

    PlayerData player(true);
    player.UpdateCurrentGame(&board); // between games
    player.CurrentGame = player.NewGame("L", 20, 0);
    player.UpdateCurrentGame(&board);
    player.UpdateCurrentGame(nullptr);

    std::vector<int> groups;
    for (const SerializedCell& cell : player.CurrentGame->Cells)
        groups.push_back(cell.GroupId);
    EXPECT_EQ(groups, (std::vector{0, 1, 2, 10, 11, 12}));
    EXPECT_EQ(player.NewGame("M", 20, 0)->GameId, 2);
}

} // namespace
} // namespace thicket
