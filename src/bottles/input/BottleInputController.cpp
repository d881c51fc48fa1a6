/*
 * Turns screen positions into the bottles' space and decides which state each finger is in. The
 * resets all pass through one private overload, which wraps the wanted state in one that waits for
 * the finger to be lifted. Touches are tested against the field model, so the model must outlive
 * the controller.
 */
#include "bottles/input/BottleInputController.h"

#include "bottles/FieldModel.h"
#include "engine/render/Camera.h"
#include "shell/MainModel.h"

namespace thicket::bottles {

engine::Vec2 BottleInputController::ToPlayField(engine::Vec2 screenPos)
{
    const MainModel& main = MainModel::Instance();
    return main.PlayFieldBottles->WorldToLocal(main.MainCamera->ScreenToWorld(screenPos));
}

BottleInputController::BottleInputController(engine::EventSystem* eventSystem, FieldModel& fieldModel)
    : FingerRouter(eventSystem)
    , fieldModel(fieldModel)
{
}

bool BottleInputController::IsInsideField(engine::Vec2 screenPos) const
{
    const engine::Vec2 point = ToPlayField(screenPos);
    // A missed row needs no test of its own: GetClickedColumn answers None to it.
    return fieldModel.GetClickedColumn(point, fieldModel.GetClickedRow(point)) != None;
}

void BottleInputController::SetInputState(const BottleInputStatePtr& newState)
{
    SetInputState(newState->FingerId(), newState);
}

void BottleInputController::ResetInputState(BottleInputStatePtr nextState)
{
    SetInputState(std::make_shared<ResetFingerBottleInputState>(*this, std::move(nextState)));
}

void BottleInputController::ResetInputState(int fingerId)
{
    // This idle state carries no swap callback. A caller that needs one supplies its states
    // through the factory overload.
    ResetInputState(std::make_shared<IdleBottleInputState>(*this, fingerId, fieldModel));
}

void BottleInputController::ResetAllInputStates()
{
    for (int finger = FirstFinger; finger <= LastFinger; ++finger)
        ResetInputState(finger);
}

void BottleInputController::ResetAllInputStates(const StateFactory& createNextState)
{
    // The factory is called once for each finger and must not return null, since the waiting state
    // asks the result for its finger.
    for (int finger = FirstFinger; finger <= LastFinger; ++finger)
        ResetInputState(createNextState(finger));
}

void BottleInputController::ResetAllInactiveInputStates()
{
    for (int finger = FirstFinger; finger <= LastFinger; ++finger) {
        // A finger in the middle of a touch keeps its state.
        if (!IsActive(StateOf(finger)))
            ResetInputState(finger);
    }
}

} // namespace thicket::bottles
