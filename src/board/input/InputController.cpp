/*
 * Converts screen positions for the board and puts fingers on hold. Each reset wraps the state
 * that is to follow in a waiting state and stores that in the finger's slot, so the follower is
 * created now but takes over later.
 */
#include "board/input/InputController.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/input/FingerStates.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "shell/MainModel.h"

namespace thicket {

engine::Vec2 InputController::ToPlayField(engine::Vec2 screenPos)
{
    const MainModel& main = MainModel::Instance();
    return main.PlayField->WorldToLocal(main.MainCamera->ScreenToWorld(screenPos));
}

bool InputController::IsInsideField(engine::Vec2 screenPos) const
{
    return IsInsideBoard(GridModel::GridPosRaw(ToPlayField(screenPos)));
}

// The slot comes from the state itself, so a state must be built for the finger it will serve.
void InputController::SetInputState(InputState& newState)
{
    SetInputState(newState.FingerId(), &newState);
}

void InputController::ResetInputState(int fingerId, GameContext& context)
{
    SetInputState(context.Make<ResetFingerInputState>(*this, fingerId, context));
}

void InputController::ResetInputState(GameContext& context, InputState& nextState)
{
    SetInputState(context.Make<ResetFingerInputState>(*this, nextState.FingerId(), context, nextState));
}

void InputController::ResetAllInputStates(GameContext& context)
{
    for (int finger = FirstFinger; finger <= LastFinger; ++finger)
        ResetInputState(finger, context);
}

// The factory is called once for each finger and must return a state with that finger's id, as the
// id picks the slot.
void InputController::ResetAllInputStates(GameContext& context, const StateFactory& createNextState)
{
    for (int finger = FirstFinger; finger <= LastFinger; ++finger)
        ResetInputState(context, createNextState(finger));
}

void InputController::ResetAllInactiveInputStates(GameContext& context)
{
    for (int finger = FirstFinger; finger <= LastFinger; ++finger) {
        // An active finger keeps its state and can finish its drag.
        if (!IsActive(StateOf(finger)))
            ResetInputState(finger, context);
    }
}

} // namespace thicket
