#pragma once

#include "board/input/InputState.h"

#include <functional>

namespace thicket {

class GameContext;

// Told where a finger went down and came up, in the play field's space, and whether it went down on the board.
using ClickCallback = std::function<void(engine::Vec2 touchDown, engine::Vec2 touchUp, bool insideGameField)>;

// A finger that may aim the chosen booster.
class BoosterIdleInputState final : public InputState {
public:
    BoosterIdleInputState(InputController& controller, int fingerId, GameContext& context, ClickCallback onClick);
    bool IsActive() const override { return false; }
    void OnTouchDown(engine::Vec2 pos, bool insideGameField) override;

private:
    GameContext& context;
    ClickCallback OnClick;
};

// A finger that is down, aiming the booster.
class BoosterActiveInputState final : public InputState {
public:
    BoosterActiveInputState(InputController& controller, int fingerId, engine::Vec2 touchPos, bool wasInsideGameField,
                            ClickCallback onClick);
    bool IsActive() const override { return true; }
    void OnTouchUp(engine::Vec2 pos, bool insideGameField) override;

private:
    engine::Vec2 touchPos;
    bool wasInsideGameField;
    ClickCallback OnClick;
    bool eventSent = false;
};

} // namespace thicket
