#include "board/GameContext.h"
#include "board/TutorialContext.h"
#include "board/level/GameMapModel.h"
#include "board/level/TutorialDescriptor.h"
#include "drive/Driver.h"
#include "effects/boosters/BoosterBinding.h"
#include "engine/Screen.h"
#include "engine/render/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "screens/level/ActivateBoosterState.h"
#include "screens/tutorial/TutorialStates.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"
#include "support/Pictures.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace thicket {
namespace {

using ::testing::IsEmpty;

// The window's shape at heights 600 to 980 in steps of 7 pixels, as a window resized after the start gives it.
std::vector<engine::Vec2> ResizedWindows()
{
    std::vector<engine::Vec2> sizes;
    for (int height = 600; height <= 980; height += 7)
        sizes.emplace_back(height * 540 / 960, height);
    return sizes;
}

// A lesson shades all but a few cells. The window may change size while a step is shown; however it does, the pieces
// of the shade meet edge to edge, and no row is shaded twice. The first and the fourth level's lessons were seen with
// such lines.
TEST(TutorialOverlay, TheShadesPiecesMeetAtEverySizeTheScreenTakes)
{
    for (const int levelIndex : {0, 3}) {
        Driver driver;
        driver.FinishStartUp();
        driver.Run(fmt::format("level {}\nuntil TutorialWaitStepState\nwait 1", levelIndex));

        for (const engine::Vec2& size : ResizedWindows()) {
            engine::Screen::SetResolution(int(size.x), int(size.y), false);
            driver.Step();
            EXPECT_THAT(RowsDarkerThanTheirNeighbours(engine::Screen::Capture()), IsEmpty())
                << fmt::format("level index {}, at {} x {}", levelIndex, size.x, size.y);
        }
    }
}

// A rectangle of the screen, named for the failure message.
struct Area {
    std::string Name;
    engine::Rect Rect;
};

engine::Rect Around(engine::Vec2 a, engine::Vec2 b)
{
    return {glm::min(a, b), glm::max(a, b)};
}

engine::Rect ScreenRect(const engine::SceneObject& object, const engine::Rect& local)
{
    return Around(engine::EventSystem::ScreenPoint(object, local.Min).value(),
                  engine::EventSystem::ScreenPoint(object, local.Max).value());
}

// All that a message box draws: its card, text and pictures.
std::optional<engine::Rect> DrawnRect(const engine::SceneObject& root)
{
    std::optional<engine::Rect> drawn;
    for (const engine::Graphic* picture : root.GetComponentsInChildren<engine::Graphic>(false)) {
        const engine::Rect rect = ScreenRect(picture->Object(), picture->Object().LocalRect());
        drawn = drawn ? engine::Rect{glm::min(drawn->Min, rect.Min), glm::max(drawn->Max, rect.Max)} : rect;
    }
    return drawn;
}

std::vector<Area> Counters()
{
    const GameMenuBinding& menu = MainModel::Instance().Menu->GameMenu;
    std::vector<Area> counters{{"the moves", ScreenRect(menu.TextMoves->Object(), menu.TextMoves->Bounds())}};
    for (const ObjectiveBinding& goal : menu.ObjectiveBinding) {
        if (goal.Root->IsActiveInHierarchy())
            counters.push_back({"a goal's count", ScreenRect(goal.TextCount->Object(), goal.TextCount->Bounds())});
    }
    return counters;
}

engine::Rect CellRect(Point cell, float margin)
{
    const engine::Vec2 centre = BoardHand::ScreenPoint(cell);
    const float pitch = std::abs(BoardHand::ScreenPoint({cell.X, cell.Y + 1}).y - centre.y);
    const engine::Vec2 half{pitch * (0.5f + margin)};
    return {centre - half, centre + half};
}

// The cells that the masks leave lit, and those of the move that the step asks for.
std::vector<Area> PointedCells(const TutorialStep& step)
{
    std::vector<Area> cells;
    if (step.HideLeft != 0 || step.HideRight != 0 || step.HideTop != 0 || step.HideBottom != 0) {
        const float margin = step.ExpandHide ? 0.5f : 0;
        const engine::Rect first = CellRect({step.HideLeft, step.HideTop}, margin);
        const engine::Rect last = CellRect({step.HideRight, step.HideBottom}, margin);
        cells.push_back({"the lit cells", {glm::min(first.Min, last.Min), glm::max(first.Max, last.Max)}});
    }
    if (step.LimitMovement) {
        for (const TutorialMove move : {step.AllowMoveFrom, step.AllowMoveTo})
            cells.push_back({fmt::format("the cell {} {}", move.X, move.Y), CellRect({move.X, move.Y}, 0)});
    }
    return cells;
}

// The booster bar, and the stand-in for the booster that the step teaches.
std::vector<Area> Boosters(const TutorialDescriptor& tutorial, const TutorialStep& step)
{
    std::vector<Area> buttons;
    for (const BoosterBinding& booster : MainModel::Instance().Menu->GameMenu.Boosters) {
        if (booster.Root->IsActiveInHierarchy())
            buttons.push_back({"the booster bar", ScreenRect(*booster.Root, booster.Root->LocalRect())});
        const engine::SceneObject& taught = booster.PairButton->Object();
        if (step.Action == TutorialActionType::NextStepOnBooster && booster.Type == tutorial.Booster)
            buttons.push_back({"the taught booster", ScreenRect(taught, taught.LocalRect())});
    }
    return buttons;
}

// Every box of the step lies on the screen, clear of the other box and of all that the player must see.
void ExpectBoxesClear(const TutorialDescriptor& tutorial, const TutorialStep& step)
{
    const TutorialMenuBinding& overlay = MainModel::Instance().Menu->TutorialMenu;
    std::vector<Area> seen = Counters();
    std::ranges::move(PointedCells(step), std::back_inserter(seen));
    std::ranges::move(Boosters(tutorial, step), std::back_inserter(seen));

    const engine::Rect screen{{0, 0}, engine::Screen::Size()};
    for (const auto& [name, root] : {std::pair{"top", overlay.TopRoot}, {"bottom", overlay.BottomRoot}}) {
        const std::optional<engine::Rect> box = root->IsActiveInHierarchy() ? DrawnRect(*root) : std::nullopt;
        if (!box)
            continue;
        EXPECT_EQ(box->Intersection(screen), *box) << "the " << name << " box leaves the screen";
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(false))
            EXPECT_FALSE(text->Overflows()) << "the " << name << " box cuts its text short: " << text->Value();
        for (const Area& area : seen)
            EXPECT_FALSE(box->Overlaps(area.Rect)) << "the " << name << " box covers " << area.Name;
        seen.push_back({fmt::format("the {} box", name), *box});
    }
}

// Does what the step asks, as a player would.
void FollowStep(const Driver& driver, const TutorialDescriptor& tutorial, const TutorialStep& step)
{
    const BoardHand& hand = driver.Hand();
    const Point from{step.AllowMoveFrom.X, step.AllowMoveFrom.Y};
    const Point to{step.AllowMoveTo.X, step.AllowMoveTo.Y};
    switch (step.Action) {
    case TutorialActionType::NextStepOnTap:
        hand.TapWidget(MainModel::Instance().Menu->TutorialMenu.FullBlockButton->Object());
        break;
    case TutorialActionType::NextStepOnSwap: hand.Swap(from, to); break;
    case TutorialActionType::NextStepOnBooster:
        for (const BoosterBinding& booster : MainModel::Instance().Menu->GameMenu.Boosters) {
            if (booster.Type == tutorial.Booster)
                hand.TapWidget(booster.PairButton->Object());
        }
        ASSERT_TRUE(
            hand.WaitUntil([] { return dynamic_cast<ActivateBoosterState*>(MainModel::Instance().State().get()); }));
        ASSERT_TRUE(hand.Settle());
        hand.Swap(from, tutorial.Booster == BoosterType::FreeSwap ? to : from);
        break;
    case TutorialActionType::None: FAIL() << "a step that never ends";
    }
}

struct Start {
    int Width, Height, Notch;
    // Sizes that the window is given once the step shows; it keeps the layout that it started with.
    std::vector<engine::Vec2> Resized;
};

// Plays every lesson step by step, and looks at each step when it has come in, at every size.
void LookAtEveryStep(const Start& start, const char* locale)
{
    DriverOptions options;
    options.Game.Engine.Width = start.Width;
    options.Game.Engine.Height = start.Height;
    options.Game.Engine.Notch = start.Notch;
    options.Game.Locale = locale;
    Driver driver{options};
    driver.FinishStartUp();
    const GameMapModel& map = *MainModel::Instance().Map;
    for (int index = 0; index < map.LevelCount(); ++index) {
        if (!map.Levels[index].IsTutorial())
            continue;
        driver.Run(fmt::format("level {}\nuntil TutorialWaitStepState", index));
        const GameContextPtr level = BoardHand::Level()->shared_from_this();
        const TutorialContext& tutorial = level->TutorialContext;
        while (tutorial.IsInTutorial()) {
            const TutorialStep& step = tutorial.Step();
            SCOPED_TRACE(fmt::format("{} x {}, {}, level index {}, step {}", start.Width, start.Height, locale, index,
                                     tutorial.StepIndex));
            // Until the masks have faded in and the bottom box has grown to its size.
            driver.Wait(2.5);
            ExpectBoxesClear(tutorial.Descriptor(), step);
            for (const engine::Vec2& size : start.Resized) {
                SCOPED_TRACE(fmt::format("resized to {} x {}", size.x, size.y));
                engine::Screen::SetResolution(int(size.x), int(size.y), false);
                driver.Step();
                ExpectBoxesClear(tutorial.Descriptor(), step);
            }
            if (!start.Resized.empty()) {
                engine::Screen::SetResolution(start.Width, start.Height, false);
                driver.Step();
            }

            const GameStatePtr shown = MainModel::Instance().State();
            ASSERT_NO_FATAL_FAILURE(FollowStep(driver, tutorial.Descriptor(), step));
            ASSERT_TRUE(driver.Hand().WaitUntil([&] {
                const GameStatePtr& next = MainModel::Instance().State();
                return !tutorial.IsInTutorial()
                    || (next != shown && dynamic_cast<const TutorialWaitStepState*>(next.get()));
            })) << "the step does not end";
        }
    }
}

// A lesson's boxes cover none of the counters, the cells that the step points at, or the boosters: in every step of
// every lesson, at every size that the window starts with or is given, in every language. The leaves' lesson hid the
// moves and the leaf goal's count under its top box, and the top of the booster bar under its bottom box.
TEST(TutorialOverlay, TheBoxesCoverNothingThatTheStepShows)
{
    std::vector<engine::Vec2> resized = ResizedWindows();
    // Those that a real window is given in the window test, under its window manager.
    resized.insert(resized.end(),
                   {{460, 796},
                    {480, 831},
                    {519, 901},
                    {539, 936},
                    {393, 700},
                    {303, 540},
                    {565, 1005},
                    {346, 600},
                    {431, 747},
                    {500, 866},
                    {557, 964}});
    const std::vector<Start> starts{
        {540, 960, 0, resized}, {1280, 800, 0, {}}, {800, 600, 0, {}}, {1080, 2400, 90, {}}, {1536, 2048, 0, {}}};

    for (const char* locale : {"en", "es", "ru"}) {
        for (const Start& start : starts)
            ASSERT_NO_FATAL_FAILURE(LookAtEveryStep(start, locale));
    }
}

// A message too long for the room between the counters and the lit cells gives way to the cells: they are what the
// step is about. The dispensers' first step lights the board's top rows.
TEST(TutorialOverlay, ATopBoxTooTallForItsRoomLeavesTheLitCellsClear)
{
    Driver driver;
    driver.FinishStartUp();
    const std::vector<GameLevelModel>& levels = MainModel::Instance().Map->Levels;
    const auto dispensers = std::ranges::find(levels, "Dispensers", &GameLevelModel::TutorialId);
    ASSERT_NE(dispensers, levels.end());
    driver.Run(fmt::format("level {}\nuntil TutorialWaitStepState\nwait 1", dispensers - levels.begin()));

    const TutorialMenuBinding& overlay = MainModel::Instance().Menu->TutorialMenu;
    overlay.TextTop->SetText(fmt::format("{0} {0} {0} {0} {0}", "A message that goes on and on."));
    driver.Wait(0.5);
    const engine::Rect box = DrawnRect(*overlay.TopRoot).value();
    for (const Area& cells : PointedCells(BoardHand::Level()->TutorialContext.Step()))
        EXPECT_FALSE(box.Overlaps(cells.Rect)) << "the top box covers " << cells.Name;
    EXPECT_LE(box.Max.y, engine::Screen::Size().y) << "the top box leaves the screen";
}

} // namespace
} // namespace thicket
