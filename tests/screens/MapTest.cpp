/*
 * Tests the level map on its real screens: the road and its buttons, scrolling, the lives
 * countdowns, the avatar picker and the floating video offer. The tests open the map, scroll it or
 * drive it by script, and compare positions in the coordinates of the scrolled content, where
 * levels climb with their index. Player() and Levels() give the live data, so a change made there
 * is what the screens read next. Time is moved by the scripts, with wait for running frames and
 * clock for a jump.
 */
#include "common/DebugExt.h"
#include "data/Database.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "screens/MenuFixture.h"
#include "screens/map/MapFloatingRewardAdsState.h"
#include "screens/map/MapGameState.h"
#include "screens/map/RoadModel.h"
#include "screens/map/WaitForLivesState.h"

#include <functional>
#include <stdexcept>

namespace thicket {
namespace {

using platform::Clock::UtcNow;
using ::testing::Contains;

class MapTest : public MenuFixture {
protected:
    static float SlotY(int index) { return Map().ContentY(Map().LevelButtonSlots[index]); }
    // The scroll position falls as the view climbs, so a position of -5000 puts the bottom edge of
    // the view at 5000.
    static float ViewBottom() { return -Map().ScrollPosition(); }

    // Slots hang from different pieces of road, each with coordinates of its own. Going through
    // world space makes them comparable.
    static engine::Vec2 InContent(const engine::SceneObject& space, engine::Vec2 point)
    {
        return Map().ScrollViewContent->WorldToLocal(space.LocalToWorld(point));
    }

    // Needs at least one placed button, since front() and back() are undefined on an empty list,
    // and counts on the list being in slot order.
    static std::pair<int, int> PlacedRange()
    {
        return {Map().EnabledLevelButtons.front()->CurrentSlot.Index,
                Map().EnabledLevelButtons.back()->CurrentSlot.Index};
    }

    // Also starts the countdown of 900 s to the next life, which the tests below reckon with. The
    // guard turns a ConsumeLife that never reports an empty stock into an error instead of an
    // endless loop.
    static void LoseAllLives()
    {
        for (int lives = 0; Player().ConsumeLife(5, 900, UtcNow()); ++lives) {
            if (lives > 5)
                throw std::logic_error("A life was taken after the last one");
        }
    }
};

TEST_F(MapTest, TheRoadHasAWellSpacedSlotForEveryLevelAndJoinsSmoothly)
{
    OpenMap(0);
    const auto& slots = Map().LevelButtonSlots;
    ASSERT_EQ(slots.size(), LevelCount);
    for (std::size_t i = 1; i < slots.size(); ++i) {
        const engine::Vec2 here = InContent(*slots[i].Parent, slots[i].LocalPosition);
        const engine::Vec2 before = InContent(*slots[i - 1].Parent, slots[i - 1].LocalPosition);
        EXPECT_GT(here.y, before.y) << i;
        // Neighbours may be 140 to 190 units apart.
        EXPECT_NEAR(glm::distance(here, before), 165, 25) << i;
        EXPECT_LT(std::abs(here.x), 280) << i;

        // What follows concerns the seams, where two neighbouring slots lie on different pieces of
        // road.
        if (slots[i].RoadModel == slots[i - 1].RoadModel)
            continue;
        const auto& lower = slots[i - 1].RoadModel->SplinePositions;
        const auto& upper = slots[i].RoadModel->SplinePositions;
        // The lower piece has to end within 6 units of the first slot on the upper one, and its
        // last stretch has to point the way the upper one starts, within 3.
        EXPECT_LT(glm::distance(InContent(*slots[i - 1].Parent, lower.back()), here), 6) << i;
        EXPECT_NEAR(engine::AngleOf(lower.back() - lower[lower.size() - 2]), engine::AngleOf(upper[1] - upper[0]), 3);
    }
}

TEST_F(MapTest, ButtonsAndSceneryAreInPlaceBeforeTheyComeIntoView)
{
    OpenMap(100);
    const float height = Map().ViewHeight();
    const float top = SlotY(LevelCount - 1);
    const auto check = [&](float bottom) {
        ScrollTo(bottom);
        const auto [first, last] = PlacedRange();
        // Shows that the placed range has no gaps: with first 3 and last 7 there must be five
        // buttons.
        ASSERT_EQ(Map().EnabledLevelButtons.size(), last - first + 1);
        // Buttons move between the road and the pool, so their sum stays at 60 if none is lost or
        // added.
        ASSERT_EQ(Map().EnabledLevelButtons.size() + Map().LevelButtonPool.size(), 60);
        for (const MapButtonSlot& slot : Map().LevelButtonSlots) {
            if (Map().IsSlotVisible(slot, Map().ScrollPosition(), height, 1)) {
                ASSERT_TRUE(IsShown(LevelButton(slot.Index).Root)) << slot.Index;
            }
            const float roadBottom = InContent(*slot.Parent, {0, 0}).y - ViewBottom();
            // A piece of road counts as in view from 100 units outside either edge, so its scenery
            // has to be up before it can be seen.
            const bool isRoadInView =
                roadBottom < height + 100 && roadBottom + slot.Parent->LocalRect().Height() > -100;
            const bool isDecorated = IsShown(slot.RoadModel->DynamicItems.at(0));
            ASSERT_EQ(isDecorated, slot.RoadModel->CountActiveSlots > 0);
            ASSERT_TRUE(isDecorated || !isRoadInView) << "scenery missing at " << bottom;
        }
    };
    // Steps of 149 keep two in a row under the 300 units of scrolling that lay the buttons out
    // anew, so the check also meets layouts that are 298 units old. The assertions leave only the
    // lambda, which is why the loop itself asks for failures.
    for (float bottom = 0; bottom < top && !HasFailure(); bottom += 149)
        check(bottom);
    // The way down takes buttons from the other end of the range than the way up.
    for (float bottom = top; bottom > 0 && !HasFailure(); bottom -= 149)
        check(bottom);

    Map().HideAllDynamicContent();
    EXPECT_EQ(Map().LevelButtonPool.size(), 60);
    EXPECT_THAT(DebugExt::CodeCounts(), ::testing::IsEmpty());
}

TEST_F(MapTest, ButtonsAreLaidOutWithinSixHundredUnitsAndOnlyAfterThreeHundredOfScrolling)
{
    OpenMap(0);
    const MapButtonSlot& slot = Map().LevelButtonSlots[15];
    // The bottom edge of the view stands 600 units above the slot, the furthest at which it still
    // counts. Half a unit more is too far.
    EXPECT_TRUE(Map().IsSlotVisible(slot, -(SlotY(15) + 600), 1280, 4));
    EXPECT_FALSE(Map().IsSlotVisible(slot, -(SlotY(15) + 600.5f), 1280, 4));

    ScrollTo(5000);
    const auto range = PlacedRange();
    // 299 units from the last layout change nothing, and the 300th moves both ends of the range.
    ScrollTo(5299);
    EXPECT_EQ(PlacedRange(), range);
    ScrollTo(5300);
    EXPECT_GT(PlacedRange().first, range.first);
    EXPECT_GT(PlacedRange().second, range.second);
}

TEST_F(MapTest, AButtonShowsItsLevelAndOnlyAnOpenOneAnswers)
{
    Player().LevelStars["19"] = 2;
    // Index 21 is above the unlocked 20, so these stars must not show on the locked button.
    Player().LevelStars["22"] = 3;
    Levels()[19].VisualDifficulty = GameLevelDifficulty::VeryHard;
    Levels()[19].TutorialId = "swap";
    OpenMap(20);

    // Lists the visible children in their order, a label by its text and other parts by their
    // names, so that one string also catches a part that should be hidden.
    const auto shownParts = [](int levelIndex) {
        std::string parts;
        for (const engine::SceneObject* part : LevelButton(levelIndex).Root->Children()) {
            const auto* label = part->GetComponent<engine::Text>();
            if (IsShown(part) && part->Name() != "Face")
                parts += fmt::format("[{}]", label ? label->Value() : part->Name());
        }
        return parts;
    };
    EXPECT_EQ(shownParts(18), "[19][Star 2]");
    EXPECT_EQ(shownParts(19), "[Hard Level Indicator][20][Badge Tutorial][Label Tutorial]");
    EXPECT_EQ(shownParts(20), "[21]");
    EXPECT_EQ(shownParts(21), "[Lock][22]");

    TapLevel(21);
    EXPECT_EQ(Screen(), "MapGameState");
    TapLevel(18);
    EXPECT_EQ(Map().TextBriefingLevel->Value(), "Level 19");

    // A button that scrolling has brought in answers too.
    Drive("back");
    ScrollTo(0);
    TapLevel(1);
    EXPECT_EQ(Map().TextBriefingLevel->Value(), "Level 2");
}

TEST_F(MapTest, SlotsBeyondTheCatalogueStayEmpty)
{
    // Index 3 is one past the three levels that remain, so the map opens for a player who has no
    // next level.
    Levels().resize(3);
    OpenMap(3);
    EXPECT_EQ(PlacedRange(), std::pair(0, 2));

    Levels().clear();
    Drive("back; tap MainMenu.ButtonPlay; until MapGameState; tap MapMenu.ButtonMapPlay; pad");
    // Asked of the list itself, because PlacedRange needs a button.
    EXPECT_TRUE(Map().EnabledLevelButtons.empty());
    Drive("back; until MainMenuState");
}

TEST_F(MapTest, PlayOpensTheFirstLevelNotWonAndThenTheLastWithoutThreeStars)
{
    EXPECT_EQ(MapGameState::FindLevel(), 0);
    Player().LevelUnlocked = 41;
    EXPECT_EQ(MapGameState::FindLevel(), 41);

    Player().LevelUnlocked = LevelCount;
    for (const GameLevelModel& level : Levels())
        Player().LevelStars[level.LevelId] = 3;
    EXPECT_EQ(MapGameState::FindLevel(), LevelCount - 1);
    // Level 7 has fewer stars, but level 90 comes later and wins: the search runs from the end,
    // and id 90 is index 89.
    Player().LevelStars["7"] = 1;
    Player().LevelStars["90"] = 2;
    EXPECT_EQ(MapGameState::FindLevel(), 89);
}

TEST_F(MapTest, ReturnButtonsLeadBackToALevelFarOutOfView)
{
    OpenMap(100);
    const float centred = ViewBottom();
    // The middle of the view lies 50 units above the slot, at the height where the level pointer
    // stands.
    EXPECT_NEAR(centred, SlotY(100) + 50 - Map().ViewHeight() / 2, 0.01f);

    // The limit is 1200 units from the slot to the nearer edge of the view: the bottom edge when
    // the level lies below, the top edge when it lies above. The cases stand one unit to either
    // side of each limit.
    const float below = SlotY(100) + 1200;
    const float above = SlotY(100) - 1200 - Map().ViewHeight();
    const struct {
        float Bottom;
        bool Up, Down;
    } cases[] = {
        {below - 1, false, false}, {below + 1, false, true}, {above + 1, false, false}, {above - 1, true, false}};
    for (const auto& [bottom, up, down] : cases) {
        ScrollTo(bottom);
        EXPECT_EQ(IsShown(Map().ButtonMapReturnTop), up);
        EXPECT_EQ(IsShown(Map().ButtonMapReturnBottom), down);
        // The play button gives way to the lower return button but not to the upper one.
        EXPECT_EQ(IsShown(Map().ButtonMapPlay), !down);
        if (!up && !down)
            continue;
        Drive(up ? "tap MapMenu.ButtonMapReturnTop" : "tap MapMenu.ButtonMapReturnBottom");
        EXPECT_EQ(ViewBottom(), centred);
        EXPECT_TRUE(IsShown(Map().ButtonMapPlay));
        EXPECT_TRUE(IsShown(LevelButton(100).Root));
    }
}

TEST_F(MapTest, TheRoadFollowsFingerAndWheelAndThePointerFollowsTheRoad)
{
    OpenMap(100);
    const auto pointerOffset = [] { return InContent(*Map().LevelPointer, {0, 0}).y - SlotY(100); };
    const float start = ViewBottom();

    // Dragging from a level's button scrolls, and does not open the level.
    const engine::Vec2 grip = ScreenPosition(*LevelButton(100).Root);
    engine::Input& input = engine::Input::Current();
    input.Press(0, grip);
    // The finger moves down in steps of 20 with a frame after each, which pulls the road down and
    // so takes the view up.
    for (float dragged = 0; dragged <= 200; dragged += 20) {
        input.Move(0, grip - engine::Vec2{0, dragged});
        Drive("wait 0.016");
    }
    input.Release(0, grip - engine::Vec2{0, 200});
    Drive("wait 0.05");
    EXPECT_EQ(Screen(), "MapGameState");
    EXPECT_GT(ViewBottom(), start + 200);
    EXPECT_NEAR(pointerOffset(), 50, 0.1f);

    // It coasts on under a dialog, without bringing back the buttons that the dialog has hidden.
    Drive("pad; wait 3");
    EXPECT_FALSE(IsShown(Map().ButtonMapPlay));
    EXPECT_NEAR(pointerOffset(), 50, 0.1f);

    Drive("back");
    // Read after the three seconds above, so that the wheel and not the coasting accounts for the
    // change.
    const float rested = ViewBottom();
    input.TurnWheel(-2, engine::Screen::Size() / 2.0f);
    Drive("wait 2");
    EXPECT_LT(ViewBottom(), rested - 200);
}

TEST_F(MapTest, AnAbandonedLevelCostsALifeUnlessItWouldBeBackByNow)
{
    // A life takes 900 s to come back. One lost 899.9 s ago is still missing, and one lost 900 s
    // ago has returned. With endless lives none is taken, even after 10 s.
    const struct {
        double SecondsAgo;
        bool Endless;
        int Lives;
    } cases[] = {{899.9, false, 4}, {900, false, 5}, {10, true, 5}};
    for (const auto& [secondsAgo, endless, lives] : cases) {
        Player().Lives = 5;
        Player().RemoveLifeOnStart = true;
        Player().RemoveLifeOnStartTime = UtcNow().AddSeconds(-secondsAgo);
        // Zero seconds gives an end that has been reached by the time the map opens, which
        // switches off what an earlier case left on.
        Player().MapEndlessBoostersTime[BoosterType::Lives] = UtcNow().AddSeconds(endless ? 600 : 0);
        OpenMap(5);
        // Read from the saved data: the charge and the cleared flag must both be stored, or the
        // next start would charge again.
        EXPECT_EQ(Saved().Player->Lives, lives) << secondsAgo;
        EXPECT_FALSE(Saved().Player->RemoveLifeOnStart);
    }
}

TEST_F(MapTest, TheTopPanelCountsDownToEachLife)
{
    const auto display = [] {
        return (IsShown(Map().TextLives) ? Map().TextLives : Map().TextLivesEndless)->Value() + " "
            + Map().TextLivesTimer->Value();
    };
    OpenMap(5);
    EXPECT_EQ(display(), "5 Full");
    LoseAllLives();
    Drive("wait 0.5");
    // With 899.5 s left the display drops the fraction and reads 14:59.
    EXPECT_EQ(display(), "0 14:59");
    Drive("wait 1");
    EXPECT_EQ(display(), "0 14:58");
    // About 1901.6 s have now passed since the lives were lost. That is two lives of 900 s, and
    // 798.4 s remain to the third, or 13:18.
    Drive("clock 1900; wait 0.1");
    EXPECT_EQ(display(), "2 13:18");
    Player().MapEndlessBoostersTime[BoosterType::Lives] = UtcNow().AddSeconds(121.5);
    Drive("wait 1");
    EXPECT_THAT(display(), ::testing::MatchesRegex("∞ 02:0[01]"));
    // Some 4900 s have passed in all, more than the 4500 s that five lives take.
    Drive("clock 3000; wait 0.1");
    EXPECT_EQ(display(), "5 Full");
}

TEST_F(MapTest, EveryCountdownBringsTheNextLifeOnItsSecondAndNeverStalls)
{
    const auto topPanel = [] { return Map().TextLives->Value() + " " + Map().TextLivesTimer->Value(); };
    const struct {
        const char* Screen;
        std::function<void()> Open;
        std::function<std::string()> Display;
        int Lives = 1;
        // Takes its default from Screen, which therefore has to be declared before it.
        const char* After = Screen; // the screen once the life has come
    } screens[] = {
        {"MapGameState", [] {}, topPanel},
        {"LevelBriefingState", [this] { TapLevel(3); }, topPanel},
        {"SettingsState", [this] { Drive("tap MapMenu.ButtonMapSettings"); }, topPanel},
        {"AvatarMenuState", [this] { Drive("tap MapMenu.ButtonOpenAvatarSelection"); }, topPanel},
        {"GoldBarShopState", [this] { Drive("tap MapMenu.ButtonLivesTop; until GoldBarShopState"); },
         [] { return Map().TextGoldBarShopLives->Value() + " " + Map().TextGoldBarShopLifeTimer->Value(); }},
        {"MapFloatingRewardAdsState",
         [this] {
             MenuScreens::Show<MapFloatingRewardAdsState>(5, false);
             Drive("wait 0.1");
         },
         topPanel},
        // Without a life it counts down on its own panel, and gives way to the briefing.
        {"WaitForLivesState",
         [this] {
             MenuScreens::Show<WaitForLivesState>(3, true, 5, false, 0.0f);
             Drive("wait 0.1");
         },
         [=] {
             return Screen() == "WaitForLivesState"
                 ? Map().TextWaitLivesCount->Value() + " " + Map().TextWaitLivesTimer->Value()
                 : topPanel();
         },
         0, "LevelBriefingState"},
    };
    for (const auto& [screen, open, display, lives, after] : screens) {
        OpenMap(5);
        LoseAllLives();
        // The lives were taken to set the timer going. The count is then put back to what this
        // screen needs, while the timer runs on.
        Player().Lives = lives;
        open();
        ASSERT_EQ(Screen(), screen);

        // Frame by frame through the last two seconds of the wait and the first of the next.
        const platform::DateTime due = Player().NextLifeUtc;
        // Jumps to about a second and a half before the life is due, so that the frames after it
        // cross both changes of the display.
        Drive(fmt::format("clock {}; wait 0.01", (due - UtcNow()).TotalSeconds() - 1.5));
        while (UtcNow() < due.AddSeconds(1)) {
            const double left = (due - UtcNow()).TotalSeconds();
            // Starting with one life, 1.2 s left reads "1 00:01", 0.4 s left reads "1 00:00", and
            // the first frame past the due time must already read "2 14:59".
            const std::string expected = left > 1 ? fmt::format("{} 00:01", lives)
                : left > 0                        ? fmt::format("{} 00:00", lives)
                                                  : fmt::format("{} 14:59", lives + 1);
            if (display() != expected) {
                ADD_FAILURE() << screen << " reads " << display() << " instead of " << expected << ", " << left
                              << " s before the life";
                // One mismatch is enough, as the frames after it would mostly repeat it.
                break;
            }
            Drive("wait 0.01");
        }
        EXPECT_EQ(Screen(), after);
    }
}

TEST_F(MapTest, WithoutALifeTheShopStandsBeforeTheBriefing)
{
    LoseAllLives();
    Player().GoldBarsCurrent = 3;
    Drive("tap MainMenu.ButtonPlay; until MapGameState; tap MapMenu.ButtonMapPlay; until GoldBarShopState");
    // Closing the shop leads back to the map, and buying the life leads on to the briefing. The
    // three gold bars have to cover it.
    Drive("back; until MapGameState; pad; wait 0.5; tap MapMenu.GoldBarShopItems[1]/Buy; until LevelBriefingState");
    EXPECT_EQ(Map().TextLives->Value(), "1");
}

TEST_F(MapTest, TheLivesWaitOpensTheBriefingWhenALifeComes)
{
    OpenMap(12);
    LoseAllLives();
    MenuScreens::Show<WaitForLivesState>(7, true, std::nullopt, false, 0.0f);
    Drive("wait 0.5; tap MapMenu.ButtonWaitLivesOk; until MapGameState");

    MenuScreens::Show<WaitForLivesState>(7, true, 12, false, 0.0f);
    // Together with the half second above this leaves a little over 4 s, and the wait of 6 s
    // further down runs past the end.
    Drive("clock 895; wait 0.1");
    EXPECT_EQ(Screen(), "WaitForLivesState");
    EXPECT_EQ(Map().TextWaitLivesCount->Value(), "0");
    EXPECT_EQ(Map().TextWaitLivesTimer->Value(), "00:04");
    Drive("wait 6");
    EXPECT_EQ(Screen(), "LevelBriefingState");
    // The briefing is for index 7, the level that was waited for, and not for index 12, where the
    // map was opened.
    EXPECT_EQ(Map().TextBriefingLevel->Value(), "Level 8");
    EXPECT_FALSE(IsShown(Map().PanelWaitLives));
}

TEST_F(MapTest, TheAvatarPickerOpensAtThePlayersFaceAndSavesANewOne)
{
    // No avatar has this index, and opening the map has to bring it into range before a picture is
    // looked up.
    Player().AvatarIndex = 99;
    OpenMap(5);
    EXPECT_EQ(Player().AvatarIndex, 8);

    Drive("tap MapMenu.ButtonOpenAvatarSelection; wait 0.5; tap MapMenu.ButtonAvatarSelect; until MapGameState");
    // Confirming without touching another face keeps the present one.
    EXPECT_EQ(Player().AvatarIndex, 8);
    Drive("tap MapMenu.ButtonOpenAvatarSelection; wait 0.5");
    EXPECT_EQ(Map().ButtonsAvatarSelection[8]->GetImage()->Sprite, Map().SpriteSelectedAvatar);
    // Above zero the list has been scrolled, as it must be to bring the chosen face into view.
    EXPECT_GT(Map().ContentAvatarSelection->LocalPosition().y, 0);

    Drive("tap MapMenu.ContentAvatarSelection/5; until MapGameState");
    EXPECT_EQ(Saved().Player->AvatarIndex, 5);
    EXPECT_EQ(Map().ImageAvatarLevelPointer->Sprite, Map().Avatars[5].Sprite);
    EXPECT_THAT(Events(), Contains("avatar_sel"));
}

class FloatingOfferTest : public MenuFixture {
protected:
    // GoogleTest runs the constructor before SetUp, so the size is in the options by then.
    FloatingOfferTest() { ParseScreenSize("1536x2048", options.Game.Engine); }

    static engine::Vec2 Position() { return Map().FloatingAdsPointer->AnchoredPosition(); }
    static bool IsFlying() { return IsShown(Map().FloatingAdsPointer); }

    // The eight seconds let the offer fly far enough in to be tapped.
    void OpenOffer()
    {
        OpenMap(20);
        Drive("wait 8; tap MapMenu.ButtonFloatingAds; until MapFloatingRewardAdsState; wait 0.5");
    }

    // Expects the map to have been opened at index 20, which is stored as the level where the
    // offer was used. The three seconds are as long as an unspent offer is given to appear in the
    // first test.
    void ExpectSpent()
    {
        Drive("until MapGameState; wait 3");
        EXPECT_FALSE(IsFlying());
        EXPECT_EQ(Saved().Player->MapBoosterLevelNumber, 20);
    }
};

TEST_F(FloatingOfferTest, ItFliesFromTheTenthLevelOnButNotForAPlayerComingFromTheTitle)
{
    OpenMap(8);
    Drive("wait 3");
    EXPECT_FALSE(IsFlying());
    OpenMap(9);
    Drive("wait 3");
    EXPECT_TRUE(IsFlying());
    // The same level as just before, where the offer did fly, so the way in is the one difference.
    Drive("back; tap MainMenu.ButtonPlay; until MapGameState; wait 3");
    EXPECT_FALSE(IsFlying());
}

TEST_F(FloatingOfferTest, ItWaitsUnderADialogAndIsSpentOnceItHasLeftTheWidestScreen)
{
    OpenMap(20);
    Drive("wait 0.2");
    EXPECT_FALSE(IsFlying());
    Drive("wait 11.1");
    EXPECT_NEAR(Position().x, -155, 4);
    EXPECT_NEAR(Position().y, -390, 0.1f);

    // More than five seconds pass under the dialogs, yet the offer must be found where it was: its
    // flight stops meanwhile.
    Drive("tap MapMenu.ButtonMapSettings; wait 0.5; tap MapMenu.ButtonSettingsPrivacy; wait 5; back; back");
    EXPECT_EQ(Screen(), "MapGameState");
    EXPECT_NEAR(Position().x, -155, 6);

    Drive("wait 33");
    const engine::SceneObject& pointer = *Map().FloatingAdsPointer;
    // The left edge of the offer has to be at or past the right edge of the map panel, both
    // measured in world space.
    EXPECT_GE(pointer.WorldMatrix().Bounds(pointer.LocalRect()).Min.x,
              Map().PanelGameMap->WorldMatrix().Bounds(Map().PanelGameMap->LocalRect()).Max.x);
    OpenMap(20);
    ExpectSpent();
}

TEST_F(FloatingOfferTest, AWatchedVideoGrantsWhatThePopUpShows)
{
    const auto boosterCount = [](const PlayerData& player) {
        int count = 0;
        for (const auto& [type, owned] : player.Boosters)
            count += owned;
        return count;
    };
    bool sawGold = false, sawBooster = false;
    // Which prize comes up varies, so the offer is taken until both kinds have been seen, with 100
    // rounds as the limit.
    for (int round = 0; round < 100 && !(sawGold && sawBooster); ++round) {
        // Undoes the mark of the round before, which would keep the offer from flying at this
        // level again.
        Player().MapBoosterLevelNumber = 0;
        // A copy, because Player() refers to the live data that the prize is about to change.
        const PlayerData before = Player();
        OpenOffer();
        Drive("service ads reward; tap MapMenu.ButtonGameMapRewardAdsWatch; until RewardDailyBoosterGameState; wait 1");
        const PlayerData after = *Saved().Player;
        const std::pair gain{after.GoldBarsCurrent - before.GoldBarsCurrent,
                             boosterCount(after) - boosterCount(before)};
        // The text on the pop-up decides what must have been gained: "+3" means three gold bars
        // and no booster, anything else one booster and no gold.
        const bool isGold = Title().TextDailyBoosterAmount->Value() == "+3";
        EXPECT_EQ(gain, isGold ? std::pair(3, 0) : std::pair(0, 1));
        (isGold ? sawGold : sawBooster) = true;
        Drive("tap MainMenu.ButtonDailyBoosterClaim");
        ExpectSpent();
    }
    EXPECT_TRUE(sawGold && sawBooster);
}

TEST_F(FloatingOfferTest, AfterAFailedVideoTheDialogCanOnlyBeClosed)
{
    OpenOffer();
    // The video is closed early, so the dialog returns with its error and without the button for
    // another try.
    Drive("service ads close; tap MapMenu.ButtonGameMapRewardAdsWatch; until MapFloatingRewardAdsState; wait 0.5");
    EXPECT_TRUE(IsShown(Map().LabelGameMapRewardAdsError));
    EXPECT_FALSE(IsShown(Map().ButtonGameMapRewardAdsWatch));
    Drive("tap MapMenu.ButtonGameMapRewardAdsUnavailable");
    ExpectSpent();
    // Other events may be logged as well, so these three need only be among them.
    EXPECT_THAT(Events(), ::testing::IsSupersetOf({"fl_ad_clicked", "fl_ad_watch", "fl_ad_closed"}));
}

} // namespace
} // namespace thicket
