#pragma once

#include "common/GenericState.h"
#include "engine/Math.h"

namespace thicket {

class InputController;

// What one finger is doing on the board. Positions are screen positions. States live in the level's arena.
class InputState : public GenericState {
public:
    InputState(InputController& controller, int fingerId)
        : controller(controller)
        , fingerId(fingerId)
    {
    }

    int FingerId() const { return fingerId; }
    // The finger is in the middle of a drag or of a booster tap.
    virtual bool IsActive() const = 0;
    virtual void OnTouchDown(engine::Vec2 /*pos*/, bool /*insideGameField*/) {}
    virtual void OnTouchUp(engine::Vec2 /*pos*/, bool /*insideGameField*/) {}
    virtual void OnTouchMove(engine::Vec2 /*pos*/) {}

protected:
    InputController& controller;
    int fingerId;
};

} // namespace thicket
