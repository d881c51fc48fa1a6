#include "autoplay/BoardHand.h"
#include "board/TutorialContext.h"
#include "data/Persistence.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "screens/GameState.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"
#include "support/BoardFixture.h"
#include "support/Pictures.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace thicket {
namespace {

using enum BoosterType;

// The last row always has two moves, so that the board is not renewed when one is made. (4, 0) is under ice.
constexpr const char* Jewels = "RGBYP / YYOGB / ##### / ##### / ##### / ##### / ##### / ##### / OPOOGBGBB";

class BoosterTargeting : public BoardFixture {
protected:
    void StartWith(BoosterType type, int count, TutorialDescriptor tutorial = {})
    {
        Begin({.Items = Jewels, .Cover = "....1", .Tutorial = std::move(tutorial), .PlayScreen = true});
        Stock(type) = count;
        ASSERT_TRUE(hand.Settle());
    }

    // The lesson's first step teaches the booster; the steps after it are given. BeginLesson waits for the booster
    // to be pressed; StartLesson presses it.
    void BeginLesson(BoosterType type, TutorialMove from = {0, 0}, TutorialMove to = {1, 0},
                     std::vector<TutorialStep> after = {})
    {
        TutorialDescriptor tutorial;
        tutorial.Booster = type;
        tutorial.Steps.push_back({.Action = TutorialActionType::NextStepOnBooster,
                                  .LimitMovement = true,
                                  .AllowMoveFrom = from,
                                  .AllowMoveTo = to});
        std::ranges::move(after, std::back_inserter(tutorial.Steps));
        StartWith(type, 2, tutorial);
    }

    void StartLesson(BoosterType type, TutorialMove from = {0, 0}, TutorialMove to = {1, 0},
                     std::vector<TutorialStep> after = {})
    {
        BeginLesson(type, from, to, std::move(after));
        Press(Button(type).PairButton->Object());
        ASSERT_EQ(Screen(), "ActivateBoosterState");
    }

    // The pieces of a shade that are drawn: shown, with their picture switched on.
    static std::vector<std::string> DrawnPieces(const std::vector<engine::SceneObject*>& shade)
    {
        std::vector<std::string> drawn;
        for (const engine::SceneObject* piece : shade) {
            if (piece->IsActiveInHierarchy() && piece->GetComponent<engine::Image>()->IsEnabled())
                drawn.push_back(piece->Path());
        }
        return drawn;
    }

    void Aim(BoosterType type, int count = 2)
    {
        StartWith(type, count);
        Press(*Button(type).Root);
        ASSERT_EQ(Screen(), "ActivateBoosterState");
    }

    void Press(const engine::SceneObject& widget)
    {
        hand.TapWidget(widget);
        hand.Settle();
    }

    void Play(Point from, Point to)
    {
        hand.Swap(from, to);
        hand.Settle();
    }

    static BoosterBinding& Button(BoosterType type)
    {
        return *std::ranges::find(MainModel::Instance().Menu->GameMenu.Boosters, type, &BoosterBinding::Type);
    }

    static int& Stock(BoosterType type) { return Persistence::Player().Boosters[type]; }
    static std::string Screen() { return MainModel::Instance().State()->ClassName(); }

    BoardHand hand{[this] { Step(); }};
};

TEST_F(BoosterTargeting, ATapStrikesItsCell)
{
    Aim(Hammer);
    EXPECT_FALSE(Button(Hammer).Root->IsActiveSelf());
    EXPECT_TRUE(Button(Hammer).PairButton->Object().IsActiveInHierarchy());
    Play({2, 0}, {2, 0});
    EXPECT_EQ(Screen(), "PlayingState");
    EXPECT_GE(Collected('B'), 1);
    EXPECT_GE(Game().Score, Constants::ScorePerItem) << "the struck jewel scores like a matched one";
    EXPECT_EQ(Stock(Hammer), 1);
    EXPECT_EQ(Game().SwapLimit, 50);
    EXPECT_TRUE(Button(Hammer).Root->IsActiveSelf());
}

// The booster panel shades all but the board; the window may change size while a cell is aimed at, and the pieces of
// the shade still meet edge to edge, with no row shaded twice.
TEST_F(BoosterTargeting, TheShadesPiecesMeetAtEverySizeTheScreenTakes)
{
    Aim(Hammer);
    const engine::Vec2 size = engine::Screen::Size();
    for (int height = 600; height <= 980; height += 7) {
        const int width = height * 540 / 960;
        engine::Screen::SetResolution(width, height, false);
        Step();
        EXPECT_THAT(RowsDarkerThanTheirNeighbours(engine::Screen::Capture()), ::testing::IsEmpty())
            << fmt::format("at {} x {}", width, height);
    }
    engine::Screen::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y), false);
}

// A lesson that teaches a booster shades the screen itself, and the panel's shade must not lie over it, whether the
// booster is still to be pressed or is being aimed, and whatever size the window takes meanwhile.
TEST_F(BoosterTargeting, ALessonsShadeIsTheOnlyOneAtEverySize)
{
    const engine::Vec2 size = engine::Screen::Size();
    const auto expectOnlyTheLessonsShade = [&](const char* moment) {
        for (const int height : {0, 600, 781, 980}) {
            if (height != 0)
                engine::Screen::SetResolution(height * 540 / 960, height, false);
            Step();
            const std::string where =
                fmt::format("{}, at {} x {}", moment, engine::Screen::Size().x, engine::Screen::Size().y);
            EXPECT_THAT(DrawnPieces(MainModel::Instance().Menu->GameMenu.InterfaceMask), ::testing::IsEmpty()) << where;
            EXPECT_THAT(DrawnPieces(MainModel::Instance().Menu->TutorialMenu.InterfaceMask), ::testing::SizeIs(4))
                << where;
        }
        engine::Screen::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y), false);
    };

    BeginLesson(Hammer);
    ASSERT_EQ(Screen(), "TutorialWaitStepState");
    Wait(1);
    expectOnlyTheLessonsShade("before the booster is pressed");
    Press(Button(Hammer).PairButton->Object());
    ASSERT_EQ(Screen(), "ActivateBoosterState");
    expectOnlyTheLessonsShade("while it is aimed");
}

TEST_F(BoosterTargeting, EveryWayOfCancellingIsFree)
{
    const struct {
        const char* Name;
        BoosterType Type;
        std::function<void()> Cancel;
    } cases[] = {
        {"the cancel button", Hammer, [this] { Press(Button(Hammer).PairButton->Object()); }},
        {"the free swap's cancel button", FreeSwap, [this] { Press(Button(FreeSwap).PairButton->Object()); }},
        {"the back key", FreeSwap, [] { engine::Input::Current().PressKey(engine::Key::Escape); }},
        {"a drag", Hammer,
         [this] {
             Play({0, 0}, {1, 0});
         }},
        {"a tap under the board", Hammer,
         [this] {
             Play({4, 9}, {4, 9});
         }},
        {"a free swap under the board", FreeSwap,
         [this] {
             Play({4, 9}, {4, 9});
         }},
        {"a free swap of ice", FreeSwap,
         [this] {
             Play({4, 0}, {3, 0});
         }},
        {"a free swap of one colour", FreeSwap,
         [this] {
             Play({0, 1}, {1, 1});
         }},
    };
    for (const auto& [name, type, cancel] : cases) {
        SCOPED_TRACE(name);
        Aim(type);
        const std::string before = Text();
        cancel();
        Step();
        hand.Settle();
        EXPECT_EQ(Screen(), "PlayingState");
        EXPECT_EQ(Text(), before);
        EXPECT_EQ(Stock(type), 2);
        EXPECT_EQ(Game().SwapLimit, 50);
        EXPECT_FALSE(Context().IsForcedFreeSwap);
    }
}

TEST_F(BoosterTargeting, AFreeSwapByTwoTapsCostsTheBoosterAndNoMove)
{
    Aim(FreeSwap);
    Play({0, 0}, {0, 0});
    EXPECT_EQ(Screen(), "ActivateBoosterState");
    Play({1, 0}, {1, 0});
    EXPECT_EQ(Screen(), "PlayingState");
    EXPECT_EQ(TextAt({0, 0}), "G");
    EXPECT_EQ(Stock(FreeSwap), 1);
    EXPECT_EQ(Game().SwapLimit, 50);
    EXPECT_FALSE(Context().IsForcedFreeSwap || Context().IsForcedFreeSwapUsed);
}

TEST_F(BoosterTargeting, TheStockNeverGoesBelowZero)
{
    Aim(FreeSwap);
    Stock(FreeSwap) = 0;
    Play({0, 0}, {1, 0});
    EXPECT_EQ(Stock(FreeSwap), 0);
}

TEST_F(BoosterTargeting, ATaughtFreeSwapWaitsForItsMoveAndIsFreeOnTheLastStep)
{
    StartLesson(FreeSwap);
    const std::string before = Text();
    Play({2, 0}, {3, 0});
    Play({4, 0}, {4, 0}); // ice cannot be picked up
    EXPECT_EQ(Screen(), "ActivateBoosterState");
    EXPECT_EQ(Text(), before);

    Play({1, 0}, {0, 0});
    EXPECT_EQ(Screen(), "PlayingState");
    EXPECT_EQ(TextAt({0, 0}), "G");
    EXPECT_EQ(Stock(FreeSwap), 2);
    // The way back leads through the screen that sets up the next step, which finds none.
    ExpectCode(2210);
}

TEST_F(BoosterTargeting, ATaughtFreeSwapOfOneColourStillEndsTheStep)
{
    StartLesson(FreeSwap, {0, 1}, {1, 1}); // both yellow
    const std::string before = Text();
    Play({0, 1}, {1, 1});
    EXPECT_EQ(Screen(), "PlayingState");
    EXPECT_EQ(Text(), before);
    EXPECT_FALSE(Context().IsForcedFreeSwap);
    EXPECT_EQ(Stock(FreeSwap), 2);
    ExpectCode(2210);
}

// The lesson moves on as soon as the free swap is made, so the swap arrives under the next step, which allows
// another move and refuses it. The booster has been used on it all the same, and the next swap is an ordinary one.
TEST_F(BoosterTargeting, AFreeSwapRefusedOnArrivalLeavesTheNextSwapOrdinary)
{
    const struct {
        const char* Name;
        TutorialMove From;
        TutorialMove To;
        bool IsMatch;
    } cases[] = {
        {"a match costs its move", {0, 8}, {1, 8}, true},
        {"a swap without a match goes back", {2, 0}, {3, 0}, false},
    };
    for (const auto& [name, from, to, isMatch] : cases) {
        SCOPED_TRACE(name);
        StartLesson(FreeSwap, {0, 0}, {1, 0},
                    {{.Action = TutorialActionType::NextStepOnSwap,
                      .LimitMovement = true,
                      .AllowMoveFrom = from,
                      .AllowMoveTo = to}});
        Play({0, 0}, {1, 0});
        EXPECT_FALSE(Context().IsForcedFreeSwap);

        const std::string before = Text();
        Play({from.X, from.Y}, {to.X, to.Y});
        EXPECT_EQ(Game().SwapLimit, isMatch ? 49 : 50);
        if (!isMatch)
            EXPECT_EQ(Text(), before);
        EXPECT_EQ(Stock(FreeSwap), 2);
    }
}

// The level is lost in the frame in which the board comes to rest after the last move, and no booster is taken
// while it moves: so a free swap is never made with no move left, to be refused when it arrives.
TEST_F(BoosterTargeting, NoFreeSwapCanBeAimedOnceTheLastMoveIsMade)
{
    StartWith(FreeSwap, 2);
    Game().SwapLimit = 1;
    const engine::SceneObject& button = *Button(FreeSwap).Root;
    const engine::Vec2 point = engine::EventSystem::ScreenPoint(button, button.LocalRect().Center()).value();
    hand.Swap({0, 8}, {1, 8});
    // A tap on the booster in every frame, the one in which the board comes to rest included.
    RunUntil(
        [&] {
            if (Screen() != "PlayingState")
                return true;
            engine::Input::Current().Press(BoardHand::FingerId, point);
            engine::Input::Current().Release(BoardHand::FingerId, point);
            return false;
        },
        "the play screen to be left");
    EXPECT_EQ(Screen(), "LoseGameState");
    EXPECT_EQ(Stock(FreeSwap), 2);
}

TEST_F(BoosterTargeting, ATaughtHammerStrikesTheScriptsCellWhereverThePlayerTaps)
{
    StartLesson(Hammer);
    const ItemController& taught = Item({0, 0});
    const ItemController& tapped = Item({3, 1});
    Play({2, 1}, {3, 1});
    EXPECT_EQ(Screen(), "ActivateBoosterState") << "a drag is not a tap, and may be tried again";
    Play({3, 1}, {3, 1});
    EXPECT_FALSE(taught.IsOnBoard());
    EXPECT_TRUE(tapped.IsOnBoard());
    EXPECT_EQ(Stock(Hammer), 2);
}

} // namespace
} // namespace thicket
