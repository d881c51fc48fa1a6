/*
 * Opens the briefing of a level from the map and checks what it shows and where its buttons lead:
 * objectives, booster hint, and the start with or without a video. A test first changes the live
 * player or level data and then calls Brief, which goes through the map. Level indices count from
 * zero and the shown numbers from one, so index 20 is level 21. Later steps of a test build on
 * what the earlier ones left behind.
 */
#include "board/level/TutorialDescriptor.h"
#include "common/DebugExt.h"
#include "common/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "screens/MenuFixture.h"
#include "shell/MainModel.h"

namespace thicket {
namespace {

using ::testing::Contains;
using ::testing::Not;

class BriefingTest : public MenuFixture {
protected:
    // Can be called again within a test, to have the briefing set up anew from changed data.
    void Brief(int levelIndex)
    {
        OpenMap(levelIndex);
        Drive("tap MapMenu.ButtonMapPlay; until LevelBriefingState; wait 0.5");
    }

    static const std::string& Hint() { return Map().TextBriefingBoosterHint->Value(); }
};

TEST_F(BriefingTest, EveryKindOfObjectiveHasItsPictureAndItsTask)
{
    using enum GameObjectiveType;
    const std::pair<GameObjective, std::string> cases[] = {
        {{RegularItem, 2}, "Collect Jewels"}, {{DropDownItem}, "Collect Acorns"},
        {{Flowers}, "Mend Flowers"},          {{Effect, 0, EffectType::Butterfly}, "Activate Butterflies"},
        {{NoMatchItem}, "Break Rocks"},       {{FrozenCells}, "Melt Ice"},
        {{BlockedCells}, "Clean Leaves"},     {{Barriers}, "Clean Fossils"},
        {{ColorFrames}, "Break Frames"},
    };
    // The null entry stands for a slot without a picture, so a missing sprite fails the same check
    // as a repeated one.
    std::vector<const engine::Sprite*> pictures{nullptr};
    for (const auto& [objective, key] : cases) {
        // Obj3 is expected in the second slot, with the third hidden, so a slot's index cannot be
        // read off the field's name.
        Levels()[0].Fields[0].Obj3 = objective;
        Brief(0);
        const auto& slots = Map().ObjectiveBinding;
        EXPECT_EQ(slots[1].TextCount->Value(), Localization::Instance().Entries().at(key));
        EXPECT_THAT(pictures, Not(Contains(slots[1].Image->Sprite))) << key;
        pictures.push_back(slots[1].Image->Sprite);
        EXPECT_TRUE(IsShown(slots[1].Root));
        EXPECT_FALSE(IsShown(slots[2].Root));
    }
}

TEST_F(BriefingTest, TheHintNamesTheBoostersTakenAlong)
{
    // Chosen for an earlier level, and used up there.
    Player().ActivatedBoosters[BoosterType::Hypercolor] = true;
    Brief(20);
    EXPECT_EQ(Hint(), "") << "none is left to take along";
    // Cleared by hand, so that the next part begins with boosters that are owned but not chosen.
    Player().ActivatedBoosters[BoosterType::Hypercolor] = false;

    Player().Boosters = {{BoosterType::ThreeButterflies, 2}, {BoosterType::Hypercolor, 1}};
    Brief(20);
    EXPECT_EQ(Hint(), "");
    // Tapped in reverse, yet the sentence names the butterflies first: its order does not follow
    // the taps.
    Drive("tap MapMenu.Boosters[1].Root; tap MapMenu.Boosters[0].Root");
    EXPECT_EQ(Hint(), "You start with three butterflies and a colour bomb.");
    Drive("wait 1.5; tap MapMenu.Boosters[0].Root");
    EXPECT_EQ(Hint(), "You start with a colour bomb.");
    // A booster in stock shows its count until it is chosen, and then a tick in its place.
    EXPECT_TRUE(IsShown(Map().Boosters[0].TextCount) && !IsShown(Map().Boosters[0].CheckMark));
    EXPECT_TRUE(!IsShown(Map().Boosters[1].TextCount) && IsShown(Map().Boosters[1].CheckMark));

    // An endless booster is always on, and touching it neither switches it off nor opens the shop.
    Player().MapEndlessBoostersTime[BoosterType::NineCells] = platform::Clock::UtcNow().AddSeconds(600);
    Levels()[20].VisualDifficulty = GameLevelDifficulty::Hard;
    // The colour bomb is not tapped again, so its place in the next hint shows that the choice
    // outlasts a briefing.
    Brief(20);
    Drive("tap MapMenu.Boosters[2].Root");
    EXPECT_EQ(Map().TextBriefingLevel->Value(), "Hard level 21");
    EXPECT_EQ(Hint(), Localization::Get("Hard Level Warn") + "\nYou start with a colour bomb and two blast jewels.");

    // Starting takes one of the chosen booster, from 1 to 0. The butterflies were switched off
    // again and stay at 2.
    Drive("tap MapMenu.ButtonBriefingPlayNoAds; until PlayingState");
    EXPECT_EQ(Player().Boosters[BoosterType::Hypercolor], 0);
    EXPECT_EQ(Player().Boosters[BoosterType::ThreeButterflies], 2);
    EXPECT_THAT(Events(), Contains("play_basic"));
}

TEST_F(BriefingTest, ALockedBoosterDoesNothingAndOneOutOfStockOpensTheShop)
{
    Player().Boosters = {{BoosterType::NineCells, 4}};
    Player().GoldBarsCurrent = 9;
    Brief(9);
    // Four of these are in stock, so it is the lock that must keep the tap from choosing one.
    Drive("tap MapMenu.Boosters[2].Root");
    EXPECT_FALSE(Player().ActivatedBoosters.GetOrDefault(BoosterType::NineCells));

    // Leaving the shop without buying must not choose the booster. Buying it, below, chooses it
    // without another tap.
    Drive("tap MapMenu.Boosters[1].Root; until GoldBarShopState; back; until LevelBriefingState; wait 0.5");
    EXPECT_EQ(Hint(), "");
    Drive("tap MapMenu.Boosters[1].Root; wait 0.5; tap MapMenu.GoldBarShopItems[1]/Buy; until LevelBriefingState");
    EXPECT_EQ(Hint(), "You start with a colour bomb.");
}

TEST_F(BriefingTest, TheHintDoesNotPromiseABoosterThatTheLevelForbids)
{
    Player().Boosters = {{BoosterType::ThreeButterflies, 1}, {BoosterType::Hypercolor, 1}};
    Player().ActivatedBoosters = {{BoosterType::ThreeButterflies, true}, {BoosterType::Hypercolor, true}};
    Player().MapEndlessBoostersTime[BoosterType::NineCells] = platform::Clock::UtcNow().AddSeconds(600);
    // All three boosters are on, two by choice and one as endless. The level's ban has to hold
    // against both kinds.
    Brief(4);
    EXPECT_EQ(Hint(), "You start with three butterflies.");
}

TEST_F(BriefingTest, AMissingSentenceIsReportedAndLeftOut)
{
    Player().Boosters = {{BoosterType::Hypercolor, 1}};
    Brief(20);
    // Emptied once the briefing is open, so that the one report counted below comes from the tap.
    Localization::Instance() = {};
    Drive("tap MapMenu.Boosters[1].Root");
    EXPECT_EQ(Hint(), "");
    EXPECT_EQ(DebugExt::CodeCount(DebugErrorCode::BoosterStringFormat), 1);
}

TEST_F(BriefingTest, AVideoIsOfferedFromTheNinthLevelWhereItsGiftCouldBeUsed)
{
    // This test registers no tutorial of that name, so the id alone has to withhold the offer.
    Levels()[30].TutorialId = "unknown";
    Levels()[31].DisallowAllBoosters = true;
    // Index 7 is the eighth level and index 8 the ninth. The two buttons of the offer and the
    // plain one exclude each other.
    for (const auto& [levelIndex, isOffered] : {std::pair{7, false}, {8, true}, {30, false}, {31, false}}) {
        Brief(levelIndex);
        EXPECT_EQ(IsShown(Map().ButtonBriefingPlayAds), isOffered) << levelIndex;
        EXPECT_EQ(IsShown(Map().ButtonBriefingPlayNoAds), isOffered) << levelIndex;
        EXPECT_EQ(IsShown(Map().ButtonBriefingPlay), !isOffered) << levelIndex;
    }
}

TEST_F(BriefingTest, AFailedVideoLeavesThePlainStartAndAWatchedOneShowsItsGiftFirst)
{
    Brief(20);
    // The outcome of the video is set before the tap that asks for it.
    Drive("service ads fail; tap MapMenu.ButtonBriefingPlayAds; until LevelBriefingState; wait 0.5");
    EXPECT_TRUE(IsShown(Map().LabelBriefingPlayAdsError));
    EXPECT_FALSE(IsShown(Map().ButtonBriefingPlayAds));
    EXPECT_TRUE(IsShown(Map().ButtonBriefingPlayNoAds));

    // The failure has hidden the video button, and a new briefing has to offer it again.
    Drive("back; until MapGameState; pad; wait 0.5; service ads reward; tap MapMenu.ButtonBriefingPlayAds");
    Drive("until RewardDailyBoosterGameState; wait 1; tap MainMenu.ButtonDailyBoosterClaim; until PlayingState");
    EXPECT_EQ(Player().CurrentGame->LevelId, "21");
    EXPECT_THAT(Events(), Contains("play_ads"));
}

TEST_F(BriefingTest, ATutorialMaySkipTheBriefing)
{
    const TutorialDescriptor tutorial{.Id = "quiet", .DisableBriefing = true};
    // The map keeps the address of the descriptor, so it must stay alive while the screens use it.
    MainModel::Instance().MapTutorials[tutorial.Id] = &tutorial;
    Levels()[4].TutorialId = tutorial.Id;
    OpenMap(4);
    // Invoked directly, with no frame run by the test afterwards, so the state is seen just as the
    // click leaves it.
    Map().ButtonMapPlay->Clicked.Invoke();
    EXPECT_EQ(Screen(), "StartPlayingState");
    EXPECT_FALSE(IsShown(Map().PanelBriefing));
    EXPECT_THAT(Events(), Not(Contains("play_basic")));
}

} // namespace
} // namespace thicket
