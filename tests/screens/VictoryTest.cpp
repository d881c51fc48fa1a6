/*
 * Takes won levels through the pre-win effects, the win screen and its pop-ups back to the map,
 * and checks the score, the screens and the rewards on the way. A win comes either from a real
 * swap or from setting WinGameState directly with a chosen score; both need a started level.
 * Checks on what survives a closed game read the profile from disk, the others read the one in
 * memory. The daily booster has its own fixture, which calls the reward check without playing a
 * level and moves the platform clock by hand.
 */
#include "screens/LevelScreenFixture.h"

#include "board/level/GameLevelModel.h"
#include "effects/boosters/BoosterTools.h"
#include "engine/Assets.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/services/local/LocalServices.h"
#include "screens/map/MapPrepareGameState.h"
#include "screens/victory/PreWinCreateEffectsGameState.h"
#include "screens/victory/RewardDailyBoosterGameState.h"
#include "screens/victory/WinGameState.h"

#include <set>

namespace thicket {
namespace {

using platform::DateTime;
using platform::TimeSpan;

// One match of three reds meets the goal, so a single swap wins with 12 of the 13 moves left. By
// the table in MovesLeftAreWorthLessAndLess those 12 are worth 9 specials.
constexpr auto ThreeRed = "Moves: 13\nObjectives: [{Collect: Red, Count: 3}]\n";

class Victory : public LevelScreenFixture {
protected:
    // The level's goals must be within reach of the one swap from MatchFrom to MatchTo; otherwise
    // PreWinGameState is not reached.
    void MakeWinningMove(const TestLevel& level)
    {
        Start(level);
        Drag(MatchFrom, MatchTo);
        Until("PreWinGameState");
    }

    int SpecialsOnBoard() const
    {
        // A cell may hold no item, so the pointer is tested before its effect is read.
        return static_cast<int>(std::ranges::count_if(
            Grid().Items, [](const ItemController* item) { return item && item->Effect() != EffectType::None; }));
    }

    // Jumps over the swap and the pre-win states. The score has to be in place first, since the
    // stars are worked out from it.
    void ShowWinScreen(std::int64_t score)
    {
        Game().Score = score;
        MainModel::Instance().SetState(std::make_shared<WinGameState>(Context().shared_from_this(), false));
    }

    // Leaves the win screen, and names every screen on the way to the map.
    std::vector<std::string> PopUps()
    {
        std::vector<std::string> screens;
        Back();
        // The name is noted before Back closes the screen. The limit of 10 ends the loop when a
        // screen will not close, and the list is empty when the win leads straight to the map.
        for (Step(); !Screen().starts_with("Map") && screens.size() < 10; Back())
            screens.push_back(Moment());
        return screens;
    }

    // Plays a won level on to a screen of its victory, or to a reward pop-up by the headline it shows.
    void PlayTheWinTo(const std::string& moment)
    {
        if (moment.starts_with("PreWin") || moment == "WinGameState") {
            Until(moment);
            return;
        }
        Until("WinGameState");
        Back();
        // QuitState passes by itself and gets a frame; the other screens wait for Back.
        for (int screens = 0; Moment() != moment && screens < 10; ++screens)
            Screen() == "QuitState" ? Step() : Back();
        ASSERT_EQ(Moment(), moment);
    }

    static std::string Moment()
    {
        // The level's own gift and the daily booster share one state, so its name cannot tell them
        // apart, but the headline can.
        return Screen() == "RewardDailyBoosterGameState" ? Menus().MainMenu.TextDailyBoosterDescription->Value()
                                                         : Screen();
    }

    // The profile as the next start finds it.
    static Database Saved()
    {
        // Read from the file, not from the live database, so a reward that was given but not saved
        // is missing here.
        return GameModelSerializer::Deserialize<Database>(
            engine::ReadFile(platform::Device::DataFolder() / "player.data"));
    }
};

TEST(VictoryEffects, MovesLeftAreWorthLessAndLess)
{
    // The first three moves add a special each, while the 32 moves from 12 to 44 add only 10
    // together. A win on the last move still gets 3.
    for (const auto& [moves, effects] :
         {std::pair{0, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 6}, {6, 7}, {9, 8}, {12, 9}, {44, 19}, {50, 20}})
        EXPECT_EQ(PreWinCreateEffectsGameState::EffectsForMoves(moves), effects) << moves << " moves";
}

TEST_F(Victory, MovesLeftBecomeSpecialsThatAllGoOff)
{
    MakeWinningMove(Level(ThreeRed));
    Back();
    Wait(3.1f);
    EXPECT_EQ(Screen(), "PreWinGameState") << "the fireworks cannot be skipped";

    Until("PreWinCreateEffectsGameState");
    // The board may already hold specials when this state begins, so the 9 new ones are checked as
    // a difference.
    const int before = SpecialsOnBoard();
    Until("PreWinExplodeEffectsGameState");
    EXPECT_EQ(SpecialsOnBoard(), before + 9);
    EXPECT_EQ(Menu().TextMoves->Value(), "0");

    const std::int64_t score = Game().Score;
    Until("PreWinDelayGameState");
    EXPECT_EQ(SpecialsOnBoard(), 0);
    EXPECT_GT(Game().Score, score);
    EXPECT_TRUE(MainModel::Instance().PlayField->IsActiveSelf());
}

TEST_F(Victory, SkippingPlaysTheRestUnseenInAFewFrames)
{
    MakeWinningMove(Level(ThreeRed));
    Until("PreWinCreateEffectsGameState");
    // Ten frames in, the effects are under way but not done. The score is noted just before the
    // skip, so a rise afterwards shows that the skipped part still counts.
    Step(10);
    const std::int64_t score = Game().Score;
    Press(Menu().ButtonSkipFinalEffects);
    EXPECT_FALSE(MainModel::Instance().PlayField->IsActiveSelf());

    Step(25);
    EXPECT_EQ(Screen(), "PreWinDelayGameState");
    EXPECT_EQ(SpecialsOnBoard(), 0);
    EXPECT_GT(Game().Score, score);
}

// What a won level leaves in the profile that the next start reads. The daily booster is drawn at random, so only the
// count of all boosters shows it, beside its date.
std::string WhatTheWinLeft(const PlayerData& player, const std::string& id)
{
    int boosters = 0;
    for (const auto& [type, count] : player.Boosters)
        boosters += count;
    return fmt::format("unlocked {}, stars {}, pig {}, gold bars {}, boosters {}, reward collected {}, "
                       "daily booster on {}, saved games {}, game {}, life owed {}, lives {}",
                       player.LevelUnlocked, player.LevelStars.GetOrDefault(id), player.GoldBarsInPig,
                       player.GoldBarsCurrent, boosters, player.LevelRewardCollected.GetOrDefault(id),
                       player.LastDailyBoosterReward.ToString(), player.SavedGames.Count(),
                       player.CurrentGame != nullptr, player.RemoveLifeOnStart, player.Lives);
}

// A game that ends at any moment of a victory, the window closed, leaves the profile as the whole win does, played to
// its end and continued through its pop-ups: the moves left score, and every reward is given and saved, once.
TEST_F(Victory, AGameClosedAtAnyMomentOfTheWinKeepsAllThatTheWinGives)
{
    // The tenth level, beaten for the first time: a reward of its own, the fifth level's gold bars and a daily
    // booster. The second star takes the score of the moves left; nothing takes the third.
    const TestLevel level = Level("Number: 10\nMoves: 30\nObjectives: [{Collect: Red, Count: 3}]\n"
                                  "Stars: [1, 10000, 9900000]\nGoldBarsPerStar: 2\n"
                                  "Reward: {Booster: Hammer, Amount: 3}",
                                  9);
    // With nine levels unlocked, the level at index 9 is the newest one, and yesterday's date
    // makes a daily booster due today.
    Player().LevelUnlocked = 9;
    Player().GoldBarsInPig = 10;
    Player().LastDailyBoosterReward = platform::Clock::Today() - TimeSpan::FromDays(1);
    // A full copy, put back before each pass below, so that every win starts from the same
    // profile.
    const PlayerData before = Player();
    // As the player allowed it; the services go with this test's game.
    platform::LocalServices::Current().Analytics.StartDataCollection();
    const auto winsSent = [] {
        return std::ranges::count(platform::LocalServices::Current().Analytics.Events(), "game_win",
                                  &platform::LocalAnalytics::Event::Name);
    };

    MakeWinningMove(level);
    const std::string id = Context().LevelId;
    EXPECT_EQ(Game().SwapLimit, 29);
    EXPECT_LT(Game().Score, 10000) << "the swap alone is worth the second star";
    const auto wins = winsSent();
    Until("WinGameState");
    PopUps();
    const std::string whole = WhatTheWinLeft(*Saved().Player, id);
    ASSERT_EQ(winsSent(), wins + 1);
    // Two new stars at 2 bars each take the pig from 10 to 14. Three Hammers and one daily booster
    // make 4 boosters, and the 3 gold bars are the fifth level's reward.
    EXPECT_EQ(whole,
              fmt::format("unlocked 10, stars 2, pig 14, gold bars 3, boosters 4, reward collected true, "
                          "daily booster on {}, saved games 0, game false, life owed false, lives 5",
                          platform::Clock::Today().ToString()));

    for (const std::string moment :
         {"PreWinGameState", "PreWinWaitAllGameState", "PreWinCreateEffectsGameState", "PreWinExplodeEffectsGameState",
          "PreWinDelayGameState", "WinGameState", "QuitState", "A gift for beating this level!", "RewardWin5GameState",
          "Your free booster for today!"}) {
        SCOPED_TRACE(moment);
        Player() = before;
        MakeWinningMove(level);
        PlayTheWinTo(moment);
        const auto sent = winsSent();

        MainModel::Instance().OnApplicationQuit();
        EXPECT_EQ(WhatTheWinLeft(*Saved().Player, id), whole);
        // The win event goes out by the time the win screen is up. A game closed in a pre-win
        // state has not sent it yet, so closing sends it; later closings must not send another.
        EXPECT_EQ(winsSent(), sent + (moment.starts_with("PreWin") ? 1 : 0));

        MainModel::Instance().OnApplicationQuit();
        EXPECT_EQ(WhatTheWinLeft(*Saved().Player, id), whole) << "a second close gives again";
    }
}

// Before the goals are met, a closed game keeps its life at stake.
TEST_F(Victory, AGameClosedBeforeTheWinOwesALife)
{
    Start(Level(ThreeRed));
    MainModel::Instance().OnApplicationQuit();
    // The flag and the saved game go to disk together; a finished win leaves neither, as the test
    // above shows.
    EXPECT_TRUE(Saved().Player->RemoveLifeOnStart);
    EXPECT_EQ(Saved().Player->SavedGames.Count(), 1);
}

TEST_F(Victory, EndsOnABoardWithTooFewItemsForItsSpecials)
{
    // Six items face 49 moves left, and 44 moves are already worth 19 specials. Reaching the win
    // screen shows that the effects do not wait for items that are not there.
    MakeWinningMove(
        {.Items = "RRG / GBR", .Yaml = "Moves: 50\nObjectives: [{Collect: Red, Count: 3}]", .PlayScreen = true});
    Until("WinGameState");
}

TEST_F(Victory, OnlyNewStarsFillThePiggyBank)
{
    struct Case {
        std::int64_t Score;
        int OldStars, Pig, Stars, PigAfter;
        const char* Label;
    };
    // A score of 3000 after one star brings two new stars, so 10 bars become 14. A score of 2000
    // after three stars adds nothing and keeps the three. From 74, six more bars would make 80,
    // but the pig stops at 75 and its label says Full.
    for (const Case& c : {Case{999, 0, 10, 0, 10, "10"},
                          {1000, 0, 10, 1, 12, "12"},
                          {3000, 1, 10, 3, 14, "14"},
                          {2000, 3, 10, 3, 10, "10"},
                          {3000, 0, 74, 3, 75, "Full"}}) {
        SCOPED_TRACE(fmt::format("score {} after {} stars", c.Score, c.OldStars));
        Start(Level("Stars: [1000, 2000, 3000]\nGoldBarsPerStar: 2"));
        const std::string id = Context().LevelId;
        // Set after Start, because the level's id comes from the running context.
        Player().LevelStars[id] = c.OldStars;
        Player().GoldBarsInPig = c.Pig;

        ShowWinScreen(c.Score);
        EXPECT_EQ(Player().LevelStars[id], c.Stars);
        EXPECT_EQ(Player().GoldBarsInPig, c.PigAfter);
        EXPECT_EQ(Menu().PigCoinAmount->Value(), std::to_string(c.Pig)) << "until the bars land";
        Wait(5);
        EXPECT_EQ(Menu().PigCoinAmount->Value(), c.Label);
        // The stars on the screen follow this game's score, not the best result kept in the
        // profile: 2000 after three stars shows two.
        for (int star = 0; star < 3; ++star)
            EXPECT_EQ(Menu().Stars[star]->IsActiveSelf(), c.Score >= 1000 * (star + 1));
        PopUps();
    }
}

TEST_F(Victory, LeavingInMidDropDoesNotLeaveAStarSwollen)
{
    Start(Level("Stars: [1000, 2000, 3000]"));
    ShowWinScreen(3000);
    Wait(0.35f);
    // Asserted, because the test proves nothing unless the star is still swollen when the screen
    // is left.
    ASSERT_GT(Menu().Stars[0]->LocalScale().x, 2);
    Back();
    Step(2);
    EXPECT_EQ(Menu().Stars[0]->LocalScale().x, 1);
}

TEST_F(Victory, RewardsComeInOrderAndOnlyOnce)
{
    const TestLevel level = Level("Number: 200\nReward: {Booster: Lives, Amount: 30}", 199);
    Start(level);
    const int gold = Player().GoldBarsCurrent;
    ShowWinScreen(0);
    const std::vector<std::string> expected{"A gift for beating this level!", "RewardWin5GameState",
                                            "Your free booster for today!", "BegRateGameState"};
    EXPECT_EQ(PopUps(), expected);
    EXPECT_TRUE(BoosterTools::IsEndless(BoosterType::Lives));
    EXPECT_TRUE(Player().SavedGames.IsEmpty());

    // Two days later the date alone would allow another daily booster, but the level is no longer
    // the newest one.
    platform::Clock::Advance(TimeSpan::FromDays(2));
    Start(level);
    ShowWinScreen(0);
    EXPECT_EQ(PopUps(), std::vector<std::string>{});
    // The gold was noted before the first win, so a rise of 3 over both wins means the reward was
    // paid once.
    EXPECT_EQ(Player().GoldBarsCurrent, gold + 3);
    EXPECT_EQ(Player().LevelUnlocked, 200);
}

class DailyBooster : public LevelScreenFixture {
protected:
    // Returns the booster type whose count rose by one, or None. The check hands back the given
    // next state when there is no reward and another state when there is, and the two signs must
    // agree. A type absent from the earlier copy counts as 0.
    static BoosterType Claim(int levelIndex, bool isNewestLevel = true)
    {
        const auto before = Player().Boosters;
        const GameStatePtr next = std::make_shared<MapPrepareGameState>(false);
        const bool shown =
            RewardDailyBoosterGameState::CheckRewardAndWrap(nullptr, next, levelIndex, isNewestLevel) != next;

        BoosterType granted = BoosterType::None;
        for (const auto& [type, count] : Player().Boosters) {
            if (count == before.GetOrDefault(type) + 1)
                granted = type;
        }
        EXPECT_EQ(shown, granted != BoosterType::None);
        return granted;
    }
};

TEST_F(DailyBooster, ComesOnceALocalDayInEveryTimeZoneAcrossRestarts)
{
    for (const double zoneHours : {-11.0, -5.0, 0.0, 5.5, 13.0}) {
        SCOPED_TRACE(zoneHours);
        const TimeSpan zone = TimeSpan::FromHours(zoneHours);
        const auto restartAt = [&](int day, int hour, int minute) {
            Persistence::Unload();
            // The arguments are local time, and taking off the zone gives the time to set: at 5.5
            // hours, 00:01 on the 10th becomes 18:31 on the 9th. Each later zone goes back to the
            // 10th after a claim on the 11th, and a booster must still come.
            platform::Clock::Set(DateTime::FromCalendar(2026, 3, day, hour, minute) - zone, zone);
        };
        restartAt(10, 0, 1);
        EXPECT_NE(Claim(20), BoosterType::None);
        restartAt(10, 23, 59);
        EXPECT_EQ(Claim(20), BoosterType::None);
        restartAt(11, 0, 0);
        EXPECT_NE(Claim(20), BoosterType::None);
    }
}

TEST_F(DailyBooster, IsForTheNewestLevelAndUsableOnTheNext)
{
    EXPECT_EQ(Claim(6), BoosterType::None);
    EXPECT_EQ(Claim(30, false), BoosterType::None);

    std::set<BoosterType> granted;
    for (int day = 0; day < 60; ++day) {
        platform::Clock::Advance(TimeSpan::FromDays(1));
        granted.insert(Claim(8));
    }
    // Sixty draws make it all but sure that each of the three types turns up. A day without a
    // booster would add None and break the equality.
    EXPECT_EQ(granted, (std::set{BoosterType::ThreeButterflies, BoosterType::Hammer, BoosterType::Hypercolor}));
}

} // namespace
} // namespace thicket
