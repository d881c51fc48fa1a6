/*
 * Plays the bottle puzzle through reported touches and stepped frames, then checks the field
 * model, the unit views and the pools. The fixture's constructor runs a script up to
 * BottlePlayState, so its tests start from the same position. Tap turns bottle numbers into screen
 * points through PointOf, and Touch steps the game after each report, so a test can check the
 * result as soon as Tap returns. What a pour changes shows in Position() at once, while the units
 * take FlightTime to arrive, so the tests wait before they use those bottles again. The last test
 * does without the fixture and starts an Application of its own.
 */
#include "bottles/BottleSetup.h"
#include "bottles/BottleStates.h"
#include "bottles/FieldModel.h"
#include "common/DebugExt.h"
#include "drive/Driver.h"
#include "effects/pools/AnimatedSpritePool.h"
#include "engine/Input.h"
#include "engine/motion/Body.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "items/ItemView.h"
#include "shell/MainModel.h"
#include "support/TestProcess.h"

#include <gmock/gmock.h>

namespace thicket::bottles {
namespace {

using engine::Input;
using engine::Vec2;

constexpr double FlightTime = TransferViewController::TotalTransferTime;

// The fixed puzzle. Its top row is bottles 0 to 5; 9 and 10 are empty.
class BottlePlay : public testing::Test {
protected:
    BottlePlay() { game.Run("bottles\nuntil BottlePlayState\nwait 0.1"); }

    // Runs before the member game is destroyed, so these checks cover the start-up and the test's
    // body, not the shutdown.
    void TearDown() override
    {
        EXPECT_THAT(DebugExt::CodeCounts(), testing::IsEmpty());
        EXPECT_EQ(TestProcess::UncaughtCount(), 0);
    }

    static MainModel& Main() { return MainModel::Instance(); }
    // The cast is to a reference, so it throws std::bad_cast when another screen is current. Call
    // this, and the helpers built on it, only while the puzzle is open.
    static const FieldModel& Model() { return dynamic_cast<const BottlePlayState&>(*Main().State()).Model(); }
    static std::string Contents(int bottle) { return Model().Position()[bottle].ToString(); }
    static Vec2 UnitAt(int bottle, int slot) { return Model()[bottle].View(slot)->SceneObject.LocalPosition(); }
    // Compares exactly, without a tolerance: a unit at rest must have been put on its slot's
    // position, not merely close to it.
    static bool IsInPlace(int bottle, int slot) { return UnitAt(bottle, slot) == Model()[bottle].SlotPosition(slot); }

    // The offset is added in the play field's own units, before the change to screen points, so a
    // distance given by a test does not depend on the screen's size.
    static Vec2 PointOf(int bottle, Vec2 offset = {})
    {
        const Vec2 local = Model()[bottle].SlotPosition(1) + offset;
        return Main().MainCamera->WorldToScreen(Main().PlayFieldBottles->LocalToWorld(local));
    }

    // The member pointer picks Press, Move or Release. Two frames pass before it returns, so a
    // press and a release reported through here never share a frame.
    void Touch(void (Input::*report)(int, Vec2), int finger, Vec2 point)
    {
        (Input::Current().*report)(finger, point);
        game.Step();
        game.Step();
    }

    // Taps the bottles in turn with finger 0, four frames for each. With nothing selected, Tap({0,
    // 9}) therefore chooses bottle 0 and then asks for a pour into 9.
    void Tap(std::initializer_list<int> bottles)
    {
        for (const int bottle : bottles) {
            Touch(&Input::Press, 0, PointOf(bottle));
            Touch(&Input::Release, 0, PointOf(bottle));
        }
    }

    // Holds only after the puzzle has been left: all 60 items and all carriers are back, and among
    // the play field's children just the setup's own object is active.
    static void ExpectFullPools()
    {
        const BottleSetup& setup = *Main().BottleSetup;
        EXPECT_EQ(setup.ItemPool.Count(), 60);
        EXPECT_EQ(setup.CarrierPool->FreeCount(), setup.CarrierPool->InstanceCount);
        for (const engine::SceneObject* object : Main().PlayFieldBottles->Children())
            EXPECT_EQ(object->IsActiveSelf(), object == &setup.Object()) << object->Name();
    }

    Driver game;
};

TEST_F(BottlePlay, LaysOutRowsOfSixAndFive)
{
    const FieldModel& model = Model();
    const float size = Main().WorldWidth / 11;
    EXPECT_FLOAT_EQ(model.ItemSize(), size);
    EXPECT_FLOAT_EQ(FieldModel::GetItemSize(5), Main().WorldWidth / 8);
    EXPECT_FLOAT_EQ(FieldModel::GetItemSize(8), Main().WorldWidth / 9);
    EXPECT_THROW(FieldModel::GetItemSize(13), std::out_of_range);
    // Bottles 0 to 8 start full, and nine bottles of four units take 36 of the 60 pooled items.
    EXPECT_EQ(Main().BottleSetup->ItemPool.Count(), 60 - 36);
    // Columns are two item sizes apart and each row is centred. Six bottles thus have their
    // middles at -5, -3, -1, 1, 3 and 5, and five at -4, -2, 0, 2 and 4, which puts bottle 7, the
    // second of the lower row, at -2.
    EXPECT_NEAR(glm::distance(UnitAt(0, 3), Vec2{-5, 4.25f} * size), 0, 1e-5);
    EXPECT_NEAR(glm::distance(UnitAt(7, 0), Vec2{-2, -4.25f} * size), 0, 1e-5);

    // Points in item sizes, many of them close to an edge. The top row reaches from -6 to 6 and
    // the lower one from -5 to 5, so x = 5.1 misses in the lower row. At x = 0.1 the upper row
    // gives bottle 3, which spans 0 to 2, and the lower row bottle 8, which spans -1 to 1.
    const struct {
        Vec2 Units;
        int Bottle;
    } hits[] = {
        {{-5.9f, 5.2f}, 0}, {{-5, 5.3f}, None},  {{6.1f, 2}, None},  {{0.1f, 0.1f}, 3},
        {{0.1f, -0.1f}, 8}, {{4.9f, -5.2f}, 10}, {{5.1f, -2}, None}, {{0, -5.3f}, None},
    };
    for (const auto& hit : hits) {
        // The row has to be found first, because the column depends on it: the two rows differ in
        // length and are shifted by half a bottle.
        const int row = model.GetClickedRow(hit.Units * size);
        EXPECT_EQ(model.GetBottleIdx(model.GetClickedColumn(hit.Units * size, row), row), hit.Bottle)
            << hit.Units.x << ", " << hit.Units.y;
    }
}

TEST_F(BottlePlay, TapsSelectSwitchAndLetGo)
{
    Tap({9});
    EXPECT_EQ(Model().SelectedBottle(), None) << "an empty bottle has nothing to pour";

    // Bottle 0 holds 3-2-1-1 from the bottom up, so its top run is slots 2 and 3, and slot 1 stays
    // where it is.
    Tap({0});
    EXPECT_EQ(Model().SelectedBottle(), 0);
    EXPECT_TRUE(IsInPlace(0, 1));
    EXPECT_FALSE(IsInPlace(0, 2) || IsInPlace(0, 3)) << "the top run rises";

    // Bottle 1 is full, so this tap moves the selection instead of pouring, and the run of bottle
    // 0 goes back to its slots.
    Tap({1});
    EXPECT_EQ(Model().SelectedBottle(), 1);
    EXPECT_TRUE(IsInPlace(0, 2) && IsInPlace(0, 3));
    EXPECT_TRUE(Main().SelectionBottles->IsActiveSelf());
    EXPECT_EQ(Main().SelectionBottles->LocalPosition(), Model()[1].SlotPosition(0));

    Tap({1});
    EXPECT_EQ(Model().SelectedBottle(), None);
    EXPECT_FALSE(Main().SelectionBottles->IsActiveSelf());
    // Selecting moves views only. The position is the same after all these taps.
    EXPECT_EQ(Model().Position(), FixedPuzzle());
}

TEST_F(BottlePlay, TheSelectedRunHopsTwiceAndRests)
{
    Tap({0});
    engine::Body& body = Model()[0].View(3)->MainSpriteBody;
    EXPECT_GT(body.Velocity().y, 0);

    std::vector<double> hops;
    for (int frame = 1; frame <= 3 * 60; ++frame) {
        // Stops the sprite and puts it back before each step, so an upward speed after the step
        // can only come from a new hop and not from one still under way.
        body.SetVelocity({});
        body.Object().SetLocalPosition({});
        game.Step();
        if (body.Velocity().y > 0)
            hops.push_back(frame / 60.0);
    }
    // With the hop at the tap itself this makes 0, 0.5, 2.0 and 2.5 seconds: two hops half a
    // second apart, repeated every two seconds. The tolerance is more than three frames, which
    // covers the two that Tap still steps after the release.
    EXPECT_THAT(hops, testing::Pointwise(testing::DoubleNear(0.06), {0.5, 2.0, 2.5}));
}

TEST_F(BottlePlay, DragsAndSecondFingersAreNotTaps)
{
    Touch(&Input::Press, 0, PointOf(0));
    // A release 0.25 from the press is no tap, while the one at 0.15 below still is, so the limit
    // lies between them.
    Touch(&Input::Release, 0, PointOf(0, {0, 0.25f}));
    EXPECT_EQ(Model().SelectedBottle(), None);

    Touch(&Input::Press, 0, PointOf(0));
    // A finger may wander as far as 1 in between, since what counts is where it is released.
    Touch(&Input::Move, 0, PointOf(0, {0, 1}));
    Touch(&Input::Press, 1, PointOf(9));
    Touch(&Input::Release, 0, PointOf(0, {0, 0.15f}));
    EXPECT_EQ(Model().SelectedBottle(), 0) << "the finger came back";

    // Bottle 0 is selected by now, so if the second finger's release counted as a tap, it would
    // pour 0 into 9 and change the position.
    Touch(&Input::Release, 1, PointOf(9));
    EXPECT_EQ(Model().Position(), FixedPuzzle());
}

TEST_F(BottlePlay, APourKeepsBothBottlesBusyUntilItLands)
{
    const struct {
        const char* Name;
        int From, To;
        bool IsStraight;
    } pours[] = {{"far apart", 0, 9, false}, {"nearly above", 4, 10, true}};
    for (const auto& pour : pours) {
        SCOPED_TRACE(pour.Name);
        // Taken before the taps, because afterwards the units belong to the target. The top unit,
        // slot 3, goes first and ends in slot 0.
        const Vec2 start = UnitAt(pour.From, 3), end = Model()[pour.To].SlotPosition(0);
        Tap({pour.From, pour.To});
        game.Wait(FlightTime / 2);
        const float fromMiddle = glm::distance(UnitAt(pour.To, 0), (start + end) / 2.0f);
        // Halfway through the time, a straight flight is at the middle between start and end. The
        // other kind swings round that middle, at half the distance between the two.
        EXPECT_NEAR(fromMiddle, pour.IsStraight ? 0 : glm::distance(start, end) / 2, 0.05);

        for (const int busy : {pour.From, pour.To}) {
            Tap({busy});
            EXPECT_EQ(Model().SelectedBottle(), None);
        }

        // No margin is needed here: the taps on the busy bottles have already stepped eight frames
        // beyond the first half.
        game.Wait(FlightTime / 2);
        EXPECT_FALSE(Model()[pour.From].IsBusy() || Model()[pour.To].IsBusy());
        EXPECT_TRUE(IsInPlace(pour.To, 0) && IsInPlace(pour.To, 1));
    }
    EXPECT_EQ(Contents(0), "3-2-0-0");
    EXPECT_EQ(Contents(10), "8-8-0-0");
}

TEST_F(BottlePlay, ATargetWithoutRoomOrWithAnotherColourOnTopTakesNothing)
{
    // This pour leaves a 2 on top of bottle 0 and only 1s in bottle 9, which the first and last
    // refusals rely on.
    Tap({0, 9});
    game.Wait(FlightTime + 0.1);
    ASSERT_EQ(Contents(0), "3-2-0-0");
    ASSERT_EQ(Contents(9), "1-1-0-0");

    const struct {
        const char* Name;
        int From, To;
    } refusals[] = {{"another colour on top", 9, 0}, {"full, its top the same", 5, 4}, {"full", 9, 1}};
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.Name);
        const std::string before = Model().Position().ToString();
        Tap({refusal.From, refusal.To});
        EXPECT_EQ(Model().SelectedBottle(), refusal.To) << "the tap chooses the other bottle instead";
        EXPECT_FALSE(Model()[refusal.To].IsBusy());
        EXPECT_EQ(Model().Position().ToString(), before);
        // A second tap lets go of the bottle, so the next refusal starts with nothing selected.
        Tap({refusal.To});
    }
}

TEST_F(BottlePlay, TheFixedPuzzleCanBeSolvedByTouch)
{
    // The order matters, as later pours rely on the room and the tops that earlier ones leave.
    const std::pair<int, int> pours[] = {{2, 9}, {6, 9}, {7, 10}, {8, 10}, {6, 8}, {4, 6}, {4, 7}, {5, 4},
                                         {6, 4}, {6, 9}, {0, 6},  {0, 2},  {1, 0}, {5, 6}, {8, 5}, {8, 10},
                                         {3, 8}, {3, 0}, {1, 3},  {1, 6},  {1, 8}, {2, 1}, {3, 1}, {3, 8},
                                         {2, 3}, {5, 2}, {5, 9},  {7, 3},  {0, 7}};
    for (const auto& [from, to] : pours) {
        // Asserted before each pour, so the last of the 29 has to be the one that solves the
        // puzzle.
        ASSERT_FALSE(Model().Position().IsSolved());
        Tap({from, to});
        // Being busy shows that the pour was accepted, since a refusal would only have moved the
        // selection. The wait that follows lets both bottles take taps again.
        ASSERT_TRUE(Model()[to].IsBusy()) << from << " to " << to;
        game.Wait(FlightTime + 0.1);
    }
    EXPECT_TRUE(Model().Position().IsSolved());

    for (int bottle = 0; bottle < Model().BottleCount(); ++bottle) {
        Tap({bottle});
        EXPECT_EQ(Model().SelectedBottle(), None) << "a solved bottle is left alone";
        // The loop's condition passes over empty bottles, which have no units to look at.
        for (int slot = 0; slot < SlotsPerBottle && !Model()[bottle].IsEmpty(); ++slot)
            EXPECT_TRUE(IsInPlace(bottle, slot));
    }
    game.Run("back");
    ExpectFullPools();
}

TEST_F(BottlePlay, LeavingInTheMiddleOfEverythingFillsThePools)
{
    Tap({0, 9});
    game.Wait(FlightTime + 0.1);

    Tap({5, 10});
    game.Wait(FlightTime + 0.1);
    Tap({10, 4});
    EXPECT_EQ(Model().SelectedBottle(), 4) << "a full bottle takes nothing, although its top matches";
    Tap({4});
    Tap({9, 5, 3}); // a pour into a bottle that is taken down before its source, and a selection
    ASSERT_TRUE(Model()[5].IsBusy());
    game.Run("back\nexpect /screen \"MainMenuState\"");
    ExpectFullPools();

    game.Run("bottles\nwait 0.1");
    EXPECT_EQ(Model().Position(), FixedPuzzle());
    Tap({0});
    Touch(&Input::Press, 0, PointOf(9));
    // Reported directly, because Touch would step two frames and the pour would be under way
    // before the screen is left.
    Input::Current().Release(0, PointOf(9));
    game.Run("back"); // in the frame of the pour, before it has a carrier
    ExpectFullPools();
}

TEST(BottleStartUp, OpensThePuzzleWhenAsked)
{
    // Makes its own Application, because the option has to be set before the game starts. The 120
    // frames give it two seconds to reach the puzzle.
    ApplicationOptions options = ApplicationOptions::Headless();
    options.Bottles = true;
    Application game{options};
    for (int frame = 0; frame < 120; ++frame)
        game.Step(1.0f / 60);
    EXPECT_EQ(MainModel::Instance().State()->ClassName(), "BottlePlayState");

    Input::Current().PressKey(engine::Key::Escape);
    game.Step(1.0f / 60);
    EXPECT_TRUE(MainModel::Instance().IsMainMenuState());
    EXPECT_EQ(TestProcess::UncaughtCount(), 0);
}

} // namespace
} // namespace thicket::bottles
