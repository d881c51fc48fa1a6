/*
 * Checks what a match or a direct blow takes from a cell: the covers, leaves and frames over it,
 * or the item itself. Each test deals a small board written as text, makes a swap or strikes a
 * cell directly, lets the board come to rest with Settle, and only then reads the props, items and
 * collected counts. Rows run from the top and are split by slashes; a point is column, then row.
 */
#include "board/CascadeTracker.h"
#include "board/input/InputController.h"
#include "items/states/DestroyStates.h"
#include "support/BoardFixture.h"

namespace thicket {
namespace {

using enum PropType;
using Result = ItemConsumingState::ConsumeResult;

constexpr const char* NoRefills = "SpawnAtTops: false";

class ConsumingRules : public BoardFixture {
protected:
    // What a booster does before it strikes.
    void BeginAction()
    {
        Context().CascadeTracker.BeginCascade(false);
        Context().Input().ResetAllInputStates(Context());
    }
};

TEST_F(ConsumingRules, AMatchHitsOnlyTheTopmostPropOfItsCell)
{
    const struct {
        const char* Name;
        const char* Board;
        const char* Cover;
        const char* Frames;
        PropType Left;
        bool ItemSurvives;
    } cases[] = {
        {"a frame of its colour", ".", ".", "R", None, false},
        {"a frame of another colour", ".", ".", "G", ColorFrame, false},
        {"leaves over a frame", "l", ".", "R", ColorFrame, false},
        {"double leaves", "L", ".", ".", Block, false},
        {"ice over leaves and a frame", "l", "1", "R", Block | ColorFrame, true},
        {"double ice", ".", "2", ".", Freeze1, true},
        {"chains over ice", ".", "1C .", ".", Freeze1 | Chains1, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // Puts the case's cell at column 0 of row 1, where the leftmost red item lies.
        const auto layer = [](const char* cell) { return std::string(". / ") + cell; };
        Start({.Items = "#### / RRGR",
               .Board = layer(test.Board),
               .Cover = layer(test.Cover),
               .Frames = layer(test.Frames),
               .Yaml = NoRefills});
        // Turns RRGR into RRRG, so the match covers columns 0 to 2 and includes the cell under
        // test.
        Swap({3, 1}, {2, 1});
        Settle();
        EXPECT_EQ(Props({0, 1}), test.Left);
        EXPECT_EQ(TextAt({0, 1}), test.ItemSurvives ? "R" : "_");
        // A red held by ice or chains is not consumed with its match, which leaves two to collect
        // out of three.
        EXPECT_EQ(Collected('R'), test.ItemSurvives ? 2 : 3);
    }
}

TEST_F(ConsumingRules, AMatchHitsEachFossilBesideItOnceAndBreaksFreeRocks)
{
    // The L of red touches the fossil from two sides.
    Start({.Items = "##### / R.### / R.XX# / GRRY# / R####",
           .Board = "..... / .#... / .3... / ..... / .....",
           .Cover = "..... / ..... / ...1. / ..... / .....",
           .Yaml = NoRefills});
    // Red arrives at (0, 3) and completes both a column and a row of three. The fossil at (1, 2)
    // has the column to its left and the row below it, yet loses one layer, from 3 to 2.
    Swap({0, 4}, {0, 3});
    Settle();
    EXPECT_EQ(Props({1, 2}), Barrier2);
    // The free rock at (2, 2) lies right above the matched row.
    EXPECT_EQ(Collected('X'), 1);

    Start({.Items = "#### / X### / RRGR", .Cover = ". / 1", .Yaml = NoRefills});
    Swap({3, 2}, {2, 2});
    Settle();
    EXPECT_EQ(TextAt({0, 1}), "X") << "ice keeps a rock whole";
    EXPECT_EQ(Collected('X'), 0);
}

TEST_F(ConsumingRules, ASingleBlowTakesOneThingAtATimeFromTheTop)
{
    Start({.Items = "## / RA / #G", .Board = ". / l", .Cover = ". . / 1C .", .Frames = ". / G", .Yaml = NoRefills});
    const auto strike = [this](Point cell) {
        BeginAction();
        const Result result = ItemConsumingState::ConsumeSingleObject(Context(), cell.X, cell.Y, true, true);
        Settle();
        return result;
    };
    // The blows take the chains, the ice, the leaves and the frame in turn. The green frame goes
    // although the item in it is red.
    for (const PropType left : {Freeze1 | Block | ColorFrame, Block | ColorFrame, ColorFrame, None}) {
        EXPECT_EQ(strike({0, 1}), Result::Prop);
        EXPECT_EQ(Props({0, 1}), left);
        EXPECT_EQ(TextAt({0, 1}), "R");
    }
    EXPECT_EQ(strike({0, 1}), Result::Item);
    EXPECT_EQ(Collected('R'), 1);
    EXPECT_EQ(strike({1, 1}), Result::None) << "an acorn cannot be broken";
}

TEST_F(ConsumingRules, AnAcornOutlivesABlastAndIsCollectedAtTheBottom)
{
    Start({.Items = "# # # # / A # # # / R R- G R", .Yaml = NoRefills});
    BeginAction();
    Item({0, 1}).Enter<ItemCascadeDestroyState>(0.0f, true, true, 1);
    Settle();
    EXPECT_EQ(TextAt({0, 1}), "A");
    EXPECT_EQ(Collected('A'), 0);

    // Completes three reds, and the line effect of R- takes the green item too. With the row below
    // it empty, the acorn drops from row 1 to row 2.
    Swap({3, 2}, {2, 2});
    Settle();
    EXPECT_EQ(Collected('A'), 1);
    EXPECT_EQ(Text(), "# # # # / _ # # # / _ _ _ _");
}

TEST_F(ConsumingRules, AJewelThatBecomesAColourBombIsCountedAsOne)
{
    Start({.Items = "##### / ##R## / RRGRR", .Yaml = NoRefills});
    Swap({2, 1}, {2, 2});
    Settle();
    EXPECT_EQ(TextAt({2, 2}), "*");
    // Five reds line up, but the one that turns into the bomb stays on the board, so four are
    // collected.
    EXPECT_EQ(Collected('R'), 4);
    EXPECT_EQ(Game().CollectedItems.GetOrDefault(Constants::SpecialItemGroupId), 1);
}

} // namespace
} // namespace thicket
