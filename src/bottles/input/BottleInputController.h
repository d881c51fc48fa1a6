#pragma once

#include "board/input/FingerRouter.h"
#include "bottles/input/BottleInputStates.h"

#include <functional>

namespace thicket::bottles {

// Routes touches to the bottles, and owns the fingers' states.
class BottleInputController final : public FingerRouter<BottleInputStatePtr> {
public:
    using StateFactory = std::function<BottleInputStatePtr(int fingerId)>;

    // A screen position in the space of the bottles.
    static engine::Vec2 ToPlayField(engine::Vec2 screenPos);

    BottleInputController(engine::EventSystem* eventSystem, FieldModel& fieldModel);

    using FingerRouter::SetInputState;
    void SetInputState(const BottleInputStatePtr& newState);
    // A finger that is reset must be lifted before it may play again.
    void ResetInputState(int fingerId);
    void ResetAllInputStates();
    void ResetAllInputStates(const StateFactory& createNextState);
    void ResetAllInactiveInputStates();

private:
    bool IsInsideField(engine::Vec2 screenPos) const override;
    void ResetInputState(BottleInputStatePtr nextState);

    FieldModel& fieldModel;
};

} // namespace thicket::bottles
