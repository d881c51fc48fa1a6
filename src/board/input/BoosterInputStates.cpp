/*
 * Aims a booster with one finger. An idle finger that goes down turns into an active one, unless
 * another finger is already active; then it is parked until it is lifted and the board rests, and
 * gets this same idle state back.
 */
#include "board/input/BoosterInputStates.h"

#include "board/GameContext.h"
#include "board/input/InputController.h"

namespace thicket {

BoosterIdleInputState::BoosterIdleInputState(InputController& controller, int fingerId, GameContext& context,
                                             ClickCallback onClick)
    : InputState(controller, fingerId)
    , context(context)
    , OnClick(std::move(onClick))
{
}

void BoosterIdleInputState::OnTouchDown(engine::Vec2 pos, bool insideGameField)
{
    if (controller.HasActiveInputState())
        controller.ResetInputState(context, *this);
    else
        controller.SetInputState(
            context.Make<BoosterActiveInputState>(controller, fingerId, pos, insideGameField, OnClick));
}

BoosterActiveInputState::BoosterActiveInputState(InputController& controller, int fingerId, engine::Vec2 touchPos,
                                                 bool wasInsideGameField, ClickCallback onClick)
    : InputState(controller, fingerId)
    , touchPos(touchPos)
    , wasInsideGameField(wasInsideGameField)
    , OnClick(std::move(onClick))
{
}

void BoosterActiveInputState::OnTouchUp(engine::Vec2 pos, bool)
{
    // The flag is set before the callback runs, so a repeated release reports nothing. Both points
    // stay in screen space until now and are converted together.
    if (!std::exchange(eventSent, true))
        OnClick(InputController::ToPlayField(touchPos), InputController::ToPlayField(pos), wasInsideGameField);
}

} // namespace thicket
