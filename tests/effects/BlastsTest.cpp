/*
 * Sets off line, square, sweep, bomb and icon effects on a small board and checks what they hit,
 * count and leave behind. A test calls Start with a layout, then either goes through play with
 * SetOff or Swap, or opens a cascade with BeginCascade and calls an effect directly. Controllers
 * made by hand move only when something updates them, so they are added to the grid's UpdateList
 * or stepped by the test. Wait looks at a moment on the way, and Settle runs on until the board is
 * at rest.
 */
#include "board/CascadeTracker.h"
#include "effects/DetachedEffect.h"
#include "effects/EffectImplementation.h"
#include "effects/EffectsFixture.h"
#include "effects/FlyingObjectiveController.h"
#include "effects/HypercolorController.h"
#include "effects/NineCellsSixLinesController.h"

namespace thicket {
namespace {

using namespace EffectImplementation;

// Counts items on the live grid, so that the number an effect returns can be compared with what it
// did to the board.
class BlastsTest : public EffectsFixture {
protected:
    int CountItems(const std::function<bool(const ItemController&)>& counts)
    {
        // The grid holds a null pointer where a cell has no item, so the pointer is tested before
        // the predicate sees it.
        return static_cast<int>(
            std::ranges::count_if(Grid().Items, [&](const ItemController* item) { return item && counts(*item); }));
    }

    // Counts items that are marked for removal but still in the grid, which lets a test look
    // before the board has settled.
    int CountDoomed() { return CountItems(&ItemController::IsConsuming); }
};

TEST_F(BlastsTest, ABlastCountsEachItemOnceAndStopsAtTheEdge)
{
    // On the 9 by 9 board the cross takes 9 + 9 - 1 = 17, since its centre lies on both lines. The
    // square at the corner keeps 2 by 2 cells. The one around (7, 4) reaches columns 5 to 9, of
    // which four exist, times five rows, which makes 20.
    const std::vector<std::pair<std::function<int()>, int>> blasts = {
        {[&] { return CrossMagicEffect(Context(), 2, 3, true, true, 0.35f); }, 17},
        {[&] {
             return SquareBlast(Context(), EffectType::NineCells, {0, 0}, 1, true, 0.35f);
         },
         4},
        {[&] {
             return SquareBlast(Context(), EffectType::TwentyFiveCells, {7, 4}, 2, true, 0.35f);
         },
         20},
        {[&] { return HorizontalMagicEffect(Context(), 8, true, true, 0.35f, true); }, 0},
    };
    for (const auto& [blast, expected] : blasts) {
        // The board is laid out again for each blast, because items doomed by the last one would
        // be counted too.
        Start({});
        BeginCascade();
        EXPECT_EQ(blast(), expected);
        EXPECT_EQ(CountDoomed(), expected);
    }
}

TEST_F(BlastsTest, ALineSetsOffTheSpecialsInItsWayAndSparesAcorns)
{
    Start({.Items = {{{0, 0}, "R-"}, {{6, 0}, "R|"}, {{2, 0}, "A"}, {{3, 0}, "X"}}});
    SetOff({0, 0});
    Settle();

    EXPECT_EQ(Game().ExplodedEffectCount.GetOrDefault(EffectType::Vertical), 1);
    // Row and column hold 9 + 9 - 1 = 17 items, and the acorn at (2, 0) stays, which leaves 16.
    // The rock is among them.
    EXPECT_EQ(Game().ItemsConsumed, 16);
    EXPECT_EQ(Collected('X'), 1);
    EXPECT_EQ(Grid().Item(2, 0)->Behavior(), ItemBehavior::DropDownObject);
}

TEST_F(BlastsTest, AnItemWithoutAnEffectWarnsAndDoesNothing)
{
    Start({});
    const EffectExplodeResult result = DetachedEffect(Context(), *Grid().Item(1, 1)).Explode();
    EXPECT_EQ(result.DestroyedItemCount, 0);
    EXPECT_EQ(result.AssociatedController, nullptr);
    ExpectCode(DebugErrorCode::DetachedEffectUnsupported);
}

TEST_F(BlastsTest, TheSweepReservesItsItemsAtOnceAndTakesColumnsBeforeRows)
{
    Start({});
    BeginCascade();
    auto& sweep = Context().Make<NineCellsSixLinesController>(Context(), Point(0, 0), engine::Color::White(), true);
    // Two columns and two rows fit on the board beside the corner: 18 + 18, less the 4 cells they
    // share, is 32. They are captured before the first update, so nothing else can claim them
    // while the sweep is under way.
    EXPECT_EQ(CountItems([&](const ItemController& item) { return item.IsCapturedBy(&sweep); }), 32);

    // The burst, column 0, column 1, then what is left of rows 1 and 0.
    for (const auto& [doomed, cell] : std::vector<std::pair<int, Point>>{
             {0, Point::Invalid}, {9, {0, 8}}, {18, {1, 8}}, {25, {8, 1}}, {32, {8, 0}}}) {
        // The test steps the sweep itself, one stage for each update. Each column dooms 9, but
        // each row only 7 more, because its first two cells went with the columns.
        sweep.Update(0.176f);
        EXPECT_EQ(CountDoomed(), doomed);
        EXPECT_TRUE(!cell.IsValid || Grid().Item(cell)->IsConsuming());
    }
    EXPECT_EQ(Context().CascadeTracker.ItemsDestroyedInCascade(), 32);
}

TEST_F(BlastsTest, ABombWithoutAColourTakesTheMostFrequentAndTheHigherOfTwo)
{
    // There are 18 green jewels and 18 blue ones, and the first of them is green.
    Start({});
    EXPECT_EQ(GetTargetGroupId(Grid(), -1), Group('G'));

    // The red jewel must replace a green one, which breaks the tie at 17 to 18 in favour of blue.
    // Both group arguments used here mean that the bomb has no colour of its own.
    Start({.Items = {{{1, 2}, "R"}}});
    EXPECT_EQ(GetTargetGroupId(Grid(), Constants::SpecialItemGroupId), Group('B'));
}

TEST_F(BlastsTest, OneBombHitsAFossilOnceAndTakesTheRocksBesideItsTargets)
{
    // Two red targets stand on either side of the fossil at (4, 8), so it would drop two stages if
    // each of them counted. The rock at (6, 8) has the target (5, 8) as its neighbour.
    Start({.Items = {{{0, 0}, "*"}, {{1, 0}, "R"}, {{3, 8}, "R"}, {{5, 8}, "R"}, {{6, 8}, "X"}},
           .Board = {{{4, 8}, "3"}}});
    Swap({0, 0}, {1, 0});
    Settle();

    EXPECT_EQ(Props({4, 8}), PropType::Barrier2);
    EXPECT_EQ(Collected('X'), 1);
}

TEST_F(BlastsTest, ABombWithNothingToHitEndsWithoutScore)
{
    Start({});
    BeginCascade();
    auto& bomb = Context().Make<HypercolorController>(EffectType::HyperColor, Context(), Grid(), Group('R'),
                                                      Point(4, 4), false, true);
    Grid().UpdateList.AddLast(bomb);

    Wait(0.4f);
    // The bomb lets go of its item before it is finished, so these two flags must not be treated
    // as one.
    EXPECT_TRUE(bomb.CanReleaseParentItem);
    EXPECT_FALSE(bomb.IsReady);
    Settle();
    EXPECT_TRUE(bomb.IsReady);
    EXPECT_EQ(Game().Score, 0);
}

TEST_F(BlastsTest, TheInstantBombAlsoReachesRocksAtTheCorners)
{
    Start({.Items = {{{0, 0}, "R"}, {{3, 7}, "R"}, {{4, 8}, "X"}}, .Board = {{{3, 8}, "2"}}});
    BeginCascade();
    // The rock at (4, 8) touches the red jewel at (3, 7) only by a corner. The call returns 1,
    // although two items are consumed by the time the board settles.
    EXPECT_EQ(DirectHypercolorMagicEffect(Context(), 0, 0, Group('R'), true, true), 1);
    Settle();

    EXPECT_EQ(Game().ItemsConsumed, 2);
    EXPECT_EQ(Props({3, 8}), PropType::Barrier1);
}

TEST_F(BlastsTest, IconsFlyToOpenObjectivesOnlyAndNeverHoldTheBoard)
{
    Start({.Items = {{{0, 0}, "R%"}, {{8, 0}, "R%"}}, .Objectives = "{Explode: Butterfly, Count: 1}"});
    // Flights have no list of their own, so they are picked out of the update list by type. They
    // leave it when they end, which is why the count is taken shortly after the explosion.
    const auto countFlights = [&] {
        int flights = 0;
        Grid().UpdateList.ForEach(
            [&](IUpdateItem& item) { flights += dynamic_cast<FlyingObjectiveController*>(&item) ? 1 : 0; });
        return flights;
    };

    SetOff({0, 0});
    Wait(0.05f);
    EXPECT_EQ(countFlights(), 1) << "the explosion that completes the objective still sends its icon";
    Settle();
    EXPECT_EQ(countFlights(), 0);
    SetOff({8, 0});
    Wait(0.05f);
    EXPECT_EQ(countFlights(), 0);
}

TEST_F(BlastsTest, AFlightOfNoLengthEndsLikeAnyOther)
{
    Start({});
    const engine::Vec2 place{1, 2};
    // Start and target are the same point, so there is no distance to cover. The grid must report
    // ready while the flight is still listed, and the flight must still end in time.
    auto& flight = Context().Make<FlyingObjectiveController>(place, place, Context(), *Grid().Item(0, 0));
    Grid().UpdateList.AddLast(flight);
    EXPECT_TRUE(Grid().IsReady());
    Wait(0.6f);
    EXPECT_TRUE(flight.IsDestroyed);
}

} // namespace
} // namespace thicket
