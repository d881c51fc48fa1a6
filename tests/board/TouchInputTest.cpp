/*
 * Feeds presses, moves and lifts to the engine's input and checks what the board makes of them: a
 * drag, a tap, a swap or nothing. Each helper changes one finger and then runs a step, so the
 * board sees the changes one at a time and in order. Whether a swap counted is read from the swap
 * limit, which starts at 50 and drops by one.
 */
#include "board/input/InputController.h"
#include "common/DebugExt.h"
#include "engine/Input.h"
#include "engine/scene/SceneObject.h"
#include "shell/MainModel.h"
#include "support/BoardFixture.h"

namespace thicket {
namespace {

// (2, 1) dragged up makes a row of red; so does (2, 3), further down, for blue.
constexpr const char* TwoMoves = "RRGY / GYRP / BBPY / YGBO";

class TouchInput : public BoardFixture {
protected:
    // A place on the screen, in cells from the centre of the first.
    static engine::Vec2 At(float x, float y)
    {
        // Scaling the step from cell (0, 0) to (1, 1) covers both axes with their signs, so a
        // larger y is further down the board whichever way the screen counts.
        const engine::Vec2 origin = ScreenPosition({0, 0});
        return origin + (ScreenPosition({1, 1}) - origin) * engine::Vec2{x, y};
    }

    void Down(int finger, engine::Vec2 at)
    {
        engine::Input::Current().Press(finger, at);
        Step();
    }

    void Move(int finger, engine::Vec2 to)
    {
        engine::Input::Current().Move(finger, to);
        Step();
    }

    void Up(int finger, engine::Vec2 at)
    {
        engine::Input::Current().Release(finger, at);
        Step();
    }

    static bool IsMarkerShown() { return MainModel::Instance().Selection->IsActiveSelf(); }
};

TEST_F(TouchInput, ADragSwapsFromThreeQuartersOfACell)
{
    // The threshold lies between 0.7 and 0.8 of a cell. A pull of three cells ends above the board
    // at row -2, yet still swaps with the next cell.
    for (const auto& [length, swaps] : {std::pair{0.7f, false}, {0.8f, true}, {3.0f, true}}) {
        Start({.Items = TwoMoves});
        Down(0, At(2, 1));
        Up(0, At(2, 1 - length)); // the lift alone tells how far the finger went
        Settle();
        EXPECT_EQ(Collected('R') >= 3, swaps) << length;
        EXPECT_EQ(Game().SwapLimit, swaps ? 49 : 50) << length;
        EXPECT_FALSE(Context().Selection.IsValid);
        EXPECT_FALSE(IsMarkerShown());
    }
}

TEST_F(TouchInput, AnItemFollowsTheFingerOneCellAlongOneAxisAndOnlyToOpenSides)
{
    // The item at (1, 0) is open to the left alone: a hole lies to its right, ice below and the
    // board's edge above. At (0.5, 0.2) the finger is 0.5 to the left and 0.2 down, so the longer
    // axis wins; at (-0.4, 0.9) it is 1.4 cells away, and the shift stops at one.
    Start({.Items = "RG#Y / GYRP / BBPY", .Cover = ".... / .1.."});
    const struct {
        const char* Name;
        engine::Vec2 Finger;
        engine::Vec2 Shift;
    } cases[] = {
        {"half way left", At(0.5f, 0.2f), {-Constants::HalfItemSize, 0}},
        {"far left", At(-0.4f, 0.9f), {-Constants::ItemSize, 0}},
        {"towards a hole", At(2, 0), {0, 0}},
        {"towards ice", At(1, 1), {0, 0}},
        {"off the board", At(1, -1), {0, 0}},
    };
    Down(0, At(1, 0));
    for (const auto& [name, finger, shift] : cases) {
        Move(0, finger);
        EXPECT_LT(glm::distance(Item({1, 0}).ViewPosition(), GridModel::WorldPos(1, 0) + shift), 0.001f) << name;
    }
    Up(0, At(1, 1));
    Settle();
    EXPECT_EQ(Text(), "R G # Y / G Y R P / B B P Y");
}

TEST_F(TouchInput, TapsSelectDeselectAndSwap)
{
    Start({.Items = TwoMoves});
    const auto tap = [this](Point cell) {
        Tap(cell);
        Settle();
    };
    tap({0, 0});
    EXPECT_EQ(Context().Selection, Point(0, 0));
    EXPECT_TRUE(IsMarkerShown());
    tap({0, 0});
    EXPECT_FALSE(Context().Selection.IsValid);
    EXPECT_FALSE(IsMarkerShown());

    // The red at (2, 1) becomes the selection, so the tap on its neighbour (2, 0) makes the swap.
    tap({1, 0});
    tap({2, 1}); // diagonal: only moves the selection
    EXPECT_EQ(Context().Selection, Point(2, 1));
    EXPECT_EQ(Game().SwapLimit, 50);

    tap({2, 0});
    EXPECT_GE(Collected('R'), 3);
    EXPECT_EQ(Game().SwapLimit, 49);
    EXPECT_FALSE(IsMarkerShown());
}

TEST_F(TouchInput, ASecondFingerIsIgnoredUntilItIsLiftedAndTheBoardRests)
{
    // Finger 1 comes down while finger 0 holds the board, and its drag stays without effect even
    // after finger 0 has gone. Pressed anew it makes the blue match, while finger 2 comes too
    // early, so one move is spent and not two.
    Start({.Items = TwoMoves});
    Down(0, At(0, 1));
    Down(1, At(2, 3));
    Move(1, At(2, 2));
    EXPECT_TRUE(Item({2, 3}).IsInIdleState());
    Up(0, At(0, 1));
    Wait(1);
    Up(1, At(2, 2));
    Settle();
    EXPECT_EQ(Game().SwapLimit, 50);

    Step();
    Down(1, At(2, 3));
    Up(1, At(2, 2));
    Down(2, At(2, 1)); // while the swap is under way
    Up(2, At(2, 0));
    Settle();
    EXPECT_EQ(Game().SwapLimit, 49);
    EXPECT_GE(Collected('B'), 3);
}

TEST_F(TouchInput, TheMouseAndTwentyOneFingersPlayAndOthersAreIgnored)
{
    // These are the values on both sides of each limit: -1 is the mouse, and touches run from 0 to
    // 20.
    for (const auto& [finger, plays] : {std::pair{-2, false}, {-1, true}, {20, true}, {21, false}}) {
        Start({.Items = TwoMoves});
        Down(finger, At(2, 1));
        Up(finger, At(2, 0));
        Settle();
        EXPECT_EQ(Game().SwapLimit, plays ? 49 : 50) << finger;
    }
}

TEST_F(TouchInput, AnInterruptedDragPutsItsItemBack)
{
    // The reset comes while the item is pulled a full cell up. The later lift must not finish the
    // swap, and the item has to stand exactly on its cell again.
    Start({.Items = TwoMoves});
    Down(0, At(2, 1));
    Move(0, At(2, 0));
    Context().Input().ResetAllInputStates(Context());
    Up(0, At(2, 0));
    Settle();
    EXPECT_EQ(Item({2, 1}).ViewPosition(), GridModel::WorldPos(2, 1));
    EXPECT_EQ(Game().SwapLimit, 50);
    ExpectCode(DebugErrorCode::NoTouchUp);
}

} // namespace
} // namespace thicket
