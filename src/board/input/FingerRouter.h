/*
 * Polls the engine's touches once a frame and hands each to the state in that finger's slot, after
 * all states had their update. A finger without a state, or with an id out of range, is ignored.
 * The last position of each finger is kept so that a release elsewhere can be preceded by a move.
 */
#pragma once

#include "common/GenericState.h"
#include "engine/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "items/Motion.h"

#include <algorithm>
#include <array>
#include <optional>

namespace thicket {

// Routes the engine's touches to a play field on which every finger has a state of its own. StatePtr is a plain or a
// shared pointer to a FingerState; a state is held for the length of each call, since it may replace itself.
template <class StatePtr>
class FingerRouter {
public:
    // Ids are shifted by FirstFinger to index the arrays: -1 uses slot 0 and 20 uses slot 21,
    // which makes 22 slots.
    static constexpr int FirstFinger = -1;
    static constexpr int LastFinger = 20;

    explicit FingerRouter(engine::EventSystem* eventSystem)
        : eventSystem(eventSystem)
    {
    }
    virtual ~FingerRouter() = default;

    void Update(float deltaTime)
    {
        // A state that another finger replaces still has its turn; the replacement waits for the next frame.
        const auto statesAtStart = inputStates;
        for (const StatePtr& state : statesAtStart) {
            if (state)
                state->Update(deltaTime);
        }

        // Touches come after the updates, so a state installed by an update already receives this
        // frame's touch.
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

    void OnTouchDown(engine::Vec2 pos, int fingerId)
    {
        if (const StatePtr state = StateOf(fingerId)) {
            lastKnownPositions[fingerId - FirstFinger] = pos;
            state->OnTouchDown(pos, IsOverGameField(pos, fingerId));
        }
    }

    void OnTouchMove(engine::Vec2 pos, int fingerId)
    {
        if (const StatePtr state = StateOf(fingerId)) {
            lastKnownPositions[fingerId - FirstFinger] = pos;
            state->OnTouchMove(pos);
        }
    }

    void OnTouchUp(engine::Vec2 pos, int fingerId)
    {
        const StatePtr state = StateOf(fingerId);
        if (!state)
            return;
        // A finger may be released away from its last reported place. The extra move lets a drag
        // catch up before it is judged. If that move replaces the state, the release still goes to
        // the old one, held here.
        if (const auto last = lastKnownPositions[fingerId - FirstFinger]; last && !IsSamePlace(*last, pos))
            OnTouchMove(pos, fingerId);
        state->OnTouchUp(pos, IsOverGameField(pos, fingerId));
    }

    bool IsOverGameField(engine::Vec2 pos, int fingerId) const { return !IsOverGui(fingerId) && IsInsideField(pos); }

    bool IsOverGuiButton(int fingerId) const
    {
        // The selection is consulted only while the finger is over the GUI, so a button selected
        // earlier does not count for a touch on the field.
        const engine::SceneObject* widget = IsOverGui(fingerId) ? eventSystem->CurrentSelectedObject() : nullptr;
        return widget && widget->GetComponent<engine::Button>();
    }

    void SetInputState(int fingerId, StatePtr newState)
    {
        // An id out of range throws here, whereas StateOf answers it with null.
        GenericState::SwitchState(inputStates.at(fingerId - FirstFinger), std::move(newState));
    }

    StatePtr StateOf(int fingerId) const
    {
        return fingerId >= FirstFinger && fingerId <= LastFinger ? inputStates[fingerId - FirstFinger] : nullptr;
    }

    bool HasActiveInputState() const { return std::ranges::any_of(inputStates, IsActive); }

protected:
    virtual bool IsInsideField(engine::Vec2 screenPos) const = 0;
    static bool IsActive(const StatePtr& state) { return state && state->IsActive(); }

private:
    static constexpr int FingerCount = LastFinger - FirstFinger + 1;

    // Without an event system nothing counts as GUI.
    bool IsOverGui(int fingerId) const { return eventSystem && eventSystem->IsPointerOverObject(fingerId); }

    std::array<StatePtr, FingerCount> inputStates{};
    std::array<std::optional<engine::Vec2>, FingerCount> lastKnownPositions{};
    engine::EventSystem* eventSystem;
};

} // namespace thicket
