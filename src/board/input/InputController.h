#pragma once

#include "board/input/FingerRouter.h"
#include "board/input/InputState.h"

#include <functional>

namespace thicket {

class GameContext;

// Routes the engine's touches to the board: every finger has a state of its own. The states belong to the level, so
// a controller serves one level only.
class InputController final : public FingerRouter<InputState*> {
public:
    using StateFactory = std::function<InputState&(int fingerId)>;

    // A screen position in the play field's space.
    static engine::Vec2 ToPlayField(engine::Vec2 screenPos);

    using FingerRouter::FingerRouter;

    void Update(float deltaTime, GameContext& /*context*/) { FingerRouter::Update(deltaTime); }

    using FingerRouter::SetInputState;
    void SetInputState(InputState& newState);
    // Every finger must be lifted, and the board at rest, before it may play again.
    void ResetAllInputStates(GameContext& context);
    void ResetAllInputStates(GameContext& context, const StateFactory& createNextState);
    void ResetAllInactiveInputStates(GameContext& context);
    void ResetInputState(int fingerId, GameContext& context);
    void ResetInputState(GameContext& context, InputState& nextState);

private:
    bool IsInsideField(engine::Vec2 screenPos) const override;
};

} // namespace thicket
