#pragma once

#include "board/input/FingerState.h"

#include <functional>
#include <memory>

namespace thicket::bottles {

class BottleInputController;
class FieldModel;

// Told what came of a touch: whether it poured, the bottle that was selected and the one that took over (-1: none).
using SwapCallback = std::function<void(bool poured, int from, int to)>;

// What one finger is doing among the bottles.
class BottleInputState : public FingerState {
public:
    BottleInputState(BottleInputController& controller, int fingerId)
        : FingerState(fingerId)
        , controller(controller)
    {
    }

protected:
    BottleInputController& controller;
};

using BottleInputStatePtr = std::shared_ptr<BottleInputState>;

// A finger that may touch a bottle.
class IdleBottleInputState final : public BottleInputState {
public:
    IdleBottleInputState(BottleInputController& controller, int fingerId, FieldModel& fieldModel,
                         SwapCallback onSwap = {});
    bool IsActive() const override { return false; }
    void OnTouchDown(engine::Vec2 pos, bool insideGameField) override;

private:
    FieldModel& fieldModel;
    SwapCallback OnSwap;
};

// A finger on a bottle. Lifted near where it went down, it selects that bottle, lets go of it or pours into it.
class TouchBottleInputState final : public BottleInputState {
public:
    static constexpr float NoSelectionDistance = 0.2f;

    TouchBottleInputState(BottleInputController& controller, int fingerId, FieldModel& fieldModel,
                          engine::Vec2 touchPos, SwapCallback onSwap);
    bool IsActive() const override { return true; }
    void PostInitialize() override;
    void OnTouchMove(engine::Vec2 pos) override;
    void OnTouchUp(engine::Vec2 pos, bool insideGameField) override;
    void Destroy() override;

private:
    void Tap();
    void TapWithSelection(int selected);
    void SelectTouchedBottle();
    void Fail();
    void Report(bool poured, int from, int to) const;

    FieldModel& fieldModel;
    engine::Vec2 touchPos;
    engine::Vec2 touchWorldPos{}; // in the space of the bottles
    bool wasSelected = false;
    bool touchUpReceived = false;
    bool touchUpIgnored = false;
    bool hasMovedTooFar = false;
    SwapCallback OnSwap;
    int touchBottleIndex = 0, touchRow = 0, touchCol = 0;
};

// A finger that must be lifted before it goes on to its next state.
class ResetFingerBottleInputState final : public BottleInputState {
public:
    ResetFingerBottleInputState(BottleInputController& controller, BottleInputStatePtr next);
    bool IsActive() const override { return false; }
    void Update(float deltaTime) override;

private:
    BottleInputStatePtr nextState;
};

} // namespace thicket::bottles
