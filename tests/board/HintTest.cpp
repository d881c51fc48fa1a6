/*
 * Checks which moves the board offers, how they are scored, and when a hint or a highlight
 * appears. Boards are drawn as text, and Wait runs the level up to just before and just after a
 * delay, so the tests depend on the hint timing. The last case drives a tutorial, which replaces
 * the free choice of moves with its own.
 */
#include "board/HintEntry.h"
#include "board/TutorialContext.h"
#include "data/Persistence.h"
#include "engine/scene/SceneObject.h"
#include "screens/level/GameMenuBinding.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"
#include "support/BoardFixture.h"

#include <algorithm>

namespace thicket {
namespace {

class HintTest : public BoardFixture {
protected:
    // Gives 0 both when there is no move and when the moves are worth nothing.
    int BestScore()
    {
        int best = 0;
        for (const HintEntry& move : Context().PossibleMoves())
            best = std::max(best, move.Score);
        return best;
    }

    static bool IsObjectiveLit()
    {
        return MainModel::Instance().Menu->GameMenu.ObjectiveBinding[0].HighlightRoot->IsActiveSelf();
    }
};

TEST_F(HintTest, MovesAreRankedByWhatTheyMake)
{
    const std::pair<const char*, int> cases[] = {
        {"RRGB", 0},
        {"RRGR", 3},
        {"R@ R G R", 3 + 6},
        {"RRGR / GBRB", 5},
        {"RRB / RGR", 17},
        {"RRYR / BGRP / GBRY", 20},
        {"RRGRR / GBRBY", 100},
        {"R- G|", 4 * 4},
        {"R+ G%", 4 * 5},
        {"* G", 119},
        {"* G@", 30 * 8},
        {"* *", 30 * 30},
        {"* X", 0},
    };
    for (const auto& [items, score] : cases) {
        // For RRB / RGR the best move swaps G and R in the lower row: the square of four R scores
        // 17, where a row of three would score 3. Two specials multiply their values, as 4 * 5
        // does for R+ and G%.
        Start({.Items = items});
        const std::string before = Text();
        EXPECT_EQ(BestScore(), score) << items;
        // Moves are tried out to score them, and the board must look the same afterwards.
        EXPECT_EQ(Text(), before);
    }
}

TEST_F(HintTest, FrozenItemsMatchButDoNotMove)
{
    Start({.Items = "RRGR", .Cover = "...1"});
    // The only useful move needs the frozen R. Below, the ice lies on the other two, which need
    // not move to be matched.
    EXPECT_EQ(BestScore(), 0);
    Start({.Items = "RRGR", .Cover = "11.."});
    EXPECT_EQ(BestScore(), 3);
}

TEST_F(HintTest, TheBestMoveIsNudgedAfterAWhileAndForgottenOnAMatch)
{
    Start({.Items = "RRGR#YYGY / GBRB#GBPB"});
    Wait(2.2f);
    EXPECT_FALSE(Context().Hint().IsValid());
    Wait(0.6f);
    const HintEntry& hint = Context().Hint();
    ASSERT_TRUE(hint.IsValid());
    // Moving R up from (2, 1) completes four in a row, worth more than the three that the right
    // half offers. The other three are the pair items.
    EXPECT_EQ(hint.Point(), Point(2, 1));
    EXPECT_EQ(hint.VerticalDirection, -1);
    EXPECT_EQ(hint.PairItemCount, 3);
    // The nudge goes in the direction of the move, here up, and shows only in the physics
    // position.
    RunUntil([this] { return Item({2, 1}).PhysicsViewPosition().y > Item({2, 1}).ViewPosition().y + 0.01f; });

    // This match lies beyond the hole and touches none of the hinted items, yet the hint is
    // dropped.
    Swap({8, 0}, {7, 0});
    Settle();
    EXPECT_FALSE(Context().Hint().IsValid());

    // Once the level is over, the board takes no more moves, and none is suggested.
    Start({.Items = "RRGR#YYGY / GBRB#GBPB"});
    Grid().ItemSwapLocked = true;
    Wait(6);
    EXPECT_FALSE(Context().Hint().IsValid());
    EXPECT_FALSE(IsObjectiveLit());
}

TEST_F(HintTest, ObjectivesLightUpOnlyInEarlyLevelsAndWithHintsOn)
{
    // Index 30 is the last that lights up, between 4.7 and 5.3 seconds; 31 below stays dark.
    Start({.Items = "RRGR", .Index = 30});
    Wait(4.7f);
    EXPECT_FALSE(IsObjectiveLit());
    Wait(0.6f);
    EXPECT_TRUE(IsObjectiveLit());
    Context().ResetHint();
    EXPECT_FALSE(IsObjectiveLit());

    Start({.Items = "RRGR", .Index = 31});
    Wait(6);
    EXPECT_FALSE(IsObjectiveLit());

    Persistence::Player().HintsOn = false;
    Start({.Items = "RRGR"});
    Wait(6);
    EXPECT_FALSE(IsObjectiveLit());
    EXPECT_FALSE(Context().Hint().IsValid());
}

TEST_F(HintTest, TheLastFewCellsOfAnObjectiveAreHighlighted)
{
    const auto shown = [] {
        // Highlights are active children of the play field, so the growth in their number during
        // the wait counts them.
        return std::ranges::count_if(MainModel::Instance().PlayField->Children(), &engine::SceneObject::IsActiveSelf);
    };
    const auto highlights = [&](const char* board, const char* objective) {
        // Doubled braces come out of fmt::format as single ones, as the YAML needs.
        Start({.Board = board, .Yaml = fmt::format("Objectives: [{{Clear: {}}}]", objective)});
        const auto before = shown();
        Wait(4);
        return shown() - before;
    };
    // Five cells are few enough and six are too many. The cell marked L counts once, like the
    // others.
    EXPECT_EQ(highlights("lLlll.", "Leaves"), 5);
    EXPECT_EQ(highlights("llllll", "Leaves"), 0);
    EXPECT_EQ(highlights("..2", "Fossils"), 0);
}

TEST_F(HintTest, ATutorialAllowsOnlyItsMoveAndAdvancesOnTheRightAction)
{
    TestLevel level{.Items = "RRGR#YYGY"};
    level.Tutorial.Booster = BoosterType::Hammer;
    level.Tutorial.Steps = {
        {.Action = TutorialActionType::NextStepOnSwap,
         .LimitMovement = true,
         .AllowMoveFrom = {8, 0},
         .AllowMoveTo = {7, 0}},
        {.Action = TutorialActionType::NextStepOnTap, .FullBlock = true},
    };
    Start(level);
    TutorialContext& tutorial = Context().TutorialContext;
    ASSERT_TRUE(tutorial.SetupTutorialStep());
    EXPECT_EQ(Context().Hint().Point(), Point(8, 0));
    EXPECT_TRUE(tutorial.IsHintBlocked());
    EXPECT_TRUE(tutorial.IsFreeBooster(BoosterType::Hammer));

    tutorial.OnScreenTap();
    // This would match three R, but the step allows only its own pair, so nothing moves and no
    // score is made. The tap before it does not count for a step that waits for a swap.
    Swap({3, 0}, {2, 0});
    Settle();
    EXPECT_EQ(Game().Score, 0);
    EXPECT_EQ(tutorial.StepIndex, 0);

    // The allowed pair is accepted in the opposite direction too.
    Swap({7, 0}, {8, 0});
    Settle();
    EXPECT_EQ(tutorial.StepIndex, 1);
    EXPECT_FALSE(tutorial.IsHintBlocked()) << "a blocker on the last step leaves the hints alone";

    tutorial.OnScreenTap();
    // The first tap ends the last step; the second finds none left, and the index stays at 2, the
    // number of steps.
    tutorial.OnScreenTap();
    EXPECT_EQ(tutorial.StepIndex, 2);
    EXPECT_FALSE(tutorial.SetupTutorialStep());
    EXPECT_FALSE(tutorial.IsFreeBooster(BoosterType::Hammer));
}

} // namespace
} // namespace thicket
