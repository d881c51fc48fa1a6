/*
 * Swaps two special items and checks which cells were hit and which effects were counted. A table
 * describes each pair once, and the tests replay it in both drag directions and cut it short at
 * many moments. StartPair lays the board, the swap sets the pair off, and ExpectOutcome settles
 * and compares, so these three have to run in that order. Leaves on the floor act as the record of
 * hits, since they do not fall with the jewels.
 */
#include "effects/CellArea.h"
#include "effects/EffectsFixture.h"

#include <map>

namespace thicket {
namespace {

using enum EffectType;

constexpr Point Upper(4, 3);
constexpr Point Lower(4, 4);

CellArea Row(int y)
{
    return CellArea::Row(y);
}
CellArea Column(int x)
{
    return CellArea::Column(x);
}
// A reach of 0 around a cell is the cell alone.
CellArea Cell(int x, int y)
{
    return CellArea::Around({x, y}, 0);
}

// The upper item is dragged down. Leaves lie everywhere and so record which cells were hit, whatever falls later.
struct Pair {
    const char* Name;
    std::string Dragged;
    std::string Partner;
    // An area reads left, right, top, bottom, so {2, 6, 2, 8} is columns 2 to 6 and rows 2 to 8.
    // An area without values is the whole board.
    std::vector<CellArea> Cleared; // besides the two swapped cells
    // The whole map is compared, so an effect that is missing here fails the test as much as a
    // wrong number does.
    std::map<EffectType, int> Counts;
    std::vector<Point> RedJewels = {};
    std::vector<Point> Fossils = {}; // the objective, and so the butterflies' targets
};

// The dragged item ends at (4, 4) and its partner at (4, 3). Two nine-cells first clear 2 to 6
// both ways around (4, 4), then fall to (4, 6) and clear rows 4 to 8, which together gives rows 2
// to 8. Areas are clipped at the edge: a nine-cell blast around (1, 8) is {0, 2, 7, 8}.
const std::vector<Pair> Pairs = {
    {"row and column", "R-", "R|", {Row(4), Column(4)}, {{BothLines, 1}, {Horizontal, 1}, {Vertical, 1}}},
    {"two rows", "R-", "R-", {Row(4), Column(4)}, {{BothLines, 1}, {Horizontal, 1}, {Vertical, 1}}},
    {"two columns", "R|", "R|", {Row(4), Column(4)}, {{BothLines, 1}, {Horizontal, 1}, {Vertical, 1}}},
    {"two nine-cells go off, fall two rows and go off again",
     "R@",
     "R@",
     {{2, 6, 2, 8}},
     {{TwentyFiveCells, 2}, {NineCells, 4}}},
    {"nine-cell and column",
     "R@",
     "R|",
     {{3, 5, 0, 8}, {0, 8, 3, 5}},
     {{NineCellsSixLinesVertical, 1}, {NineCells, 1}, {Vertical, 1}}},
    {"nine-cell and row",
     "R@",
     "R-",
     {{3, 5, 0, 8}, {0, 8, 3, 5}},
     {{NineCellsSixLinesHorizontal, 1}, {NineCells, 1}, {Horizontal, 1}}},
    {"two bombs", "*", "*", {CellArea{}}, {{ClearEntireFieldTop, 1}, {ClearEntireFieldBottom, 1}, {HyperColor, 2}}},
    {"bomb and jewel", "*", "R", {Cell(0, 0), Cell(8, 8)}, {{HyperColor, 1}}, {{0, 0}, {8, 8}}},
    {"bomb and nine-cell",
     "*",
     "R@",
     {{3, 5, 2, 5}, {0, 2, 7, 8}},
     {{HypercolorNineCells, 1}, {HyperColor, 1}, {NineCells, 4}},
     {{1, 8}}},
    // The partner, being nearest, uses up the first turn and keeps its own line; the next hit gets a row, then a
    // column.
    {"bomb and row",
     "*",
     "R-",
     {Row(3), Row(6), Column(8)},
     {{HypercolorLinesHorizontal, 1}, {HyperColor, 1}, {Horizontal, 2}, {Vertical, 1}},
     {{1, 6}, {8, 0}}},
    {"bomb and column",
     "*",
     "R|",
     {Column(4), Row(6), Column(8)},
     {{HypercolorLinesVertical, 1}, {HyperColor, 1}, {Horizontal, 1}, {Vertical, 2}},
     {{1, 6}, {8, 0}}},
    {"bomb and butterfly",
     "*",
     "R%",
     {Cell(2, 0), Cell(0, 8), Cell(8, 8)},
     {{HypercolorButterfly, 1}, {HyperColor, 1}, {Butterfly, 2}},
     {{2, 0}},
     {{0, 8}, {8, 8}}},
    {"bomb and cross do not combine",
     "*",
     "R+",
     {Row(3), Column(4), Cell(8, 8)},
     {{HyperColor, 1}, {BothLines, 1}, {Horizontal, 1}, {Vertical, 1}},
     {{8, 8}}},
    {"butterfly and nine-cell",
     "R%",
     "R@",
     {{0, 2, 7, 8}, {6, 8, 7, 8}},
     {{ButterflyNineCells, 1}, {Butterfly, 2}, {NineCells, 1}},
     {},
     {{1, 8}, {7, 8}}},
    {"butterfly and row",
     "R%",
     "R-",
     {Row(0), Row(8)},
     {{ButterflyHorizontal, 1}, {Butterfly, 2}, {Horizontal, 1}},
     {},
     {{0, 0}, {8, 8}}},
    {"butterfly and column",
     "R%",
     "R|",
     {Column(1), Column(7)},
     {{ButterflyVertical, 1}, {Butterfly, 2}, {Vertical, 1}},
     {},
     {{1, 8}, {7, 8}}},
    {"two butterflies give three",
     "R%",
     "R%",
     {Cell(0, 8), Cell(6, 8), Cell(8, 8)},
     {{TwoButterflies, 1}, {Butterfly, 3}},
     {},
     {{0, 8}, {6, 8}, {8, 8}}},
};

class SpecialPairsTest : public EffectsFixture {
protected:
    void StartPair(const Pair& pair, bool exchanged = false)
    {
        // Exchanging swaps only the starting cells; each item keeps its role in the pair.
        Layout layout{.Items = {{exchanged ? Lower : Upper, pair.Dragged}, {exchanged ? Upper : Lower, pair.Partner}},
                      .Floor = "l"};
        for (const Point cell : pair.RedJewels)
            layout.Items.push_back({cell, "R"});
        // A fossil takes the place of the leaves on its cell. At strength 1 it also goes with a
        // single hit, so the same picture of emptied cells covers both.
        for (const Point cell : pair.Fossils)
            layout.Board.push_back({cell, "1"});
        // Without this objective the butterflies would have leaves all over the board to choose
        // from, and their cells could not be listed.
        if (!pair.Fossils.empty())
            layout.Objectives = "{Clear: Fossils}";
        Start(layout);
    }

    void ExpectOutcome(const Pair& pair, std::vector<CellArea> cleared)
    {
        Settle();
        cleared.insert(cleared.end(), pair.Cleared.begin(), pair.Cleared.end());
        const auto isExpected = [&](Point cell) {
            return std::ranges::any_of(cleared, [&](const CellArea& area) { return area.Contains(cell); });
        };
        // The comparison works both ways: a cell outside the areas must still have its prop.
        // Drawing both sides makes a failure readable as two boards.
        EXPECT_EQ(Picture([&](Point cell) { return Props(cell) == PropType::None; }), Picture(isExpected));
        const auto& counts = Game().ExplodedEffectCount;
        EXPECT_EQ((std::map<EffectType, int>(counts.begin(), counts.end())), pair.Counts);
    }

    // Column 4, rows 3 and 4: both cells of the swap are hit whatever the pair does elsewhere.
    const CellArea swapped{Upper.X, Upper.X, Upper.Y, Lower.Y};
};

TEST_F(SpecialPairsTest, EachPairClearsItsCellsAndCountsItsParts)
{
    for (const Pair& pair : Pairs) {
        SCOPED_TRACE(pair.Name);
        StartPair(pair);
        Swap(Upper, Lower);
        ExpectOutcome(pair, {swapped});
    }
}

TEST_F(SpecialPairsTest, ItMakesNoDifferenceWhichOfTheTwoIsDragged)
{
    for (const Pair& pair : Pairs) {
        SCOPED_TRACE(pair.Name);
        // A bomb acts from its own cell; every other combination from where the drag ends.
        const bool isBomb = pair.Dragged == "*";
        StartPair(pair, !isBomb);
        // Either way the combination acts from the same cell as in the test above. A bomb starts
        // in the upper cell and is moved down as its partner is dragged up; for other pairs the
        // partner starts above and is dragged down to (4, 4).
        Swap(isBomb ? Lower : Upper, isBomb ? Upper : Lower);
        ExpectOutcome(pair, {swapped});
    }
}

TEST_F(SpecialPairsTest, TwoBombsInARowTakeTheLeftAndTheRight)
{
    Start({.Items = {{{4, 4}, "*"}, {{5, 4}, "*"}}, .Floor = "l"});
    Swap({5, 4}, {4, 4});
    // The swap is horizontal, so the two halves count as left and right instead of top and bottom.
    ExpectOutcome({"", "", "", {CellArea{}}, {{ClearEntireFieldLeft, 1}, {ClearEntireFieldRight, 1}, {HyperColor, 2}}},
                  {});
    // The board starts with one item per cell and gets no new ones, so equality means that each
    // was consumed exactly once.
    EXPECT_EQ(Game().ItemsConsumed, Constants::CellCount);
}

TEST_F(SpecialPairsTest, APairWithoutACombinationGoesOffOneAfterTheOther)
{
    // The cross ends at (4, 4) and clears row 4 and column 4, while the line jewel at (4, 3)
    // clears row 3. That makes two horizontal lines and one vertical.
    const Pair pair{"", "R+", "R-", {Row(3), Row(4), Column(4)}, {{BothLines, 1}, {Horizontal, 2}, {Vertical, 1}}};
    StartPair(pair);
    Swap(Upper, Lower);
    ExpectOutcome(pair, {swapped});
    ExpectCode(DebugErrorCode::UnsupportedPairEffect);
}

// The level's own safety checks log whatever is left behind: a token, a listed controller, a view or a claimed cell.
TEST_F(SpecialPairsTest, TearingDownInTheMiddleOfAnyPairLeavesNothingBehind)
{
    for (const Pair& pair : Pairs) {
        // Twelve moments from 0.1 s to 3.4 s, each reached from a fresh start and ended without
        // settling, so effects may still be under way.
        for (float seconds = 0.1f; seconds < 3.5f; seconds += 0.3f) {
            SCOPED_TRACE(fmt::format("{} after {} s", pair.Name, seconds));
            StartPair(pair);
            Swap(Upper, Lower);
            Wait(seconds);
            EndLevel();
        }
    }
}

} // namespace
} // namespace thicket
