/*
 * Plays small boards and checks which runs match, which special each shape leaves and what it
 * scores. Boards are written as rows from the top, parted by slashes, and cells are given as
 * column and row. A test sets up a board, swaps two cells or lets a ready match run, and then
 * stops right after the first match or waits until the board settles. Where it stops matters,
 * since a settled board has been refilled and may have matched again.
 */
#include "board/CascadeTracker.h"
#include "support/BoardFixture.h"

#include <set>

namespace thicket {
namespace {

class MatchTest : public BoardFixture {
protected:
    // Runs to the end of the first match: its special is made, and nothing has fallen yet.
    void RunFirstMatch()
    {
        // The score is the sign that a match has happened; the extra step goes just past that
        // frame.
        RunUntil([this] { return Game().Score > 0; });
        Step();
    }

    std::string Specials() const
    {
        // Follows the grid's order and skips empty cells, so an empty string means that no special
        // is on the board.
        std::string specials;
        for (const ItemController* item : Grid().Items) {
            if (item && item->Effect() != EffectType::None)
                specials += fmt::format("{} at {};", item->Effect(), item->Point());
        }
        return specials;
    }
};

TEST_F(MatchTest, EachShapeLeavesItsSpecialOnTheSwappedCell)
{
    // Making a NineCells earns 350, and the five cells of an L or T score as ten items of 50 at a
    // factor of 2: 350 + 1000 = 1350.
    constexpr int ShapeScore = 350 + 10 * 50 * 2;
    // The special belongs on To, the cell the dragged item lands on. In "five beats its T" the row
    // of five and the two cells below it are 7 * 50 = 350, and the HyperColor adds 500, which
    // makes 850.
    const struct {
        const char* Name;
        const char* Items;
        Point From, To;
        const char* Special;
        int Score;
    } cases[] = {
        {"three", "RRG / GBR", {2, 1}, {2, 0}, "", 150},
        {"four in a row", "RRGR / GBRB", {2, 1}, {2, 0}, "Horizontal at 2, 0;", 250 + 200},
        {"four in a column", "RG / BR / RB / RG", {1, 1}, {0, 1}, "Vertical at 0, 1;", 250 + 200},
        {"five", "RRGRR / GBRBY", {2, 1}, {2, 0}, "HyperColor at 2, 0;", 500 + 250},
        {"a square", "RRB / RGR", {2, 1}, {1, 1}, "Butterfly at 1, 1;", 250 + 8 * 50 * 2},
        {"L1", "GBRY / BGRP / RRYR", {3, 2}, {2, 2}, "NineCells at 2, 2;", ShapeScore},
        {"L2", "YRGB / PRBG / RYRR", {0, 2}, {1, 2}, "NineCells at 1, 2;", ShapeScore},
        {"L3", "RYRR / PRBG / YRGB", {0, 0}, {1, 0}, "NineCells at 1, 0;", ShapeScore},
        {"L4", "RRYR / BGRP / GBRY", {3, 0}, {2, 0}, "NineCells at 2, 0;", ShapeScore},
        {"T1", "GRB / RYR / BRG / GRB", {1, 0}, {1, 1}, "NineCells at 1, 1;", ShapeScore},
        {"T2", "GRB / BRG / RYR / GRB", {1, 3}, {1, 2}, "NineCells at 1, 2;", ShapeScore},
        {"T3", "GRBG / RYRR / BRGB", {0, 1}, {1, 1}, "NineCells at 1, 1;", ShapeScore},
        {"T4", "GBRG / RRYR / BGRB", {3, 1}, {2, 1}, "NineCells at 2, 1;", ShapeScore},
        {"five beats its T", "GBRBG / RRYRR / BGRGB / GBRBG", {2, 0}, {2, 1}, "HyperColor at 2, 1;", 750 + 100},
        {"an L beats its four", "GBRG / RRYR / BGRB / GBRG", {2, 0}, {2, 1}, "NineCells at 2, 1;", ShapeScore + 100},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        Start({.Items = test.Items});
        Swap(test.From, test.To);
        RunFirstMatch();
        EXPECT_EQ(Specials(), test.Special);
        EXPECT_EQ(Game().Score, test.Score);
    }
}

TEST_F(MatchTest, APlusSignWithoutASwapGetsItsSpecialOnADrawnCell)
{
    // With no swapped cell to prefer, the seed decides the place. Twelve seeds must reach at least
    // three of the plus sign's five cells.
    std::set<std::string> places;
    for (int seed = 1; seed <= 12; ++seed) {
        Begin({.Items = "GRB / RRR / BRG", .Seed = seed});
        RunFirstMatch();
        ASSERT_EQ(Game().CreatedEffectCount.GetOrDefault(EffectType::NineCells), 1);
        places.insert(Specials());
    }
    EXPECT_GE(places.size(), 3u);
}

TEST_F(MatchTest, ASpecialIsNeverMadeUnderIce)
{
    // Column 2 is the one cell without ice, so the special has to land there whatever the seed.
    for (int seed = 1; seed <= 5; ++seed) {
        Begin({.Items = "RRRR", .Cover = "11.1", .Seed = seed});
        // No further: the freed row matches again in the next frame. So each level also ends in the frame of a thaw.
        RunUntil([this] { return Game().Score > 0; });
        EXPECT_EQ(Specials(), "Horizontal at 2, 0;");
    }
}

TEST_F(MatchTest, ARunThatHoldsASpecialSetsItOffAndEarnsNoNewOne)
{
    // The swap completes a run of five in the first board and of four in the second. Either would
    // earn a special if it did not already hold R|.
    for (const char* items : {"R| R G R R / G B R B Y", "R| R G R Y / G B R B P"}) {
        SCOPED_TRACE(items);
        Start({.Items = items});
        Swap({2, 1}, {2, 0});
        RunFirstMatch();
        EXPECT_TRUE(Game().CreatedEffectCount.IsEmpty());
        EXPECT_EQ(Game().ExplodedEffectCount.GetOrDefault(EffectType::Vertical), 1);
        EXPECT_GE(Collected('R'), 4);
    }
}

TEST_F(MatchTest, AColourBombWouldWaitForItemsThatAreStillMerging)
{
    // Merging items do not count as actions in progress, so that check alone would let a colour
    // bomb go off too early.
    Start({.Items = "RRGR / GBRB"});
    Swap({2, 1}, {2, 0});
    RunFirstMatch();
    ASSERT_FALSE(Context().ActionsInProgress());
    EXPECT_TRUE(Context().ShouldDelaySuperEffect());
    Settle();
    EXPECT_FALSE(Context().ShouldDelaySuperEffect());
}

TEST_F(MatchTest, ARunThatIsAllFrozenIsNoMatch)
{
    Start({.Items = "RRRB", .Cover = "1C1."});
    EXPECT_EQ(Text(), "R R R B");
    EXPECT_EQ(Game().Score, 0);
}

TEST_F(MatchTest, AFrozenArmCountsAsPartOfItsShape)
{
    // The frozen top row would be no match by itself. The free cells of column 0 complete the L,
    // and the match then thaws the whole row.
    Begin({.Items = "RRR / RGB / RBG", .Cover = "111 / ... / ..."});
    RunFirstMatch();
    EXPECT_EQ(Game().CreatedEffectCount.GetOrDefault(EffectType::NineCells), 1);
    Settle();
    EXPECT_EQ(Grid().CountCharges(PropType::AnyFreeze), 0);
}

TEST_F(MatchTest, ASpecialUnderIceSurvivesItsMatchWithItsEffect)
{
    // The match takes one layer of the double ice and leaves the item beneath it alone, so its
    // effect is neither spent nor lost.
    Start({.Items = "R- R G / G B R", .Cover = "2.. / ..."});
    Swap({2, 1}, {2, 0});
    Settle();
    EXPECT_EQ(TextAt({0, 0}), "R-");
    EXPECT_EQ(Props({0, 0}), PropType::Freeze1);
    EXPECT_TRUE(Game().ExplodedEffectCount.IsEmpty());
}

TEST_F(MatchTest, AMatchedSpecialGoesOffAndTakesItsRow)
{
    Start({.Items = "R- R G Y P / G B R P Y"});
    Swap({2, 1}, {2, 0});
    Settle();
    EXPECT_EQ(Text(), "? ? ? ? ? / G B G P Y");
    EXPECT_EQ(Game().ExplodedEffectCount.GetOrDefault(EffectType::Horizontal), 1);
}

TEST_F(MatchTest, RocksAcornsAndBombsNeverMakeARun)
{
    // The bomb between the two pairs of red does not join them into a run either.
    Start({.Items = "XXX#RR*RR / AAA#***## / GBG######"});
    EXPECT_EQ(Text(), "X X X # R R * R R / A A A # * * * # # / G B G # # # # # #");
}

TEST_F(MatchTest, TheCapOnSpecialsCountsDown)
{
    // The hole in column 4 keeps the two halves apart. The first run of four uses up the cap, so
    // the second is collected without leaving a special.
    Start({.Items = "RRGR#YYGY / GBRB#GBYB"});
    Context().LimitSpecial(1);
    Swap({2, 1}, {2, 0});
    Settle();
    Swap({7, 1}, {7, 0});
    Settle();
    EXPECT_EQ(Specials(), "Horizontal at 2, 0;");
    EXPECT_GE(Collected('Y'), 4);
}

TEST_F(MatchTest, ScoresGrowWithTheCascadeAndStartOverAfterIt)
{
    Start({.Items = "RG"});
    CascadeTracker& tracker = Context().CascadeTracker;
    const auto gain = [this](auto add) {
        const auto before = Game().Score;
        add();
        return Game().Score - before;
    };
    const auto items = [&](int count) { return gain([&] { tracker.AddScoreForItems({}, count); }); };
    const auto prop = [&](PropType type) { return gain([&] { tracker.AddScoreForProp({}, type); }); };

    // The factor grows as items are added: four items still earn 4 * 50 = 200, the next five 5 *
    // 50 * 3 = 750, and the special made after them is tripled too. One step with nothing going on
    // ends the cascade, and three items are worth 150 again.
    tracker.BeginCascade(false);
    EXPECT_EQ(items(3), 150);
    EXPECT_EQ(prop(PropType::Freeze2), 500);
    EXPECT_EQ(prop(PropType::Flower3), 250);
    EXPECT_EQ(prop(PropType::Barrier7), 200);
    EXPECT_EQ(prop(PropType::Block2), 100);
    EXPECT_EQ(prop(PropType::Void), 0);
    EXPECT_EQ(items(4), 200);
    EXPECT_EQ(items(5), 750);
    EXPECT_EQ(gain([&] { tracker.AddScoreForCreateEffect({}, EffectType::NineCells); }), 3 * 350);
    EXPECT_EQ(items(100), 100 * 50 * 15);

    Step();
    EXPECT_FALSE(tracker.IsInCascade());
    EXPECT_EQ(items(3), 150);
    ExpectCode(1900);
}

} // namespace
} // namespace thicket
