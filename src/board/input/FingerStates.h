#pragma once

#include "board/input/InputState.h"
#include "common/Point.h"

#include <functional>

namespace thicket {

class GameContext;
class ItemController;

// Told how an attempt at a pending free swap went; empty in normal play.
using SwapCallback = std::function<void(bool success, Point source, Point target)>;

// A finger that may start a move.
class IdleInputState final : public InputState {
public:
    IdleInputState(InputController& controller, int fingerId, GameContext& context, SwapCallback onSwap = {});
    bool IsActive() const override { return false; }
    void Update(float deltaTime) override;
    void OnTouchDown(engine::Vec2 pos, bool insideGameField) override;

private:
    bool TrySwapWithSelection(Point cell);

    GameContext& context;
    SwapCallback OnSwap;
};

// A finger holding an item, which follows it for at most one cell along one axis.
class TouchInputState final : public InputState {
public:
    // Starts the move of the item into the target cell.
    static void TryToSwap(InputController& controller, ItemController& item, GameContext& context, Point target,
                          const SwapCallback& onSwap);
    // The neighbour that an item dragged this far is meant for, if any.
    static Point GetMoveTarget(Point cell, engine::Vec2 displacement);

    TouchInputState(InputController& controller, int fingerId, GameContext& context, engine::Vec2 touchPos,
                    SwapCallback onSwap);
    bool IsActive() const override { return true; }
    void PostInitialize() override;
    void OnTouchMove(engine::Vec2 pos) override;
    void OnTouchUp(engine::Vec2 pos, bool insideGameField) override;
    void Destroy() override;

private:
    engine::Vec2 ClampToOpenSides(engine::Vec2 position) const;
    void UpdateSelectionOnRelease();

    GameContext& context;
    engine::Vec2 touchPos;
    SwapCallback OnSwap;
    engine::Vec2 grabPos{}; // in the play field's space
    engine::Vec2 itemPos{};
    ItemController* item = nullptr;
    bool wasSelected = false;
    bool hasMoved = false;
    bool touchUpReceived = false;
};

// A finger waiting to be let back in: it must be lifted, and the board must be at rest.
class ResetFingerInputState final : public InputState {
public:
    ResetFingerInputState(InputController& controller, int fingerId, GameContext& context, InputState& next);
    ResetFingerInputState(InputController& controller, int fingerId, GameContext& context);
    bool IsActive() const override { return false; }
    void Update(float deltaTime) override;

private:
    GameContext& context;
    InputState& nextState;
};

} // namespace thicket
