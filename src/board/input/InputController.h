#pragma once

#include "engine/Forward.h"
#include "engine/Math.h"

#include <array>
#include <functional>
#include <optional>

namespace thicket {

class GameContext;
class InputState;

// Routes the engine's touches to the board: every finger has a state of its own. The states belong to the level, so
// a controller serves one level only.
class InputController {
public:
    static constexpr int FirstFinger = -1;
    static constexpr int LastFinger = 20;

    using StateFactory = std::function<InputState&(int fingerId)>;

    // A screen position in the play field's space.
    static engine::Vec2 ToPlayField(engine::Vec2 screenPos);

    explicit InputController(engine::EventSystem* eventSystem);

    void Update(float deltaTime, GameContext& context);
    void OnTouchDown(engine::Vec2 pos, int fingerId);
    void OnTouchMove(engine::Vec2 pos, int fingerId);
    void OnTouchUp(engine::Vec2 pos, int fingerId);

    bool IsOverGameField(engine::Vec2 pos, int fingerId) const;
    bool IsOverGuiButton(int fingerId) const;

    void SetInputState(int fingerId, InputState* newState);
    void SetInputState(InputState& newState);
    // Every finger must be lifted, and the board at rest, before it may play again.
    void ResetAllInputStates(GameContext& context);
    void ResetAllInputStates(GameContext& context, const StateFactory& createNextState);
    void ResetAllInactiveInputStates(GameContext& context);
    void ResetInputState(int fingerId, GameContext& context);
    void ResetInputState(GameContext& context, InputState& nextState);
    bool HasActiveInputState() const;
    const InputState* StateOf(int fingerId) const;

private:
    static constexpr int FingerCount = LastFinger - FirstFinger + 1;

    bool IsOverGui(int fingerId) const;
    InputState* Find(int fingerId) const;

    std::array<InputState*, FingerCount> inputStates{};
    std::array<std::optional<engine::Vec2>, FingerCount> lastKnownPositions{};
    engine::EventSystem* eventSystem;
};

} // namespace thicket
