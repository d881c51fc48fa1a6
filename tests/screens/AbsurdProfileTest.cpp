/*
 * Fills a player profile with extreme counts and dates, saves it, restarts the game and plays on
 * through the map, the avatar picker, the shop and two levels. The rows at the end of the file are
 * the profiles, and Spoil writes one into the live player data. Saving comes before the restart,
 * so that what is played is the profile as it was read back.
 */
#include "data/BoosterTypeList.h"
#include "data/Persistence.h"
#include "screens/MenuFixture.h"

#include <limits>

namespace thicket {
namespace {

using platform::DateTime;

struct Absurdity {
    const char* Name;
    int Count;
    DateTime Date;
    bool HasEntries;
};

// Least lies one further from zero than Most, so negating it does not fit an int either.
constexpr int Most = std::numeric_limits<int>::max(), Least = std::numeric_limits<int>::min();

void Spoil(PlayerData& player, const Absurdity& absurd)
{
    for (int* count :
         {&player.ModelVersionCode, &player.GameIdCycle, &player.LevelUnlocked, &player.GoldBarsCurrent,
          &player.GoldBarsInPig, &player.Lives, &player.MapBoosterLevelNumber, &player.AvatarIndex, &player.LevelVote})
        *count = absurd.Count;
    for (DateTime* date :
         {&player.NextLifeUtc, &player.RemoveLifeOnStartTime, &player.LastDailyBoosterReward, &player.LivesRewardTime})
        *date = absurd.Date;
    player.RemoveLifeOnStart = true;
    player.CurrentGame = player.NewGame("no such level", absurd.Count, -1);
    player.CurrentGame->FieldIndex = absurd.Count;
    // One id that the catalogue has and one that it lacks. The test looks for the second after the
    // restart.
    for (const char* levelId : {"1", "no such level"}) {
        player.LevelStars[levelId] = absurd.Count;
        player.SavedGames[levelId] = player.CurrentGame;
    }

    player.Boosters.Clear();
    player.ActivatedBoosters.Clear();
    player.MapEndlessBoostersTime.Clear();
    // Leaves the three booster maps empty, so that a lookup finds no entry at all.
    if (!absurd.HasEntries)
        return;
    for (const BoosterType booster : BoosterTypeList::All) {
        player.Boosters[booster] = absurd.Count;
        player.ActivatedBoosters[booster] = true;
        player.MapEndlessBoostersTime[booster] = absurd.Date;
    }
}

class AbsurdProfileTest : public MenuFixture, public testing::WithParamInterface<Absurdity> {};

// The monkey fails on a negative count, and the sanitizers on an overflow.
TEST_P(AbsurdProfileTest, CanStillBePlayed)
{
    Spoil(Player(), GetParam());
    Persistence::SaveDatabase();
    Restart();
    ASSERT_TRUE(Player().LevelStars.Contains("no such level")) << "the profile was thrown away";

    OpenMap(Player().LevelUnlocked);
    Drive("wait 1; tap MapMenu.ButtonOpenAvatarSelection; wait 1; back; wait 1");
    Drive("tap MapMenu.ButtonLivesTop; wait 1; back; wait 1");
    // Read after loading, whatever the game has made of the absurd count. A count still at Most
    // could not grow, and the check below would fail.
    const int gold = Player().GoldBarsCurrent;
    Drive("tap MapMenu.ButtonGoldBarsTop; wait 1; service store buy; tap MapMenu.RealMoneyShopContents/1/Buy; wait 2");
    EXPECT_GT(Player().GoldBarsCurrent, gold);

    Levels()[0].SwapLimit = 200;
    Drive("level 0; autoplay; until WinGameState; wait 5; tap GameMenu.ButtonWinContinue; monkey 30");
    Levels()[30].SwapLimit = 1;
    Drive("level 30; autoplay; wait 2; monkey 60");
}

// The names become part of the test names, so they must be unique and hold letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, AbsurdProfileTest,
                         testing::Values(Absurdity{"HugeAndLate", Most, DateTime::MaxValue(), true},
                                         Absurdity{"HugeAndEarly", Most, DateTime::MinValue(), true},
                                         Absurdity{"NegativeAndLate", Least, DateTime::MaxValue(), true},
                                         Absurdity{"NegativeAndEarly", Least, DateTime::MinValue(), true},
                                         Absurdity{"WithoutEntries", -1, DateTime::UnixEpoch(), false}),
                         [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace thicket
