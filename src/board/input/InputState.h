#pragma once

#include "board/input/FingerState.h"

namespace thicket {

class InputController;

// What one finger is doing on the board. States live in the level's arena.
class InputState : public FingerState {
public:
    InputState(InputController& controller, int fingerId)
        : FingerState(fingerId)
        , controller(controller)
    {
    }

protected:
    InputController& controller;
};

} // namespace thicket
