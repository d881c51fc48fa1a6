/*
 * Checks the grid model without a running level: the conversion between cells and world positions,
 * the tokens that keep the board busy, and the update list. Each test builds what it needs.
 */
#include "board/GridModel.h"
#include "common/DebugExt.h"

#include <gtest/gtest.h>

namespace thicket {
namespace {

TEST(GridModelTest, PositionsAndCellsConvertBothWays)
{
    EXPECT_EQ(GridModel::WorldPos(4, 4), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(GridModel::WorldPos(0, 0).x, -2.1333334f);
    EXPECT_FLOAT_EQ(GridModel::WorldPos(0, 0).y, 2.1333334f);
    // Cells are about 0.533 wide, so an offset of 0.25 stays just inside the half width of 0.267
    // and must still find the same cell.
    for (const Point cell : AllCells())
        EXPECT_EQ(GridModel::GridPos(GridModel::WorldPos(cell) + engine::Vec2(0.25f, -0.25f)), cell);
    // GridPos clamps the column to 0 but lets a row above the board stay negative; GridPosRaw
    // leaves the column at -5 too.
    EXPECT_EQ(GridModel::GridPos({-5, 5}), Point(0, -5));
    EXPECT_EQ(GridModel::GridPosRaw({-5, 0}), Point(-5, 4));
}

TEST(GridModelTest, TokensKeepTheBoardBusyAndAllButTheGenericOneMoveItsVersion)
{
    GridModel grid;
    EXPECT_FALSE(grid.OnlyTriggerItemsBusy());
    grid.TriggerItemBusy();
    grid.ButterflyBusy();
    EXPECT_TRUE(grid.OnlyTriggerItemsBusy());
    EXPECT_TRUE(grid.OnlyButterflyOrTriggerBusy());

    grid.Busy();
    EXPECT_FALSE(grid.OnlyButterflyOrTriggerBusy());
    grid.Ready();
    EXPECT_EQ(grid.WorldVersion, 0);

    grid.ItemBusy();
    EXPECT_FALSE(grid.OnlyTriggerItemsBusy());
    grid.ItemReady();
    grid.TriggerItemReady();
    EXPECT_TRUE(grid.AllItemsReady());
    EXPECT_FALSE(grid.IsReady());
    grid.ButterflyReady();
    EXPECT_TRUE(grid.IsReady());
    // Taking tokens left the version at 0 above; the returns of the item, trigger and butterfly
    // tokens make it 3.
    EXPECT_EQ(grid.WorldVersion, 3);

    // One return too many is reported by a code and leaves the grid not ready, since the count is
    // no longer zero.
    grid.ItemReady();
    EXPECT_FALSE(grid.IsReady());
    EXPECT_EQ(DebugExt::CodeCount(DebugErrorCode::GridCriticalCountCase1), 1);
}

TEST(GridModelTest, TheUpdateListMayChangeWhileItIsWalked)
{
    struct Controller : IUpdateItem {
        void Update(float) override {}
        void Cleanup() override {}
    };
    std::array<Controller, 5> controllers;
    UpdateList list;
    for (const int i : {0, 1, 2})
        list.AddLast(controllers[i]);

    std::string visits;
    list.ForEach([&](IUpdateItem& item) {
        const auto index = static_cast<Controller*>(&item) - controllers.data();
        visits += std::to_string(index);
        if (index == 0) {
            list.Remove(item);
            list.Remove(controllers[1]);
        } else if (index < 4) {
            list.AddLast(controllers[index + 1]);
        }
    });
    // 0 removes itself and 1, which is then skipped; 2 appends 3, and 3 appends 4, both visited in
    // the same walk. That leaves 2, 3 and 4.
    EXPECT_EQ(visits, "0234");
    EXPECT_EQ(list.Count(), 3);
}

} // namespace
} // namespace thicket
