/*
 * Plays through the map, a lost level, a won level and the rate prompt by tapping their buttons,
 * then compares the collected analytics events with their expected text. SetUp replaces the levels
 * with plain ones and opens the map, so the tests begin there with known level names and
 * objectives. Most scenarios run as one long chain of driver commands, and the events are read
 * once at its end.
 */
#include "board/GameContext.h"
#include "board/level/GameMapModel.h"
#include "screens/map/MapGameState.h"
#include "screens/menu/BegRateGameState.h"
#include "services/AnalyticsExt.h"
#include "services/ServicesFixture.h"

namespace thicket {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Between them and the shops' tests, these send every event that the game has.
class EventsTest : public ServicesFixture {
protected:
    static constexpr int LevelIndex = 10;

    // Plain levels called L1, L2..., each asking for 500 jewels, of which the first ten are won.
    void SetUp() override
    {
        Start();
        std::vector<GameLevelModel>& levels = Main().Map->Levels;
        // The braces make a copy first: assign must not be given a reference to an element of the
        // vector that it overwrites. The result is 12 levels, at indices 0 to 11.
        levels.assign(LevelIndex + 2, GameLevelModel{levels.front()});
        for (int number = 0; GameLevelModel & level : levels) {
            // Numbers run one ahead of indices, so index 10, which the tests play, is called L11
            // in the events.
            level.LevelNumber = ++number;
            level.LevelId = fmt::format("L{}", number);
            level.TutorialId.clear();
            GameFieldElement& field = level.Fields.front();
            field.Obj1.Count = 500;
            // With the other three objectives cleared, the count of Obj1 alone decides what
            // remains to be won.
            field.Obj2 = field.Obj3 = field.Obj4 = {};
        }
        Player().LevelUnlocked = LevelIndex;
        Player().GoldBarsCurrent = 100;
        OpenMap();
    }

    void RunOutOfMoves()
    {
        Drive("until PlayingState; settle");
        // Taking away the swaps loses the level without a move being played, so the objective
        // still stands at its full 500 when the event is sent.
        Player().CurrentGame->SwapLimit = 0;
        Drive("until LoseGameState; wait 0.5");
    }
};

TEST_F(EventsTest, PairsBecomeParameters)
{
    AnalyticsExt::Custom("odd", {"level"});
    // Entries are read as name and value in turn: a is 1, 7 is true, then a is "later". The second
    // a replaces the first, which leaves two parameters. The single entry above has no partner, so
    // that event is logged as an error and not collected.
    AnalyticsExt::Custom("pairs", {"a", 1, 7, true, "a", "later"});
    EXPECT_THAT(Events(), ElementsAre("pairs {7: true, a: later}"));
    EXPECT_THAT(Log(), HasSubstr("Wrong number of data entries, when reporting an event: odd, 1"));

    AnalyticsExt::RequestDataDeletion();
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(EventsTest, TheMapAndItsDialogs)
{
    Drive("tap MapMenu.ButtonRealMoneyShop; back; until MapGameState");
    Drive("tap MapMenu.ButtonLivesTop; back; until MapGameState");
    Drive("tap MapMenu.ButtonOpenAvatarSelection; wait 0.5; tap MapMenu.GridAvatarSelection/2; until MapGameState");
    Main().SetState(std::make_shared<MapGameState>(LevelIndex, true, 0));
    Drive("wait 0.1; tap MapMenu.ButtonFloatingAds; wait 0.5");
    // An ad closed this way gives no reward: the expected events show error 20 between the watch
    // and the closing.
    Drive("service ads close; tap MapMenu.ButtonGameMapRewardAdsWatch; wait 1; back");
    EXPECT_THAT(Events(),
                ElementsAre("map_shop_clicked", "map_lives_clicked", "avatar_clicked", "avatar_sel {idx: 2}",
                            "fl_ad_clicked", "fl_ad_watch", "error_n {code_n: 20}", "fl_ad_closed"));
}

TEST_F(EventsTest, ALostLevel)
{
    Drive("tap MapMenu.ButtonMapPlay; wait 0.5; tap MapMenu.ButtonBriefingPlayNoAds");
    RunOutOfMoves();
    // Claiming the reward raises the swap limit from 0 to the 2 checked below, and the level goes
    // on. The ad is then spent, so the two later losses report ads_available as false.
    Drive("service ads reward; tap GameMenu.ButtonLoseAds; wait 1; tap GameMenu.ButtonLoseRewardClaim");
    EXPECT_EQ(Player().CurrentGame->SwapLimit, 2);
    RunOutOfMoves();
    Drive("tap GameMenu.ButtonLoseContinue");
    RunOutOfMoves();
    Drive("tap GameMenu.ButtonLoseQuit");

    const auto lose = [](bool ads) {
        // Doubled braces are how fmt writes a literal brace; the single pair is filled with the
        // flag.
        return fmt::format(
            "game_lose {{ads_available: {}, ads_error: false, level: L11, lives_remain: 5, obj_remain: 500}}", ads);
    };
    EXPECT_THAT(Events(),
                ::testing::UnorderedElementsAre("play_basic {ads_allowed: true, ads_error: false, level: L11}",
                                                "game_start {level: L11}", lose(true), "lose_ads {level: L11}",
                                                lose(false), "lose_continue {level: L11}", lose(false),
                                                "lose_quit {level: L11}"));
}

TEST_F(EventsTest, AWonLevel)
{
    // One jewel is enough to win, so autoplay reaches the end soon. How many swaps it has left by
    // then is not fixed, hence the pattern for swap_rem.
    Main().Map->Levels[LevelIndex].Fields.front().Obj1.Count = 1;
    Drive("tap MapMenu.ButtonMapPlay; wait 0.5; service ads reward; tap MapMenu.ButtonBriefingPlayAds; wait 1");
    Drive("tap MainMenu.ButtonDailyBoosterClaim; until PlayingState; autoplay; until WinGameState");
    EXPECT_THAT(
        Events(),
        ElementsAre("play_ads {level: L11}", "game_start {level: L11}",
                    ::testing::MatchesRegex(R"(game_win \{level: L11, skip_final: false, swap_rem: [0-9]+\})")));
}

TEST_F(EventsTest, TheRatePrompt)
{
    for (const std::string button : {"No", "Disable", "Yes"}) {
        Main().SetState(std::make_shared<BegRateGameState>(nullptr, BackToMap()));
        // The suffix completes the button's name, as in ButtonBegRateNo. Disable is the one whose
        // event is named differently, rate_never.
        Drive("wait 0.5; tap MainMenu.ButtonBegRate" + button);
    }
    EXPECT_THAT(Events(),
                ElementsAre("rate_show {level_n: 10}", "rate_no {level_n: 10}", "rate_show {level_n: 10}",
                            "rate_never {level_n: 10}", "rate_show {level_n: 10}", "rate_yes {level_n: 10}"));
}

} // namespace
} // namespace thicket
