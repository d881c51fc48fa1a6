/*
 * Hits each kind of prop on one cell by a match, a blast and a butterfly, and compares the stage
 * that is left with a shared table. The remaining tests follow single props over time: fading,
 * blooming, uncovering and teardown. Most of them open a cascade, apply hits through the consuming
 * state or a special jewel, and then settle the board before they look at the result.
 */
#include "board/style/GameStyleItem.h"
#include "effects/EffectsFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "items/states/ItemConsumingState.h"
#include "shell/MainModel.h"

namespace thicket {
namespace {

using enum PropType;

constexpr Point Spot(4, 8);

// One row of the table: a starting level and what the cell shows after a single hit of each kind.
struct Stage {
    Layout Level;
    PropType AfterMatch;
    PropType AfterBlast;
    PropType AfterButterfly;
};

Layout Ground(const char* mark)
{
    return {.Board = {{Spot, mark}}};
}
Layout Covered(const char* mark)
{
    return {.Cover = {{Spot, mark}}};
}
Stage Always(Layout layout, PropType next)
{
    return {std::move(layout), next, next, next};
}

// Each row is played three times, from a fresh board each time. A red jewel lies on the prop
// wherever there is room, which is why the red frame goes and the blue one stays. Numbered props
// lose one step per hit, so "8" becomes Barrier7 and "1" becomes None.
const std::vector<Stage> Stages = {
    Always(Ground("8"), Barrier7),
    Always(Ground("7"), Barrier6),
    Always(Ground("6"), Barrier5),
    Always(Ground("5"), Barrier4),
    Always(Ground("4"), Barrier3),
    Always(Ground("3"), Barrier2),
    Always(Ground("2"), Barrier1),
    Always(Ground("1"), None),
    Always(Ground("L"), Block),
    Always(Ground("l"), None),
    Always(Covered("3"), Freeze2),
    Always(Covered("2"), Freeze1),
    Always(Covered("1"), None),
    Always({.Frames = {{Spot, "R"}}}, None),
    // One hit takes the topmost layer only.
    Always({.Board = {{Spot, "l"}}, .Cover = {{Spot, "1"}}}, Block),
    // A blast is the exception: the leaves are already doomed when the jewel goes, so it takes its frame too.
    {{.Board = {{Spot, "l"}}, .Frames = {{Spot, "R"}}}, ColorFrame, None, ColorFrame},
    // Matches do not break chains, and only butterflies tend flowers.
    {Covered("C"), Chains1, None, None},
    {Covered("1C"), Freeze1 | Chains1, Freeze1, Freeze1},
    {Ground("F"), Flower5, Flower5, Flower4},
    Always({.Frames = {{Spot, "B"}}}, ColorFrame),
    Always(Ground("#"), Hole),
};

class PropsTest : public EffectsFixture {
protected:
    // A red jewel lies on the prop, where there is room for one.
    void StartWith(Layout layout, const std::vector<Mark>& items)
    {
        // Items given in the level are replaced here, so a row of the table cannot bring its own.
        layout.Items = items;
        if (HoldsItem(layout, Spot))
            layout.Items.push_back({Spot, "R"});
        Start(layout);
    }

    int CountBombs()
    {
        // Entries may be null, because cells that empty are not refilled from above.
        return static_cast<int>(std::ranges::count_if(
            Grid().Items, [](const ItemController* item) { return item && item->HasHyperColorEffect(); }));
    }

    // Five hits take a flower from its first stage to full bloom. A failed assertion leaves only
    // this method; the calling test goes on.
    void Bloom(Point cell)
    {
        BeginCascade();
        for (int hit = 0; hit < 5; ++hit)
            ASSERT_TRUE(ItemConsumingState::ConsumeFlower(Context(), cell.X, cell.Y));
    }

    // The alpha that the board shows this picture with.
    static float AlphaOf(const engine::Sprite* sprite)
    {
        for (const auto* renderer :
             MainModel::Instance().PlayField->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
            if (renderer->Sprite == sprite)
                return renderer->Color.A;
        }
        // A picture that is not on the board reads like a fully transparent one.
        return 0;
    }
};

TEST_F(PropsTest, EveryStageByAMatch)
{
    for (const Stage& stage : Stages) {
        // The run goes through the prop's cell, or passes above a prop that fills its cell.
        const int y = HoldsItem(stage.Level, Spot) ? Spot.Y : Spot.Y - 1;
        // Two reds lie at (3, y) and (4, y), and the swap brings the third down from (5, y - 1) to
        // complete the run. The jewel on the prop is not moved itself, so its covers do not stand
        // in the way of the swap. For a prop that fills (4, 8), y is 7 and the run touches it from
        // above.
        StartWith(stage.Level, {{{3, y}, "R"}, {{4, y}, "R"}, {{5, y - 1}, "R"}});
        SCOPED_TRACE(ToString(Props(Spot)));
        Swap({5, y - 1}, {5, y});
        Settle();
        // Some props are meant to stay as they are; without this check a match that did not happen
        // would pass for them.
        EXPECT_GT(Game().ItemsConsumed, 0);
        EXPECT_EQ(Props(Spot), stage.AfterMatch);
    }
}

TEST_F(PropsTest, EveryStageByABlast)
{
    for (const Stage& stage : Stages) {
        // The line jewel sits at the left end of the prop's own row, so its blast has to cross the
        // cell.
        StartWith(stage.Level, {{{0, Spot.Y}, "R-"}});
        SCOPED_TRACE(ToString(Props(Spot)));
        SetOff({0, Spot.Y});
        Settle();
        EXPECT_EQ(Props(Spot), stage.AfterBlast);
    }
}

TEST_F(PropsTest, EveryStageByAButterfly)
{
    for (const Stage& stage : Stages) {
        // The butterfly starts in the opposite corner of the height, where its own take-off cannot
        // touch the prop.
        StartWith(stage.Level, {{{0, 0}, "R%"}});
        SCOPED_TRACE(ToString(Props(Spot)));
        SetOff({0, 0});
        Settle();
        EXPECT_EQ(Props(Spot), stage.AfterButterfly);
    }
}

TEST_F(PropsTest, AFossilCanBeHitWhileItFadesInAndKeepsItsCellShutALittleLonger)
{
    Start(Ground("2"));
    BeginCascade();
    EXPECT_TRUE(ItemConsumingState::ConsumeBarrier(0, Context(), Spot.X, Spot.Y));
    // The second hit follows without any time passing, while the next stage has only begun to
    // appear.
    EXPECT_TRUE(ItemConsumingState::ConsumeBarrier(0, Context(), Spot.X, Spot.Y));
    Wait(0.2f);
    // Void keeps jewels out for a moment after the fossil has gone; once the board settles, one
    // has fallen in.
    EXPECT_EQ(Props(Spot), Void);
    Settle();

    EXPECT_NE(Grid().Item(Spot), nullptr);
    EXPECT_EQ(Game().Score, 400);
    // Each hit is counted under the stage it removed, not under the stage the fossil started with.
    EXPECT_EQ(Game().ExplodedPropCount, (OrderedMap<PropType, int>{{Barrier2, 1}, {Barrier1, 1}}));
}

TEST_F(PropsTest, MisuseIsLoggedAndLeavesTheBoardSound)
{
    Start(Ground("l"));
    StaticPropController& leaves = *Grid().BackProps[CellIndex(Spot)];
    leaves.Explode(1);
    ExpectCode(DebugErrorCode::StaticPropControllerNotInCascade);

    BeginCascade();
    leaves.Explode(1);
    ExpectCode(DebugErrorCode::StaticPropControllerExplodeNotReady);
    // In spite of the logged code this explosion went through. The later call on the destroyed
    // leaves must not count them a second time.
    EXPECT_EQ(Props(Spot), None);
    leaves.Explode(0);
    ExpectCode(DebugErrorCode::StaticPropControllerExplodeDestroyed);
    EXPECT_EQ(Game().ExplodedPropCount.At(Block), 1);
    EXPECT_TRUE(Grid().IsReady());
}

TEST_F(PropsTest, LeavesBrightenAsTheirCoversGoAndThenNeedNoFrames)
{
    Start({.Board = {{Spot, "L"}}, .Cover = {{Spot, "1C"}}});
    const GameStyleItem& style = Context().MapPropStyles().at(Block2);
    // Two covers give an alpha of 0.25 and one gives 0.5. The wait lets the change finish before
    // it is read, and each round then strips one layer, ice before chains.
    for (const float alpha : {0.25f, 0.5f}) {
        Wait(1);
        EXPECT_NEAR(AlphaOf(style.Underlay), alpha, 0.01f);
        BeginCascade();
        ItemConsumingState::ConsumeSingleObject(Context(), Spot.X, Spot.Y, true, false);
    }
    Wait(0.1f);
    EXPECT_EQ(AlphaOf(style.Underlay), style.Color.A);
    // An empty list shows that the brightening has ended by itself and costs no further updates.
    EXPECT_TRUE(Grid().UpdateList.IsEmpty());
}

TEST_F(PropsTest, AnAcornHeldOnTheBottomRowLeavesWithTheLastCover)
{
    Start({.Items = {{Spot, "A"}, {{0, 8}, "R-"}, {{4, 0}, "R|"}}, .Cover = {{Spot, "1C"}}});
    // The column blast takes the ice and leaves the chain, so the acorn has to stay; the row blast
    // then takes the chain.
    SetOff({4, 0});
    Settle();
    EXPECT_EQ(Collected('A'), 0);
    SetOff({0, 8});
    Settle();
    EXPECT_EQ(Collected('A'), 1);
}

TEST_F(PropsTest, FiveButterfliesBringAFlowerToBloomAndItMakesABomb)
{
    Layout layout = Ground("F");
    for (int x = 0; x < 9; x += 2)
        layout.Items.push_back({{x, 0}, "R%"});
    Start(layout);

    int x = 0;
    for (const PropType stage : {Flower4, Flower3, Flower2, Flower1, CompletedFlower}) {
        EXPECT_EQ(CountBombs(), 0);
        // The exchange hands out the old x and moves on by two, so the butterflies at 0, 2, 4, 6
        // and 8 are used one per stage.
        SetOff({std::exchange(x, x + 2), 0});
        Settle();
        EXPECT_EQ(Props(Spot), stage);
    }
    EXPECT_EQ(CountBombs(), 1);
}

TEST_F(PropsTest, FlowersThatBloomTogetherShareOutThePlainJewelsThatAreLeft)
{
    // Three flowers, and rocks everywhere but for two jewels, a special and a jewel under ice.
    Layout layout{.Board = {{{0, 8}, "F"}, {{4, 8}, "F"}, {{8, 8}, "F"}}, .Cover = {{{3, 0}, "1"}}};
    for (const Point cell : AllCells())
        layout.Items.push_back({cell, "X"});
    // These marks come after the rocks and so replace them on their four cells.
    layout.Items.insert(layout.Items.end(), {{{0, 0}, "R"}, {{1, 0}, "G"}, {{2, 0}, "B-"}, {{3, 0}, "Y"}});
    Start(layout);
    // All three flowers bloom before any time passes, so they compete for the same jewels. Only
    // the red and the green one qualify, and the third flower has to end without a bomb.
    for (const Mark& flower : layout.Board)
        Bloom(flower.Cell);
    Settle();

    EXPECT_TRUE(Grid().Item(0, 0)->HasHyperColorEffect());
    EXPECT_TRUE(Grid().Item(1, 0)->HasHyperColorEffect());
    EXPECT_EQ(CountBombs(), 2);
}

TEST_F(PropsTest, TearingDownWhileAFlowerBloomsLeavesNothingBehind)
{
    // Thirteen moments from 0.05 s to 1.25 s, each on a new board, stop the bloom at different
    // points.
    for (float seconds = 0.05f; seconds < 1.3f; seconds += 0.1f) {
        Start(Ground("F"));
        Bloom(Spot);
        Wait(seconds);
        EndLevel();
    }
}

} // namespace
} // namespace thicket
