/*
 * Checks how butterflies pick their cells and what they do when a target is lost, pointless or
 * absent. The tests about choice claim cells straight from the chooser, without any flight, while
 * the others put a real controller into the grid's update list and let time pass. Claims are
 * shared state: each one changes what the next butterfly is offered, so they have to be given back
 * before another run can be compared.
 */
#include "common/Rnd.h"
#include "effects/ButterflyController.h"
#include "effects/ButterflyTargets.h"
#include "effects/EffectImplementation.h"
#include "effects/EffectsFixture.h"

namespace thicket {
namespace {

class ButterflyTest : public EffectsFixture {
protected:
    // The cells that so many butterflies in flight together would aim at.
    std::vector<Point> Targets(std::size_t count)
    {
        // The claims are held together until the count is reached, so each choice takes the
        // earlier ones into account. A cell that was claimed twice is in the list twice and is
        // therefore released twice.
        std::vector<Point> cells;
        while (cells.size() < count)
            cells.push_back(ButterflyTargets::Claim(Context(), false).value().Cell);
        for (const Point cell : cells)
            ButterflyTargets::Release(cell);
        return cells;
    }

    void ReleaseButterfly()
    {
        // The cascade must be open before the butterfly hits anything, since a prop that explodes
        // outside one logs an error code.
        BeginCascade();
        Grid().UpdateList.AddLast(
            Context().Make<ButterflyController>(EffectType::Butterfly, Context(), Grid(), Point(4, 4), true, 1.0f));
    }
};

TEST_F(ButterflyTest, ChoosesWhatHelpsMost)
{
    constexpr Point A(1, 8), B(3, 8), C(5, 8), D(7, 8), E(8, 8);
    // The length of Expected sets how many butterflies are asked for, so a case says nothing about
    // later targets. Repeats stand for hits: "L" needs two and ice "1" one more, hence A, A, A
    // before B.
    const struct {
        const char* Name;
        Layout Level;
        std::vector<Point> Expected;
    } cases[] = {
        {"chains, ice, fossils and leaves in this order, then any special",
         {.Items = {{E, "R-"}}, .Board = {{C, "1"}, {D, "l"}}, .Cover = {{A, "C"}, {B, "1"}}},
         {A, B, C, D, E}},
        {"the objective comes before a higher obstacle",
         {.Board = {{A, "l"}}, .Cover = {{B, "C"}}, .Objectives = "{Clear: Leaves}"},
         {A, B}},
        {"an objective takes as many butterflies as it has hits, covers included",
         {.Board = {{A, "L"}, {B, "1"}}, .Cover = {{A, "1"}}, .Objectives = "{Clear: Leaves}"},
         {A, A, A, B}},
        {"other obstacles get one each before any gets a second",
         {.Items = {{E, "R-"}}, .Board = {{A, "3"}, {B, "l"}}},
         {A, B, A, A, E}},
        {"a flower comes first even when no objective asks for it",
         {.Board = {{A, "F"}, {B, "l"}}, .Objectives = "{Clear: Leaves}"},
         {A, A, A, A, A, B}},
        {"a frame that holds its colour comes before one that does not",
         {.Items = {{B, "R"}}, .Frames = {{A, "R"}, {B, "R"}}, .Objectives = "{Clear: Frames}"},
         {B, A}},
        {"a frame with another colour is no target unless an objective asks for it",
         {.Items = {{E, "R-"}}, .Frames = {{A, "R"}}},
         {E}},
        {"bombs before nine-cells before lines, and never a butterfly",
         {.Items = {{A, "R%"}, {B, "R|"}, {C, "R@"}, {D, "*"}}},
         {D, C, B}},
        {"a jewel of a wanted colour comes before obstacles",
         {.Items = {{A, "R"}}, .Board = {{B, "1"}}, .Objectives = "{Collect: Red, Count: 5}"},
         {A, B}},
        {"the ice that holds an acorn",
         {.Items = {{{2, 2}, "A"}}, .Cover = {{{2, 2}, "2"}, {A, "C"}}, .Objectives = "{Collect: Acorn, Count: 1}"},
         {{2, 2}, {2, 2}, A}},
        {"the jewel under an acorn",
         {.Items = {{{2, 7}, "A"}}, .Cover = {{A, "C"}}, .Objectives = "{Collect: Acorn, Count: 1}"},
         {{2, 8}, A}},
        {"nothing below the first obstacle under an acorn",
         {.Items = {{{2, 2}, "A"}},
          .Board = {{{2, 3}, "1"}},
          .Cover = {{A, "C"}},
          .Objectives = "{Collect: Acorn, Count: 1}"},
         {{2, 3}, A}},
    };
    for (const auto& [name, layout, expected] : cases) {
        SCOPED_TRACE(name);
        Start(layout);
        EXPECT_EQ(Targets(expected.size()), expected);
    }
}

TEST_F(ButterflyTest, TheSameSeedGivesTheSameTargetsOnceTheOrderIsReset)
{
    Start({.Board = {{{0, 8}, "1"}, {{2, 8}, "2"}, {{4, 8}, "3"}, {{6, 8}, "4"}, {{8, 8}, "5"}}});
    const auto replay = [&] {
        Rnd::SetSeed(12, false);
        ButterflyController::ResetPropTypeOrderGroup();
        return Targets(5);
    };
    // Targets has released its claims by now, so the second replay meets the same board as the
    // first.
    const std::vector<Point> first = replay();
    EXPECT_EQ(replay(), first);
}

TEST_F(ButterflyTest, ChoosesAgainWhenItsTargetHasGone)
{
    Start({.Board = {{{0, 0}, "1"}, {{8, 8}, "l"}}});
    ReleaseButterfly();
    // Fossils rank before leaves, so the butterfly sets out for (0, 0). Once that fossil is
    // exploded by hand, the leaves at (8, 8) can only go if it chooses again.
    Wait(1.1f);
    Grid().BackProps[CellIndex(0, 0)]->Explode(0);
    Settle();
    EXPECT_EQ(Props({8, 8}), PropType::None);
}

// The last frame is what the objective asks for, but a hit on an acorn does nothing: the butterfly must not come back
// to it again and again while the board waits.
TEST_F(ButterflyTest, GivesUpAFrameOnWhichItCanHitNothing)
{
    Start({.Items = {{{2, 2}, "A"}},
           .Board = {{{8, 8}, "l"}},
           .Frames = {{{2, 2}, "R"}},
           .Objectives = "{Clear: Frames}"});
    ReleaseButterfly();
    Settle();
    // No objective asks for these leaves, so they go only after the frame has been dropped as a
    // target.
    EXPECT_EQ(Props({8, 8}), PropType::None);
}

TEST_F(ButterflyTest, LeavesAfterHalfAMinuteWithoutATarget)
{
    Start({});
    ReleaseButterfly();
    // A reach of 4 around (4, 4) spans 0 to 8 both ways, the whole board, and no jewels drop in to
    // offer a new target.
    EffectImplementation::SquareBlast(Context(), EffectType::NineCells, {4, 4}, 4, true, 0);
    Wait(29.5f);
    EXPECT_FALSE(Grid().IsReady());
    Wait(1);
    EXPECT_TRUE(Grid().IsReady());
    ExpectCode(DebugErrorCode::ButteflyCannotFindTarget);
}

} // namespace
} // namespace thicket
