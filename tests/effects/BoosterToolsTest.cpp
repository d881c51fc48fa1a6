/*
 * Checks the rules around boosters outside the board: from which level they are open, which ones a
 * reward may draw, and what their button shows. The first fixture works on a plain GameLevelModel
 * and the stored player, and the second adds a button built from bare scene objects. Endless
 * boosters depend on platform::Clock, so the tests set end times relative to it and move it
 * forward by hand.
 */
#include "effects/boosters/BoosterTools.h"
#include "board/level/GameMapModel.h"
#include "common/Localization.h"
#include "data/Persistence.h"
#include "effects/EffectsFixture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "shell/MainModel.h"

#include <map>

namespace thicket {
namespace {

using enum BoosterType;
using namespace BoosterTools;
using platform::TimeSpan;

// Lies well past the last opening level, which is 24 for Comet, so that only the rule under test
// can lock a booster.
constexpr int LateLevel = 100;

class BoosterToolsTest : public EffectsFixture {
protected:
    static void MakeEndless(BoosterType type, TimeSpan span)
    {
        // What is stored is the moment at which the booster ends, not a duration, so moving the
        // clock is enough to use it up.
        Persistence::Player().MapEndlessBoostersTime[type] = platform::Clock::UtcNow() + span;
    }

    // Draws many times and compares how often each type came up. At a share of 0.4 the spread over
    // 20000 draws is about 0.0035, so the allowed 0.02 is nearly six times that and chance alone
    // hardly ever fails the test.
    static void ExpectShares(const std::function<BoosterType()>& draw, const std::map<BoosterType, double>& expected)
    {
        constexpr int Draws = 20000;
        std::map<BoosterType, double> shares;
        for (int i = 0; i < Draws; ++i)
            shares[draw()] += 1.0 / Draws;
        // This has to come before the loop, because looking up a missing type adds it to the map.
        // It also catches a type that should never be drawn.
        EXPECT_EQ(shares.size(), expected.size());
        for (const auto& [type, share] : expected)
            EXPECT_NEAR(shares[type], share, 0.02) << ToString(type);
    }

    GameLevelModel level;
};

TEST_F(BoosterToolsTest, ABoosterOpensAfterItsLastLockedLevel)
{
    for (const auto& [type, firstLevel] : std::map<BoosterType, int>{{ThreeButterflies, 4},
                                                                     {Hammer, 7},
                                                                     {Hypercolor, 9},
                                                                     {NineCells, 12},
                                                                     {LiquidRainbow, 14},
                                                                     {FreeSwap, 17},
                                                                     {Comet, 24}}) {
        // Both sides of the border are tested, so a shift by one level in either direction shows.
        EXPECT_TRUE(IsDisallowed(type, level, firstLevel - 1)) << ToString(type);
        EXPECT_FALSE(IsDisallowed(type, level, firstLevel)) << ToString(type);
    }
    EXPECT_FALSE(IsDisallowed(ThreeMoves, level, 0));
    EXPECT_FALSE(IsMapRewardAdsAllowed(8));
    EXPECT_TRUE(IsMapRewardAdsAllowed(9));
}

TEST_F(BoosterToolsTest, ALevelMayForbidBoostersUnlessItIsTheOnlyOne)
{
    level.DisallowBoosters = {Comet};
    EXPECT_TRUE(IsDisallowed(Comet, level, LateLevel));
    EXPECT_FALSE(IsDisallowed(Hammer, level, LateLevel));
    // A tutorial closes the level to boosters that its own list does not name, such as the hammer
    // that was allowed a line earlier.
    level.TutorialId = "Lesson";
    EXPECT_TRUE(IsDisallowed(Hammer, level, LateLevel));

    // With a single level on the map, Comet is open at level 0, although the level's list, its
    // tutorial and its opening level 24 all speak against it.
    MainModel::Instance().Map->Levels.resize(1);
    EXPECT_FALSE(IsDisallowed(Comet, level, 0));
}

TEST_F(BoosterToolsTest, DrawsFollowTheWeightsOfWhatIsOnOffer)
{
    // The weights are 30, 30, 10 and 3, which add up to 73. Boosters that open after level 9, such
    // as NineCells at 12, are not in the draw and take no share.
    ExpectShares([] { return GenerateMapAdsReward(9); },
                 {{ThreeButterflies, 30 / 73.0}, {Hypercolor, 30 / 73.0}, {GoldBars, 10 / 73.0}, {Hammer, 3 / 73.0}});

    // An endless booster is no reward, so Hypercolor drops out and the shares of the other three
    // add up to one without it.
    MakeEndless(Hypercolor, TimeSpan::FromHours(1));
    ExpectShares([&] { return GeneratePlayWithAdsReward(level, LateLevel); },
                 {{ThreeButterflies, 0.4}, {NineCells, 0.2}, {ThreeMoves, 0.4}});
}

TEST_F(BoosterToolsTest, ADrawWithNothingOnOfferWarnsAndGivesMoves)
{
    // Extra moves have no opening level, so even level 0 has something to offer.
    EXPECT_TRUE(IsPlayWithAdsRewardAllowed(level, 0));
    level.DisallowAllBoosters = true;
    EXPECT_FALSE(IsPlayWithAdsRewardAllowed(level, LateLevel));
    // Callers should ask whether a reward is allowed before they draw. A draw without that still
    // returns a usable type, but it reports the code expected below.
    EXPECT_EQ(GeneratePlayWithAdsReward(level, LateLevel), ThreeMoves);
    ExpectCode(DebugErrorCode::GeneratePlayWithAdsRewardUnexpectedRnd);
}

// Builds the button from empty widgets, so its state can be read without the real menu. EmptySlot
// stays null at first, because a button may come without one and both kinds are tested.
class BoosterButtonTest : public BoosterToolsTest {
protected:
    void SetUp() override
    {
        BoosterToolsTest::SetUp();
        button.Type = Hypercolor;
        button.Root = &NewObject();
        button.Root->AddComponent<engine::Button>();
        button.TextCount = &NewObject().AddComponent<engine::Text>();
        button.CheckMark = &NewObject();
        button.Lock = &NewObject();
        button.EndlessTimerRoot = &NewObject();
        button.LabelEndlessTimer = &NewObject().AddComponent<engine::Text>();
    }

    // What a player sees of the button.
    std::string Show(int levelIndex, const BoosterClickHandler& handler = {})
    {
        // Runs the real setup on a list of one button, then turns what is visible into text. The
        // parts are joined in a fixed order, so "checked" alone also proves that the count, the
        // lock and the timer are hidden.
        SetupBoosters({&button, 1}, level, levelIndex, handler);
        const auto ifShown = [](const engine::SceneObject* object, const std::string& text) {
            return object && object->IsActiveSelf() ? text : "";
        };
        // A hidden root hides its parts as well, whatever their own flags say, so only the empty
        // slot can still be seen.
        if (!button.Root->IsActiveSelf())
            return ifShown(button.EmptySlot, "empty");
        return ifShown(&button.TextCount->Object(), button.TextCount->Value()) + ifShown(button.CheckMark, "checked")
            + ifShown(button.Lock, "locked") + ifShown(button.EndlessTimerRoot, " timer")
            + ifShown(button.EmptySlot, "empty");
    }

    static engine::SceneObject& NewObject() { return engine::Scene::Current().CreateObject("Widget"); }

    BoosterBinding button;
};

TEST_F(BoosterButtonTest, ShowsCountCheckMarkOrLock)
{
    PlayerData& player = Persistence::Player();
    // The number is shown up to 98, and from 99 it is capped as "99+". The check mark takes the
    // place of the number, but a booster that is chosen with none in stock shows "+" like any
    // other that has run out.
    for (const auto& [count, isChosen, shown] : std::vector<std::tuple<int, bool, std::string>>{
             {0, false, "+"}, {98, false, "98"}, {99, false, "99+"}, {2, true, "checked"}, {0, true, "+"}}) {
        player.Boosters[Hypercolor] = count;
        player.ActivatedBoosters[Hypercolor] = isChosen;
        EXPECT_EQ(Show(LateLevel), shown);
    }
    EXPECT_EQ(Show(0), "locked");
    // Once the button has an empty slot, a closed booster shows that instead of the lock. The last
    // check makes sure that the slot goes away again when the booster opens.
    button.EmptySlot = &NewObject();
    EXPECT_EQ(Show(0), "empty");
    EXPECT_EQ(Show(LateLevel), "+");
}

TEST_F(BoosterButtonTest, AnEndlessBoosterShowsItsTimeUntilThatIsOver)
{
    Persistence::Player().Boosters[Hypercolor] = 2;
    Persistence::Player().ActivatedBoosters[Hypercolor] = true;
    for (const auto& [hours, key] :
         {std::pair{24.0, "Days Timer Format"}, {1.0, "Long Timer Format"}, {0.5, "Lives Timer Format"}}) {
        MakeEndless(Hypercolor, TimeSpan::FromHours(hours));
        // The sign must stand directly before the timer, so neither a check mark nor a lock may
        // show between them, although the booster is chosen.
        EXPECT_TRUE(Show(LateLevel).ends_with("∞ timer"));
        EXPECT_EQ(button.LabelEndlessTimer->Value(), Localization::Format(key, TimeSpan::FromHours(hours)));
    }
    // The last round left half an hour, so the end time is now exactly reached, and that already
    // counts as over. The two in stock and the choice were untouched, so the check mark returns.
    platform::Clock::Advance(TimeSpan::FromMinutes(30));
    EXPECT_EQ(Show(LateLevel), "checked");
}

TEST_F(BoosterButtonTest, ANewHandlerReplacesTheOldAndARefreshKeepsIt)
{
    std::vector<bool> clicks;
    const BoosterClickHandler record = [&](BoosterBinding&, bool isDisallowed) { clicks.push_back(isDisallowed); };
    Show(LateLevel, record);
    Show(0, record);
    Show(LateLevel);
    button.Root->GetComponent<engine::Button>()->Clicked.Invoke();
    // One entry shows that the second handler replaced the first and did not join it. It is true
    // because the second setup was at level 0, where the booster is closed. The setup without a
    // handler keeps that click as it was, even though it is for an open level.
    EXPECT_EQ(clicks, std::vector{true});
}

} // namespace
} // namespace thicket
