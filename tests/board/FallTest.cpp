/*
 * Draws small boards as text, destroys chosen items or makes a swap, and compares the settled
 * board with the expected drawing. Rows are separated by slashes and a Point is column, then row
 * from the top; in the results ? stands for an item that came in as a refill, _ for an empty cell
 * and # for a hole. The cases cover straight, diagonal and portal falls, the test for whether a
 * cell can be filled, and the dispensers.
 */
#include "board/CascadeTracker.h"
#include "board/DispenserModel.h"
#include "items/states/DestroyStates.h"
#include "support/BoardFixture.h"

namespace thicket {
namespace {

class FallTest : public BoardFixture {
protected:
    // Destroys the items as a blast would, and lets the board settle.
    void Knock(std::initializer_list<Point> cells)
    {
        // A cascade has to begin before the items go: dispensers that were held back or had run
        // dry work again in the next one, and the tests below rely on that.
        Context().CascadeTracker.BeginCascade(false);
        for (const Point cell : cells)
            Item(cell).Enter<ItemCascadeDestroyState>(0.0f, true, true, 1);
        Settle();
    }
};

TEST_F(FallTest, ItemsKeepTheirOrderAndNewOnesFollow)
{
    Start({.Items = "R / G / B / Y / P"});
    Knock({{0, 2}, {0, 4}});
    EXPECT_EQ(Text(), "? / ? / R / G / Y");
    // The model alone could be right while the view lags behind, so the item must also be drawn at
    // its new cell.
    EXPECT_EQ(Item({0, 4}).ViewPosition(), GridModel::WorldPos(0, 4));
}

TEST_F(FallTest, HolesAndIceAreFloors)
{
    Start({.Items = "R#R / ##G / B#B / Y#Y", .Cover = "... / ..1 / ... / ..."});
    // B drops one row on either side. Nothing replaces it on the left because of the hole above,
    // nor on the right, where the ice holds G in place.
    Knock({{0, 3}, {2, 3}});
    EXPECT_EQ(Text(), "R # R / # # G / _ # _ / B # B");
}

TEST_F(FallTest, ACellUnderAHoleIsFedFromEachSideInTurn)
{
    Start({.Items = "R#G / #B#", .Board = "v#v / #.#"});
    Knock({{1, 1}});
    // R slides in from the left first; the next gap takes G from the right, so the cell remembers
    // which side fed it last.
    EXPECT_EQ(Text(), "? # G / # R #");
    Knock({{1, 1}});
    EXPECT_EQ(Text(), "? # ? / # G #");

    const struct {
        const char *Items, *Board, *Fed;
    } sides[] = {{"R## / #B#", "v## / #.#", "? # # / # R #"}, {"##G / #B#", "##v / #.#", "# # ? / # G #"}};
    for (const auto& [items, board, fed] : sides) {
        Start({.Items = items, .Board = board});
        EXPECT_TRUE(Grid().CanBeFilled(1, 1)) << items << ": only one side feeds it";
        Knock({{1, 1}});
        EXPECT_EQ(Text(), fed);
    }
}

TEST_F(FallTest, NothingFallsIntoACellWhereNewItemsEnter)
{
    Start({.Items = "R / G / B", .Board = ". / v / ."});
    Knock({{0, 1}});
    EXPECT_EQ(Text(), "R / ? / B");
}

TEST_F(FallTest, AStraightFallComesBeforeADiagonalOne)
{
    Start({.Items = "RGB / YPO"});
    // R and B could slide into the lower gap at once, but it waits for the new items coming down
    // its own column.
    Knock({{1, 0}, {1, 1}});
    EXPECT_EQ(Text(), "R ? B / Y ? O");
}

TEST_F(FallTest, APortalCarriesAColumnOn)
{
    Start({.Items = "R#Y / G#P / B#O", .Yaml = "Portals: [{From: [0, 2], To: [2, 0]}]"});
    // The portal joins both columns into one, R G B Y P O. Without P and O the rest moves two
    // places on, so G and B pass through and two new items enter at the top left.
    Knock({{2, 1}, {2, 2}});
    EXPECT_EQ(Text(), "? # G / ? # B / R # Y");
}

TEST_F(FallTest, ALoopOfPortalsFeedsNothingByItself)
{
    Start({.Board = "v#. / .#.", .Yaml = "Portals: [{From: [2, 1], To: [2, 0]}]"});
    EXPECT_NE(TextAt({0, 1}), "_");
    EXPECT_EQ(TextAt({2, 0}), "_");
    EXPECT_FALSE(Grid().CanBeFilled(2, 1));
}

// Deciding (1, 2) passes through (1, 1), which only the loop feeds, before it finds the respawn point at (2, 1).
TEST_F(FallTest, ALoopOfPortalsThatIsFedFromOutsideFillsWhole)
{
    Start({.Board = "### / #.v / #.# / #.#", .Yaml = "Portals: [{From: [1, 3], To: [1, 1]}]"});
    for (int first = 1; first <= 3; ++first) {
        // Moving the version on lets the question start afresh, with a different row asked first
        // in each pass. The answers must not depend on that order.
        ++Grid().WorldVersion;
        EXPECT_TRUE(Grid().CanBeFilled(1, first));
        for (int y = 1; y <= 3; ++y)
            EXPECT_TRUE(Grid().CanBeFilled(1, y)) << "row " << y << ", asked after row " << first;
    }
}

TEST_F(FallTest, AcornsArriveOnlyWhereTheyCanGoNoFurther)
{
    Start({.Board = "...#.#. / .1##... / ..#####", .Yaml = "Portals: [{From: [0, 2], To: [6, 0]}]"});
    const std::pair<Point, bool> cases[] = {
        {{1, 2}, true},  // the bottom
        {{0, 2}, false}, // a portal's entry
        {{1, 0}, false}, // above a fossil, which will go
        {{2, 0}, true},  // above a hole, beside a column that feeds itself
    };
    for (const auto& [cell, arrives] : cases)
        EXPECT_EQ(Grid().IsDropDownItemDestination(cell.X, cell.Y), arrives) << cell.ToString();

    Start({.Board = "v# / #."});
    EXPECT_FALSE(Grid().IsDropDownItemDestination(0, 0)) << "it can slide under the hole beside it";
    Start({.Board = ". / v / ."});
    EXPECT_TRUE(Grid().IsDropDownItemDestination(0, 0)) << "nothing falls into a cell where new items enter";
}

TEST_F(FallTest, ADispenserFiresOnEveryThirdRefill)
{
    Start({.Items = "# / R", .Yaml = "Dispensers: [{At: [0, 1], Drops: Vertical, Every: 3}]"});
    std::string fired;
    for (int refill = 0; refill < 7; ++refill) {
        Knock({{0, 1}});
        fired += Item({0, 1}).Effect() == EffectType::Vertical ? '|' : '.';
    }
    EXPECT_EQ(fired, "..|..|.");

    // Seven refills are done and the ninth would be the next to fire. Two more knocks reach it,
    // yet a plain item arrives.
    Grid().MapDispensers.At({0, 1})->Disable();
    Knock({{0, 1}});
    Knock({{0, 1}});
    EXPECT_EQ(Text(), "# / ?");
}

TEST_F(FallTest, SpecialsThatKeepSettingOffTheirSuccessorsRunDryUntilTheNextCascade)
{
    Start({.Items = "# # / R@ # / G@ #", .Yaml = "Dispensers: [{At: [0, 1], Drops: NineCells, Every: 1}]"});
    // The blast sets off the special above, whose replacement is set off in turn, and so on. The
    // plain items at the end show that the dispenser stops within one cascade.
    Knock({{0, 2}});
    EXPECT_GT(Game().ExplodedEffectCount[EffectType::NineCells], 20);
    EXPECT_EQ(Text(), "# # / ? # / ? #");

    Knock({{0, 1}});
    EXPECT_EQ(Item({0, 1}).Effect(), EffectType::NineCells);
}

TEST_F(FallTest, ADispenserDropsNoMoreAcornsThanAreNeeded)
{
    Start({.Items = "# / R / G / B / Y / P",
           .Yaml = "Objectives: [{Collect: Acorn, Count: 2}]\nDispensers: [{At: [0, 1], Drops: Acorn}]"});
    // With one of two acorns collected, one is still needed. Of the three refills the first, which
    // falls lowest, is the acorn.
    Game().CollectedItems[Group('A')] = 1;
    Knock({{0, 1}, {0, 2}, {0, 3}});
    EXPECT_EQ(Text(), "# / ? / ? / A / Y / P");
}

TEST_F(FallTest, BreakingARockHoldsBackTheRockDispenserForThatCascade)
{
    Start({.Items = "RRGB / XBRY", .Yaml = "Dispensers: [{At: [1, 0], Drops: Rock}]"});
    // The swap lines up three R in the top row, which also breaks the rock below the first. The
    // refill at (1, 0) is therefore no rock.
    Swap({2, 1}, {2, 0});
    Settle();
    EXPECT_EQ(Text(), "? ? ? B / ? B G Y");
    Knock({{1, 0}});
    EXPECT_EQ(TextAt({1, 0}), "X");
}

} // namespace
} // namespace thicket
