/*
 * Checks the bottle puzzle from the single bottle up to the solver. Fields are built from rows of
 * colour numbers, where 0 is an empty slot and an empty row an empty bottle. A State hands out its
 * pours one by one and keeps each resulting position as a child, and a solution is read back
 * through the parents.
 */
#include "bottles/model/Solver.h"

#include <gmock/gmock.h>

namespace thicket::bottles {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using Rows = std::vector<std::vector<int>>;

// Bottles are listed bottom first.
Field MakeField(int slotCount, int colorCount, const Rows& bottles)
{
    Field field{slotCount, colorCount};
    for (const auto& slots : bottles)
        field.AddBottle(slots);
    return field;
}

auto Fails(const char* message)
{
    // The whole message has to match, while the exception may be of any type derived from
    // std::exception.
    return ThrowsMessage<std::exception>(StrEq(message));
}

TEST(Bottle, GivesAndTakesOneUnitAtATime)
{
    Bottle bottle{std::vector{1, 2, 2, 0}};
    EXPECT_FALSE(bottle.ExtractColor(1));
    EXPECT_TRUE(bottle.ExtractColor(2));
    EXPECT_EQ(bottle.ToString(), "1-2-0-0");
    bottle.AddColor(3);
    bottle.AddColor(1);
    EXPECT_EQ(bottle.ToString(), "1-2-3-1");
    // The hash is built from the bottom slot up, each time as slot ^ hash * 397, so the order of
    // the colours counts. For 1-2-3-1 it goes 1, 399, 158400 and 62884801.
    EXPECT_EQ(bottle.GetHashCode(), 1 ^ (3 ^ (2 ^ 397) * 397) * 397);
    EXPECT_THAT([&] { bottle.AddColor(1); }, Fails("the bottle is full"));
    EXPECT_THAT([] { Bottle{4}.GetTopColor(); }, Fails("the bottle is empty"));
    EXPECT_THAT([] { Bottle{std::vector<int>{}}; }, Fails("slots.Length == 0"));
    EXPECT_THROW(Bottle{Bottle::MaxSlotCount + 1}, std::invalid_argument);
    EXPECT_THROW(Bottle{std::vector{257}}, std::invalid_argument);
}

TEST(BottleField, RefusesInconsistentPositions)
{
    // With two slots and two colours, each colour needs exactly two units. The fifth position has
    // them but no empty slot, and the last has an empty slot beneath a colour.
    const struct {
        Rows Bottles;
        const char* Error;
    } cases[] = {
        {{{1, 1, 1}}, "bottle.SlotCount != slotCount"},
        {{{1, 3}}, "bottle.MaxColor < 0 || bottle.MaxColor > colorCount"},
        {{{1, -1}}, "bottle.MaxColor < 0 || bottle.MaxColor > colorCount"},
        {{{2, 1}, {2, 2}, {}}, "bad color: 2, 3 != 2"},
        {{{1, 2}, {2, 1}}, "groups.Count() != colorCount"},
        {{{1, 2}, {0, 1}, {2, 0}}, "there is an invalid bottle"},
    };
    for (const auto& test : cases)
        EXPECT_THAT([&] { MakeField(2, 2, test.Bottles).Validate(); }, Fails(test.Error));

    EXPECT_NO_THROW(FixedPuzzle().Validate());
    EXPECT_EQ(FixedPuzzle()[0].ToString(), "3-2-1-1");
}

TEST(BottleSolver, ListsPoursBySourceThenTarget)
{
    State state{MakeField(3, 3, {{1, 2, 2}, {1, 2, 0}, {3, 3, 3}, {1, 0, 0}, {}})};
    // Each call to Next adds one child, so there is a single one after the first call. A pour
    // moves as many units as fit: bottle 0 has two of colour 2 on top, but bottle 1 has room for
    // one, while the empty bottle 4 takes both. The finished bottle 2 is not poured.
    State::Moves moves = state.AvailableMoves();
    EXPECT_EQ(moves.Next()->Field().ToString(), "1-2-0; 1-2-2; 3-3-3; 1-0-0; 0-0-0");
    EXPECT_EQ(state.Children().size(), 1u);
    while (moves.Next()) {
    }

    std::vector<Move> pours;
    for (const auto& child : state.Children())
        pours.push_back(child->Diff());
    EXPECT_THAT(pours, ElementsAre(Move{0, 1, 2, 1}, Move{0, 4, 2, 2}, Move{1, 4, 2, 1}, Move{3, 4, 1, 1}));
}

TEST(BottleSolver, PrintsTheFirstOfTheShortestSolutions)
{
    const Field start = MakeField(2, 2, {{1, 2}, {2, 1}, {}});
    for (const bool buildAll : {false, true}) {
        const auto solution = Solver::Solve(start, buildAll);
        ASSERT_TRUE(solution);
        testing::internal::CaptureStdout();
        Solver::PrintSolution(*solution);
        // Moves counts positions with the start included, so three pours print 4. After the arrow
        // come the target, the colour and the number of units.
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "Moves: 4\n"
                  "1-2; 2-1; 0-0\n 0 ->  2;  2* 1\n"
                  "1-0; 2-1; 2-0\n 1 ->  0;  1* 1\n"
                  "1-1; 2-0; 2-0\n 1 ->  2;  2* 1\n"
                  "1-1; 0-0; 2-2\n");

        // The same bottles in another order are another position, and only the full search goes on to it.
        const auto& lastPours = solution->Parent()->Children();
        ASSERT_EQ(lastPours.size(), buildAll ? 2u : 1u);
        EXPECT_FALSE(lastPours.back()->IsRepeat());
    }
}

TEST(BottleSolver, FindsNothingWhenThereIsNothingToFind)
{
    EXPECT_FALSE(Solver::Solve(MakeField(2, 2, {{1, 1}, {2, 2}, {}}), false)) << "solved already";
    EXPECT_FALSE(Solver::Solve(MakeField(3, 3, {{3, 2, 3}, {2, 1, 1}, {2, 1, 3}, {}}), false)) << "only dead ends";
    EXPECT_THAT([] { Solver::Solve(MakeField(2, 2, {{1, 2}, {}}), false); }, Fails("bad color: 1, 1 != 2"));
}

TEST(BottleSolver, FreesATreeDeeperThanTheStack)
{
    // The one unit goes back and forth between two bottles, so each position has a child and the
    // tree is a single chain. Freeing it with one nested call per level would need 200,000 stack
    // frames when root goes out of scope.
    constexpr int Depth = 200'000;
    State root{MakeField(2, 1, {{1, 0}, {}})};
    State* leaf = &root;
    for (int pour = 0; pour < Depth; ++pour)
        leaf = leaf->AvailableMoves().Next();
    EXPECT_EQ(leaf->Path().size(), Depth + 1u);
}

} // namespace
} // namespace thicket::bottles
