/*
 * Checks how a swap is decided: whether it stays or is sent back, what it costs, and what two
 * specials turn into when they are swapped. Tests that care about the outcome alone settle the
 * board and compare its text, the move count and the free-swap flags with what they were. Those
 * that look at the decision itself stop in the frame in which it is made, because the effects
 * chosen there are soon used up.
 */
#include "board/TutorialContext.h"
#include "common/DebugExt.h"
#include "support/BoardFixture.h"

namespace thicket {
namespace {

using enum EffectType;

// With the top row all holes, nothing drops in.
constexpr const char* NoRefills = "SpawnAtTops: false";

class ItemSwap : public BoardFixture {
protected:
    // Runs to the frame in which the swap is decided.
    void SwapAndArrive(Point from, Point to)
    {
        // Held from before the swap, as the cell may belong to another item afterwards.
        const ItemController& dragged = Item(from);
        Swap(from, to);
        // Read after Swap has put the item into its swapping state. The wait ends when the item's
        // current state is another object, whichever state that is.
        const ItemState* swapping = &dragged.CurrentState();
        RunUntil([&] { return &dragged.CurrentState() != swapping; });
    }
};

TEST_F(ItemSwap, ASwapThatIsRefusedOrMakesNoMatchIsSentBackAndCostsNothing)
{
    // Allows just the move from (0, 0) to (0, 1), while the cases below swap (2, 1) with (2, 0).
    TutorialDescriptor otherMove;
    otherMove.Steps.push_back({.Action = TutorialActionType::NextStepOnSwap,
                               .LimitMovement = true,
                               .AllowMoveFrom = {0, 0},
                               .AllowMoveTo = {0, 1}});
    // The last three boards would make a match, RRR in the top row, so nothing but the refusal can
    // send the swap back. One move is left by default, so a move wrongly spent would show as 0.
    const struct {
        const char* Name;
        TestLevel Level;
        int Moves = 1;
        bool IsLocked = false;
    } cases[] = {
        {"no match", {.Items = "RRGY / GYBP"}},
        {"a colour bomb with a rock", {.Items = "RRXY / GY*P"}},
        {"no moves left", {.Items = "RRGY / GYRP"}, 0},
        {"a locked board", {.Items = "RRGY / GYRP"}, 1, true},
        {"not the tutorial's move", {.Items = "RRGY / GYRP", .Tutorial = otherMove}},
    };
    for (const auto& [name, level, moves, isLocked] : cases) {
        SCOPED_TRACE(name);
        Start(level);
        const std::string before = Text();
        Game().SwapLimit = moves;
        Grid().ItemSwapLocked = isLocked;
        Swap({2, 1}, {2, 0});
        Settle();
        EXPECT_EQ(Text(), before);
        EXPECT_EQ(Game().SwapLimit, moves);
        EXPECT_EQ(Item({2, 1}).ViewPosition(), GridModel::WorldPos(2, 1));
        EXPECT_FALSE(Item({2, 1}).IsSwapped);
        EXPECT_EQ(Context().TutorialContext.StepIndex, 0);
    }
}

TEST_F(ItemSwap, AFreeSwapStaysWithoutAMatchAndOutlastsARefusal)
{
    Start({.Items = "RRGY / GYBP"});
    Context().IsForcedFreeSwap = true;
    Grid().ItemSwapLocked = true;
    Swap({2, 1}, {2, 0});
    Settle();
    // The lock refused the swap before the free swap was used, so it is still there for the next
    // try.
    EXPECT_TRUE(Context().IsForcedFreeSwap);

    Grid().ItemSwapLocked = false;
    Swap({2, 1}, {2, 0});
    Settle();
    EXPECT_EQ(Text(), "R R B Y / G Y G P");
    // The limit is still the 50 moves that the level started with: a free swap costs none.
    EXPECT_EQ(Game().SwapLimit, 50);
    EXPECT_FALSE(Context().IsForcedFreeSwap);
}

TEST_F(ItemSwap, ARefusalEndsAFreeSwapWhoseBoosterWasUsedOnIt)
{
    const struct {
        const char* Name;
        TestLevel Level;
        Point From;
        Point To;
    } cases[] = {
        {"two items", {.Items = "RRGY / GYRP"}, {2, 1}, {2, 0}},
        {"into an empty cell", {.Items = "###### / RR.R.G", .Yaml = NoRefills}, {3, 1}, {2, 1}},
    };
    for (const auto& [name, level, from, to] : cases) {
        SCOPED_TRACE(name);
        Start(level);
        const std::string before = Text();
        // With the used flag set as well, a refusal has to clear both flags, unlike in the test
        // above, where the free swap is kept.
        Context().IsForcedFreeSwap = Context().IsForcedFreeSwapUsed = true;
        Grid().ItemSwapLocked = true;
        Swap(from, to);
        Settle();
        EXPECT_EQ(Text(), before);
        EXPECT_FALSE(Context().IsForcedFreeSwap);
        EXPECT_FALSE(Context().IsForcedFreeSwapUsed);
    }
}

TEST_F(ItemSwap, AnItemMovesIntoAnEmptyCellOnlyToMakeAMatch)
{
    Start({.Items = "###### / RR.R.G", .Yaml = NoRefills});
    SwapAndArrive({5, 1}, {4, 1});
    Wait(0.2f);
    // The grid has the item in column 5 again while its view still stands in column 4.
    EXPECT_EQ(Item({5, 1}).ViewPosition(), GridModel::WorldPos(4, 1)) << "it lingers before it slides back";
    Settle();
    EXPECT_EQ(Text(), "# # # # # # / R R _ R _ G");
    EXPECT_EQ(Game().SwapLimit, 50);

    // Moving red from column 3 into the gap at column 2 completes RRR, which is consumed and costs
    // one move.
    Drag({3, 1}, {2, 1});
    Settle();
    EXPECT_EQ(Text(), "# # # # # # / _ _ _ _ _ G");
    EXPECT_EQ(Game().SwapLimit, 49);
}

TEST_F(ItemSwap, TwoSpecialsCombineByThePairTable)
{
    // In the items' text, - is a horizontal line, | a vertical one, + both lines, @ nine cells, %
    // a butterfly and * a colour bomb. A partner left with None has given its effect to the
    // dragged item, which carries the combined one.
    const struct {
        const char* Items;
        EffectType Dragged;
        EffectType Partner;
    } cases[] = {
        {"R- G-", BothLines, None},
        {"R| G-", BothLines, None},
        {"R| G|", BothLines, None},
        {"R@ G@", TwentyFiveCells, None},
        {"R@ G|", NineCellsSixLinesVertical, None},
        {"R- G@", NineCellsSixLinesHorizontal, None},
        {"R% G@", ButterflyNineCells, None},
        {"R- G%", ButterflyHorizontal, None},
        {"R% G|", ButterflyVertical, None},
        {"R% G%", TwoButterflies, Butterfly},
        {"* G@", HypercolorNineCells, NineCells},
        {"R- *", Horizontal, HypercolorLinesHorizontal},
        {"* G|", HypercolorLinesVertical, Vertical},
        {"R% *", Butterfly, HypercolorButterfly},
        {"* G+", HyperColor, BothLines},
        {"* *", ClearEntireFieldRight, ClearEntireFieldLeft},
        {"R+ G-", BothLines, Horizontal},
    };
    for (const auto& [items, draggedEffect, partnerEffect] : cases) {
        SCOPED_TRACE(items);
        // The other items all differ in colour, so no match of three can take part in the result.
        Start({.Items = std::string(items) + " Y / B P O"});
        const ItemController& dragged = Item({0, 0});
        const ItemController& partner = Item({1, 0});
        SwapAndArrive({0, 0}, {1, 0});
        EXPECT_EQ(dragged.Effect(), draggedEffect);
        EXPECT_EQ(partner.Effect(), partnerEffect);
        EXPECT_EQ(partner.HasEffectView(), partnerEffect != None);
        Settle();
        // The swap costs a move for every pair, including those that keep their own effects.
        EXPECT_EQ(Game().SwapLimit, 49);
        EXPECT_FALSE(dragged.IsOnBoard());
    }
    // Counted over the whole table: exactly one report, though both "* G+" and "R+ G-" leave the
    // two effects as they were.
    EXPECT_EQ(DebugExt::CodeCount(DebugErrorCode::UnsupportedPairEffect), 1);
    ExpectCode(DebugErrorCode::UnsupportedPairEffect);
}

TEST_F(ItemSwap, OfTwoColourBombsInAColumnTheUpperClearsTheTop)
{
    Start({.Items = "*R / *G"});
    SwapAndArrive({0, 1}, {0, 0});
    // The side follows from where a bomb ends up: this one was dragged to the upper cell. In the
    // table above, the bomb dragged to the right clears the right.
    EXPECT_EQ(Item({0, 0}).Effect(), ClearEntireFieldTop);
    EXPECT_EQ(Item({0, 1}).Effect(), ClearEntireFieldBottom);
}

} // namespace
} // namespace thicket
