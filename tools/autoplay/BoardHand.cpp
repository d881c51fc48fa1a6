/*
 * Acts on the board through the touches of one finger, and watches the current screen to tell when
 * the next touch makes sense. The static queries read the state from MainModel afresh at every
 * call, so they follow screen changes between frames. Swaps and taps all end in Drag, while Settle
 * polls the queries through WaitUntil. Drag itself does not wait for the board, so a caller
 * settles it first.
 */
#include "autoplay/BoardHand.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/input/FingerStates.h"
#include "board/input/InputController.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "screens/level/ActivateBoosterState.h"
#include "screens/level/PlayingState.h"
#include "screens/level/StartPlayingState.h"
#include "screens/tutorial/TutorialStates.h"
#include "shell/MainModel.h"

namespace thicket {
namespace {

template <class Screen>
const Screen* CurrentScreen()
{
    return dynamic_cast<const Screen*>(MainModel::Instance().State().get());
}

bool ScreenTakesMoves()
{
    // A tutorial step's answer is final: while it is not waiting for the player, the screens below
    // are not considered.
    if (const auto* tutorial = CurrentScreen<TutorialWaitStepState>())
        return tutorial->IsWaitingForPlayer();
    return CurrentScreen<PlayingState>() || CurrentScreen<ActivateBoosterState>();
}

} // namespace

BoardHand::BoardHand(StepFrame stepFrame)
    : stepFrame(std::move(stepFrame))
{
}

GameContext* BoardHand::Level()
{
    const auto* screen = CurrentScreen<GameState>();
    return screen ? screen->GetGameContext() : nullptr;
}

engine::Vec2 BoardHand::ScreenPoint(Point cell)
{
    const MainModel& main = MainModel::Instance();
    return main.MainCamera->WorldToScreen(main.PlayField->LocalToWorld(GridModel::WorldPos(cell)));
}

bool BoardHand::IsBoardReady()
{
    const GameContext* level = Level();
    if (!level || level->IsAnythingInProgress() || !ScreenTakesMoves())
        return false;
    return !dynamic_cast<const ResetFingerInputState*>(level->Input().StateOf(FingerId));
}

bool BoardHand::WaitUntil(const std::function<bool()>& condition) const
{
    // The condition is tested before a frame runs, so one that already holds costs none. With a
    // patience of 120, a wait begun at 50 gives up once the clock is past 170.
    const double deadline = engine::Time::RealTime() + Patience;
    while (!condition()) {
        if (engine::Time::RealTime() > deadline)
            return false;
        Step();
    }
    return true;
}

bool BoardHand::Settle() const
{
    return WaitUntil([] {
        // On these screens rest alone is not enough, since the finger must be heard too. On
        // others, or without a level, the wait ends as soon as nothing is in progress.
        if (CurrentScreen<StartPlayingState>() || CurrentScreen<BasePlayingState>() || ScreenTakesMoves())
            return IsBoardReady();
        return !Level() || !Level()->IsAnythingInProgress();
    });
}

void BoardHand::Drag(engine::Vec2 from, engine::Vec2 to) const
{
    engine::Input& input = engine::Input::Current();
    input.Press(FingerId, from);
    Step();
    // Equal points make a tap of two frames; a drag takes three, one after each event.
    if (from != to) {
        input.Move(FingerId, to);
        Step();
    }
    input.Release(FingerId, to);
    Step();
}

void BoardHand::TapCell(Point cell) const
{
    Swap(cell, cell);
}

void BoardHand::TapWidget(const engine::SceneObject& widget) const
{
    const engine::Vec2 center = engine::EventSystem::ScreenPoint(widget, widget.LocalRect().Center()).value();
    Drag(center, center);
}

void BoardHand::Swap(Point from, Point to) const
{
    Drag(ScreenPoint(from), ScreenPoint(to));
}

} // namespace thicket
