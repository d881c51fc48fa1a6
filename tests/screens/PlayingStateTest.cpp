/*
 * Plays levels through simulated touches and a clock that tests can move, then checks which state
 * the game reaches and what its widgets show. A test describes a level, starts it, acts on the
 * board or a button, and compares the state's name, the bound widgets and the player's data. Game,
 * player and menu are reached through shared models, so a value written there shows on the running
 * screen, often after a Step. Three suites cover ordinary play, the screen after a defeat, and
 * tutorials built from hand-made steps.
 */
#include "screens/LevelScreenFixture.h"

#include "board/TutorialContext.h"
#include "board/input/InputController.h"
#include "board/level/GameMapModel.h"
#include "common/DebugExt.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "screens/level/LoseGameRewardAdsState.h"

namespace thicket {
namespace {

class PlayScreen : public LevelScreenFixture {
protected:
    // Test levels get their seed from a tutorial, and tutorial levels allow no boosters.
    void StartWithBoosters()
    {
        // The level has to start before its id is cleared, because the start uses the tutorial and
        // Context() supplies the index. Pausing and resuming then brings play back with the id
        // gone.
        Start(Level(""));
        MainModel::Instance().Map->Levels[Context().LevelIndex].TutorialId.clear();
        Back();
        Press(Menu().ButtonPauseResume);
    }
};

TEST_F(PlayScreen, ObjectivesCountDownAndAreTickedOff)
{
    // The 900 blue jewels stay out of reach, so meeting the red goal does not end the level.
    TestLevel level = Level("Objectives: [{Collect: Red, Count: 3}, {Clear: Ice}, {Collect: Blue, Count: 900}]");
    // Two cells carry ice, one of 2 layers and one of 3, which makes the 5 that the second goal
    // shows.
    level.Cover = "......... / ......... / ......... / ......... / ......... / ......... / ......... / ......... /"
                  ".......23";
    Start(level);
    const auto& slots = Menu().ObjectiveBinding;
    EXPECT_TRUE(slots[2].Root->IsActiveInHierarchy());
    EXPECT_FALSE(slots[3].Root->IsActiveInHierarchy());
    EXPECT_EQ(slots[0].TextCount->Value(), "3");
    EXPECT_EQ(slots[1].TextCount->Value(), "5") << "layers of ice, not cells";
    EXPECT_FALSE(slots[0].CheckMark->IsActiveSelf());

    Drag(MatchFrom, MatchTo);
    Settle();
    // A goal that is met shows its tick and an empty count, not a zero.
    EXPECT_EQ(slots[0].TextCount->Value(), "");
    EXPECT_TRUE(slots[0].CheckMark->IsActiveSelf());
    EXPECT_EQ(Menu().TextMoves->Value(), "49");
    EXPECT_EQ(Menu().LabelScore->Value(), std::to_string(Game().Score));
    EXPECT_EQ(Screen(), "PlayingState");
}

TEST_F(PlayScreen, WhatIsCollectedBeyondAnObjectiveCountsForNoOther)
{
    // A match brings at least three red jewels where one is asked for, so two or more are left
    // over, as many as the blue goal needs.
    Start(Level("Objectives: [{Collect: Red, Count: 1}, {Collect: Blue, Count: 2}]"));
    Drag(MatchFrom, MatchTo);
    Settle();
    ASSERT_GE(Collected('R'), 3);
    // If falling jewels had brought two blue ones, the level would be rightly won and the test
    // would prove nothing.
    ASSERT_LT(Collected('B'), 2) << "the fixture needs blue jewels still owed";
    EXPECT_EQ(Menu().ObjectiveBinding[1].TextCount->Value(), std::to_string(2 - Collected('B')));
    // Gives a wrongly declared win the time to change the state.
    Wait(1);
    EXPECT_EQ(Screen(), "PlayingState") << "the red jewels beyond the one asked for paid for blue ones";
}

TEST_F(PlayScreen, TheLastMoveCanStillWin)
{
    Start(Level("Moves: 1\nObjectives: [{Collect: Red, Count: 3}]"));
    Drag(MatchFrom, MatchTo);
    // Stops at the first state after play, so a defeat that came before the win would be caught by
    // name.
    RunUntil([] { return Screen() != "PlayingState"; });
    EXPECT_EQ(Screen(), "PreWinGameState");
    // The win is declared while the board still moves; a defeat, in the next test, comes only once
    // it is still.
    EXPECT_TRUE(Context().IsAnythingInProgress());
}

TEST_F(PlayScreen, DefeatWaitsForTheBoard)
{
    Start(Level("Moves: 1"));
    Drag(MatchFrom, MatchTo);
    Until("LoseGameState");
    EXPECT_FALSE(Context().IsAnythingInProgress());
    EXPECT_GE(Collected('R'), 3);
}

TEST_F(PlayScreen, ALevelStartsWithItsMovesAndItsExtraOnes)
{
    Start(Level("Moves: 10\nExtraMoves: 3"));
    // 10 moves and 3 extra ones are joined into a single limit of 13.
    EXPECT_EQ(Game().SwapLimit, 13);
    EXPECT_EQ(Menu().TextMoves->Value(), "13");
}

TEST_F(PlayScreen, ALevelOfNoMovesHasNoLimit)
{
    Start(Level("Moves: 0"));
    Drag(MatchFrom, MatchTo);
    Settle();
    Wait(1);
    EXPECT_EQ(Screen(), "PlayingState");
    EXPECT_GE(Collected('R'), 3) << "the swap was played";
    // The limit stays at 0 after a swap. Were it counted down to -1, or 0 read as no moves left,
    // the level would not go on.
    EXPECT_EQ(Game().SwapLimit, 0);
}

TEST_F(PlayScreen, StarsStandAlongTheScoreBarAndLightUp)
{
    Start(Level("Stars: [1000, 2000, 3000, 5000]"));
    const auto x = [](const engine::SceneObject* marker) { return marker->LocalPosition().x; };
    const float gap = x(Menu().TwoStarsRoot) - x(Menu().OneStarRoot);
    // The bar ends at the fourth score, 5000, so 1000 points take a fifth of the usable width, and
    // the markers at 1000, 2000 and 3000 stand equally far apart.
    EXPECT_NEAR(gap, (Menu().SliderScoreRoot->LocalRect().Width() - Menu().OneStarRoot->LocalRect().Width() - 13) / 5,
                0.01);
    EXPECT_NEAR(x(Menu().ThreeStarsRoot) - x(Menu().TwoStarsRoot), gap, 0.01);

    Game().Score = 2000;
    Step();
    EXPECT_TRUE(Menu().TwoStars->IsActiveSelf());
    EXPECT_FALSE(Menu().ThreeStars->IsActiveSelf());
    // The stars light up within one step, but the bar glides: its target is 2000 / 5000 = 0.4, and
    // the first step covers a sixth of the way.
    EXPECT_NEAR(Menu().SliderScore->Value(), 0.4 / 6, 0.001);
    Wait(2);
    EXPECT_NEAR(Menu().SliderScore->Value(), 0.4, 0.001);

    // Each star lights up on its own score, not a point later.
    for (const auto& [score, stars] : {std::pair{999, 0}, {1000, 1}, {2999, 2}, {3000, 3}, {9000, 3}}) {
        Game().Score = score;
        Step();
        // The flags add up to the number of lit stars. A score of 9000 is past the fourth mark and
        // still lights three.
        const int lit =
            Menu().OneStar->IsActiveSelf() + Menu().TwoStars->IsActiveSelf() + Menu().ThreeStars->IsActiveSelf();
        EXPECT_EQ(lit, stars) << "at a score of " << score;
    }
    Wait(2);
    // 9000 / 5000 would be 1.8, so the bar has to stop at its full length.
    EXPECT_NEAR(Menu().SliderScore->Value(), 1, 0.001) << "the bar ends at the top of the fourth score";
}

TEST_F(PlayScreen, BoosterButtonsLeadToAimingOrToTheShop)
{
    StartWithBoosters();
    const BoosterBinding& hammer = Menu().Boosters[0];
    // Notes the state that the press led to before going back, so that each case starts again from
    // ordinary play.
    const auto pressAndReturn = [&] {
        Press(hammer.Root);
        const std::string reached = Screen();
        Back();
        EXPECT_EQ(Screen(), "PlayingState");
        return reached;
    };

    Player().Boosters[hammer.Type] = 1;
    EXPECT_EQ(pressAndReturn(), "ActivateBoosterState");
    Player().Boosters[hammer.Type] = 0;
    EXPECT_EQ(pressAndReturn(), "GoldBarShopState");
    // The count is still 0 here, so the endless time alone must open the aiming.
    Player().MapEndlessBoostersTime[hammer.Type] = platform::Clock::UtcNow().AddSeconds(600);
    EXPECT_EQ(pressAndReturn(), "ActivateBoosterState");

    // The endless time is still running and nothing waits for the board to settle, so only its
    // movement can hold this press back.
    Swap(MatchFrom, MatchTo);
    Press(hammer.Root);
    EXPECT_EQ(Screen(), "PlayingState") << "not while the board moves";
}

TEST_F(PlayScreen, TwoFingersInOneFrameMakeOneTransition)
{
    StartWithBoosters();
    Player().Boosters[BoosterType::Hammer] = 0;
    // Both fingers go down before the one Step, so both buttons are hit in the same frame. With no
    // hammer left, the first leads to the shop.
    Touch(*Menu().Boosters[0].Root, 0);
    Touch(Menu().ButtonPause->Object(), 1);
    Step();
    EXPECT_EQ(Screen(), "GoldBarShopState");
    // A pause sets the time scale to 0, so 1 shows that the second touch did not take hold as
    // well.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(PlayScreen, PauseFreezesAMovingBoardAndResumesIt)
{
    Start(Level(""));
    Swap(MatchFrom, MatchTo);
    // Two steps set the swap moving without letting it finish, so there is something to freeze.
    Step(2);
    Back();
    Back();
    EXPECT_EQ(Screen(), "QuitConfirmState");
    // Leaves the question about quitting and returns to the pause, which must still hold the
    // board: two more seconds bring no jewels.
    Back();
    Wait(2);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(Collected('R'), 0);
    EXPECT_FALSE(MainModel::Instance().FlyingObjectivesRoot->IsActiveSelf());

    Press(Menu().ButtonPauseResume);
    Settle();
    EXPECT_GE(Collected('R'), 3);
    EXPECT_TRUE(MainModel::Instance().FlyingObjectivesRoot->IsActiveSelf());
}

TEST_F(PlayScreen, QuittingIsFreeWithEndlessLives)
{
    Start(Level(""));
    Player().Lives = 2;
    Player().NextLifeUtc = platform::Clock::UtcNow().AddSeconds(600);
    Player().MapEndlessBoostersTime[BoosterType::Lives] = platform::Clock::UtcNow().AddSeconds(600);
    Back();
    Back();
    EXPECT_FALSE(Menu().ButtonQuitYesMinusLife->IsActiveSelf());
    Press(Menu().ButtonQuitYes);
    // Quitting leaves the count as it was. A defeat under endless lives fills it up to 5 instead,
    // as a test below shows.
    EXPECT_EQ(Player().Lives, 2);
    EXPECT_FALSE(engine::Screen::IsKeptAwake());
}

TEST_F(PlayScreen, ALevelCanBeLeftWhenNothingCanBeSaved)
{
    Start(Level(""));
    Back();
    Back();
    // With the data folder gone, whatever quitting tries to save there fails, and the way to the
    // map must stay open all the same.
    remove_all(platform::Device::DataFolder());
    Press(Menu().ButtonQuitYes);
    Until("MapGameState");
    EXPECT_EQ(DebugExt::CodeCount(DebugErrorCode::GameContextAlreadyDestroyed), 0);
}

class LoseScreen : public LevelScreenFixture {};

TEST_F(LoseScreen, EachContinueCostsMoreAndGivesTheLifeBack)
{
    Start(Level(""));
    // 22 bars pay for continues at 5 and 10, leaving 17 and then 7, which is too little for the
    // third at 15.
    Player().GoldBarsCurrent = 22;
    for (const auto& [price, goldLeft] : {std::pair{"5", 17}, {"10", 7}}) {
        LoseByMoves();
        // The life is taken as soon as the defeat shows, and a paid continue gives it back.
        EXPECT_EQ(Player().Lives, 4);
        EXPECT_EQ(Menu().TextKeepPlayingPrice->Value(), price);
        Press(Menu().ButtonLoseContinue);
        EXPECT_EQ(Player().GoldBarsCurrent, goldLeft);
        EXPECT_EQ(Player().Lives, 5);
        EXPECT_EQ(Game().SwapLimit, 5);
    }

    LoseByMoves();
    Press(Menu().ButtonLoseContinue);
    // A continue that cannot be paid for leads to the shop, and coming back from it leaves price,
    // bars and lives untouched.
    EXPECT_EQ(Screen(), "RealMoneyShopState");
    Back();
    EXPECT_EQ(Screen(), "LoseGameState");
    EXPECT_EQ(Menu().TextKeepPlayingPrice->Value(), "15");
    EXPECT_EQ(Player().GoldBarsCurrent, 7);
    EXPECT_EQ(Player().Lives, 4);
}

TEST_F(LoseScreen, TheLivesShownIncludeTheOneAtStake)
{
    Start(Level(""));
    Player().Lives = 4;
    Player().NextLifeUtc = platform::Clock::UtcNow().AddSeconds(200.9);
    LoseByMoves();
    // The defeat has already taken one of the 4 lives, but the screen counts it in, since a
    // continue would return it.
    EXPECT_EQ(Menu().TextLoseLivesCount->Value(), "4");
    EXPECT_EQ(Menu().TextLoseLivesTimer->Value(), "03:20");

    platform::Clock::Advance(platform::TimeSpan::FromSeconds(201));
    Step();
    // One life has come back, making 4, and the one at stake makes 5, so the timer gives way to
    // "Full".
    EXPECT_EQ(Menu().TextLoseLivesCount->Value(), "5");
    EXPECT_EQ(Menu().TextLoseLivesTimer->Value(), "Full");

    platform::Clock::Advance(platform::TimeSpan::FromSeconds(Constants::LifeRespawnSeconds));
    Step();
    ASSERT_EQ(Player().Lives, Constants::MaxLives) << "every life has come back while the screen was up";
    EXPECT_EQ(Menu().TextLoseLivesCount->Value(), "5") << "no more than the most a player can have";
}

TEST_F(LoseScreen, TheNextLifeComesOnItsSecond)
{
    Start(Level(""));
    Player().Lives = 3;
    Player().NextLifeUtc = platform::Clock::UtcNow().AddSeconds(100.5);
    LoseByMoves();
    // Measured from the time now, because losing the level may itself use up some of the 100.5
    // seconds.
    platform::Clock::Advance(Player().NextLifeUtc - platform::Clock::UtcNow() - platform::TimeSpan::FromSeconds(0.4));
    Step();
    // Less than a second is left, which reads as 00:00, yet the life must not be counted before
    // its time.
    EXPECT_EQ(Menu().TextLoseLivesCount->Value() + " " + Menu().TextLoseLivesTimer->Value(), "3 00:00");

    platform::Clock::Advance(platform::TimeSpan::FromSeconds(0.4));
    Step();
    // The life has arrived and a new wait of 15 minutes has just begun, so the timer already reads
    // 14:59.
    EXPECT_EQ(Menu().TextLoseLivesCount->Value() + " " + Menu().TextLoseLivesTimer->Value(), "4 14:59");
}

TEST_F(LoseScreen, EndlessLivesAreFilledUpInsteadOfTaken)
{
    Start(Level(""));
    Player().Lives = 1;
    Player().MapEndlessBoostersTime[BoosterType::Lives] = platform::Clock::UtcNow().AddSeconds(600.9);
    LoseByMoves();
    EXPECT_EQ(Player().Lives, 5);
    EXPECT_EQ(Menu().TextLoseLivesTimer->Value(), "10:00");
    EXPECT_TRUE(Menu().TextLoseLivesEndless->IsRunning());
    // The sign for endless lives stands in place of the count.
    EXPECT_FALSE(Menu().TextLoseLivesCount->IsRunning());
    EXPECT_FALSE(Menu().ButtonLoseMinusLife->IsActiveSelf());

    Player().GoldBarsCurrent = 5;
    Press(Menu().ButtonLoseContinue);
    EXPECT_EQ(Screen(), "PlayingState");
    EXPECT_EQ(Player().Lives, 5) << "none was taken, and none is given back over the top";
}

TEST_F(LoseScreen, OnlyTheTopOfTheVideoLadderSendsButterflies)
{
    Start(Level(""));
    for (const auto& [videos, moves, butterflies] : {std::tuple{1, 2, 0}, {2, 3, 0}, {3, 3, 2}}) {
        // Starting from 0 makes the limit after the claim equal to the moves that the videos
        // earned.
        Game().SwapLimit = 0;
        const auto input = std::make_shared<InputController>(MainModel::Instance().EventSystem);
        // Enters the reward state directly with the number of videos watched, so no advertisement
        // has to play.
        MainModel::Instance().SetState(
            std::make_shared<LoseGameRewardAdsState>(Context().shared_from_this(), input, false, videos));
        Press(Menu().ButtonLoseRewardClaim);
        EXPECT_EQ(Game().SwapLimit, moves) << videos << " videos";
        EXPECT_EQ(Grid().UpdateList.Count(), butterflies) << videos << " videos";
    }
    Settle();
    // No swap was played, so the score can only come from the butterflies.
    EXPECT_GT(Game().Score, 0);
}

class TutorialScreen : public LevelScreenFixture {
protected:
    static TutorialMenuBinding& Overlay() { return Menus().TutorialMenu; }

    // Allows just the swap that makes the fixture's match, and ends when it is played.
    static TutorialStep SwapStep()
    {
        return {.Action = TutorialActionType::NextStepOnSwap,
                .LimitMovement = true,
                .AllowMoveFrom = {MatchFrom.X, MatchFrom.Y},
                .AllowMoveTo = {MatchTo.X, MatchTo.Y},
                .BottomMessageKey = "Moves"};
    }

    static TutorialStep TapStep() { return {.Action = TutorialActionType::NextStepOnTap, .FullBlock = true}; }

    // Starts a level with the given steps and returns once the first one waits for the player, so
    // a test can act at once.
    void Teach(std::vector<TutorialStep> steps, std::string yaml = "", BoosterType booster = BoosterType::None)
    {
        TestLevel level = Level(std::move(yaml));
        level.Tutorial.Steps = std::move(steps);
        level.Tutorial.Booster = booster;
        Begin(level);
        Until("TutorialWaitStepState");
        Step(2);
    }

    // Takes the cell's place on the screen into the interface's world and then into each mask's
    // own space. A result of 1 means shaded once; 2 would mean that masks overlap there.
    static int MasksOver(Point cell)
    {
        const engine::Vec2 point = MainModel::Instance().InterfaceCamera->ScreenToWorld(ScreenPosition(cell));
        return static_cast<int>(std::ranges::count_if(Overlay().InterfaceMask, [&](const engine::SceneObject* mask) {
            return mask->LocalRect().Contains(mask->WorldToLocal(point));
        }));
    }
};

TEST_F(TutorialScreen, MasksCoverEveryCellButTheStepsOnce)
{
    // The bounds are inclusive: columns 1 to 2 and rows 3 to 6 leave 8 cells open. All four
    // differ, so mixed-up edges would show.
    TutorialStep step = TapStep();
    step.HideLeft = 1;
    step.HideRight = 2;
    step.HideTop = 3;
    step.HideBottom = 6;
    Teach({step});
    for (const Point cell : AllCells()) {
        const bool open = cell.X >= 1 && cell.X <= 2 && cell.Y >= 3 && cell.Y <= 6;
        EXPECT_EQ(MasksOver(cell), open ? 0 : 1) << cell.X << ", " << cell.Y;
    }
}

TEST_F(TutorialScreen, AnEarlyTapDoesNotSkipTheMessage)
{
    Teach({TapStep(), SwapStep()});
    // The tap after 1.3 seconds is ignored and the one some 0.3 seconds later counts, so the
    // message becomes skippable between the two.
    Wait(1.3f);
    Press(Overlay().FullBlockButton);
    EXPECT_EQ(Context().TutorialContext.StepIndex, 0);
    Wait(0.3f);
    Press(Overlay().FullBlockButton);
    EXPECT_EQ(Context().TutorialContext.StepIndex, 1);
}

TEST_F(TutorialScreen, VictoryWaitsForTheEndOfTheScript)
{
    // The swap meets the goal while the tap step is still to come.
    Teach({SwapStep(), TapStep()}, "Objectives: [{Collect: Red, Count: 3}]");
    Drag(MatchFrom, MatchTo);
    Until("TutorialSetupStepState");
    // Leaves time for a win that did not wait for the script.
    Wait(2);
    EXPECT_EQ(Screen(), "TutorialWaitStepState");
    Press(Overlay().FullBlockButton);
    Until("PreWinGameState");
}

TEST_F(TutorialScreen, APauseComesBackToTheSameStep)
{
    Teach({SwapStep()});
    Back();
    EXPECT_FALSE(Overlay().InGameTutorialRoot->IsActiveSelf());
    Press(Menu().ButtonPauseClose);
    Wait(2);
    EXPECT_EQ(Screen(), "TutorialWaitStepState");
    EXPECT_TRUE(Overlay().TextBottom->IsRunning());
    // The message has to be fully opaque again, not left partway through a fade.
    EXPECT_EQ(Overlay().TextBottom->Color.A, 1);
}

TEST_F(TutorialScreen, APauseWhileTheLastStepPlaysOutComesBackToOrdinaryPlay)
{
    Teach({SwapStep()});
    Drag(MatchFrom, MatchTo);
    // Stops the moment the script has ended, so the pause has no step to come back to.
    RunUntil([&] { return !Context().TutorialContext.IsInTutorial(); });
    Back();
    Press(Menu().ButtonPauseResume);
    EXPECT_EQ(Screen(), "PlayingState");
}

TEST_F(TutorialScreen, TheTaughtBoosterIsFree)
{
    TutorialStep smash{.Action = TutorialActionType::NextStepOnBooster, .AllowMoveFrom = {0, 0}};
    Player().Boosters[BoosterType::Hammer] = 2;
    Teach({smash}, "", BoosterType::Hammer);
    // The lesson's own button is pressed here, not the Root that ordinary play uses.
    Press(Menu().Boosters[0].PairButton);
    EXPECT_EQ(Screen(), "ActivateBoosterState");
    Step(2);
    Tap({4, 4});
    Until("PlayingState");
    EXPECT_GE(Collected('R'), 1);
    // The hammer was used, yet both that the player owned are still there.
    EXPECT_EQ(Player().Boosters[BoosterType::Hammer], 2);
}

} // namespace
} // namespace thicket
