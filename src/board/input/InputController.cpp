#include "board/input/InputController.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/input/FingerStates.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "items/Motion.h"
#include "shell/MainModel.h"

#include <algorithm>

namespace thicket {

engine::Vec2 InputController::ToPlayField(engine::Vec2 screenPos)
{
    const MainModel& main = MainModel::Instance();
    return main.PlayField->WorldToLocal(main.MainCamera->ScreenToWorld(screenPos));
}

InputController::InputController(engine::EventSystem* eventSystem)
    : eventSystem(eventSystem)
{
}

void InputController::Update(float deltaTime, GameContext& /*context*/)
{
    // A state that another finger replaces still has its turn; the replacement waits for the next frame.
    const auto statesAtStart = inputStates;
    for (InputState* state : statesAtStart) {
        if (state)
            state->Update(deltaTime);
    }

    for (const engine::Touch& touch : engine::Input::Current().Touches()) {
        switch (touch.Phase) {
        case engine::TouchPhase::Began: OnTouchDown(touch.Position, touch.FingerId); break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary: OnTouchMove(touch.Position, touch.FingerId); break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled: OnTouchUp(touch.Position, touch.FingerId); break;
        }
    }
}

void InputController::OnTouchDown(engine::Vec2 pos, int fingerId)
{
    if (InputState* state = Find(fingerId)) {
        lastKnownPositions[fingerId - FirstFinger] = pos;
        state->OnTouchDown(pos, IsOverGameField(pos, fingerId));
    }
}

void InputController::OnTouchMove(engine::Vec2 pos, int fingerId)
{
    if (InputState* state = Find(fingerId)) {
        lastKnownPositions[fingerId - FirstFinger] = pos;
        state->OnTouchMove(pos);
    }
}

void InputController::OnTouchUp(engine::Vec2 pos, int fingerId)
{
    InputState* state = Find(fingerId);
    if (!state)
        return;
    if (const auto last = lastKnownPositions[fingerId - FirstFinger]; last && !IsSamePlace(*last, pos))
        OnTouchMove(pos, fingerId);
    state->OnTouchUp(pos, IsOverGameField(pos, fingerId));
}

bool InputController::IsOverGui(int fingerId) const
{
    return eventSystem && eventSystem->IsPointerOverObject(fingerId);
}

bool InputController::IsOverGameField(engine::Vec2 pos, int fingerId) const
{
    return !IsOverGui(fingerId) && IsInsideBoard(GridModel::GridPosRaw(ToPlayField(pos)));
}

bool InputController::IsOverGuiButton(int fingerId) const
{
    const engine::SceneObject* widget = IsOverGui(fingerId) ? eventSystem->CurrentSelectedObject() : nullptr;
    return widget && widget->GetComponent<engine::Button>();
}

InputState* InputController::Find(int fingerId) const
{
    return fingerId >= FirstFinger && fingerId <= LastFinger ? inputStates[fingerId - FirstFinger] : nullptr;
}

const InputState* InputController::StateOf(int fingerId) const
{
    return Find(fingerId);
}

void InputController::SetInputState(int fingerId, InputState* newState)
{
    GenericState::SwitchState(inputStates.at(fingerId - FirstFinger), newState);
}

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

void InputController::ResetAllInputStates(GameContext& context, const StateFactory& createNextState)
{
    for (int finger = FirstFinger; finger <= LastFinger; ++finger)
        ResetInputState(context, createNextState(finger));
}

void InputController::ResetAllInactiveInputStates(GameContext& context)
{
    for (int finger = FirstFinger; finger <= LastFinger; ++finger) {
        if (const InputState* state = Find(finger); !state || !state->IsActive())
            ResetInputState(finger, context);
    }
}

bool InputController::HasActiveInputState() const
{
    return std::ranges::any_of(inputStates, [](const InputState* state) { return state && state->IsActive(); });
}

} // namespace thicket
