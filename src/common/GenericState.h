#pragma once

#include <string>
#include <type_traits>
#include <utility>

namespace thicket {

// The base of the states of screens, fingers, items and props, and the one protocol by which they are switched.
class GenericState {
public:
    GenericState() = default;
    GenericState(const GenericState&) = delete;
    GenericState& operator=(const GenericState&) = delete;
    virtual ~GenericState() = default;

    // Called on the way in, before the old state leaves.
    virtual void Initialize() {}
    // Called on the way in, after the old state has left.
    virtual void PostInitialize() {}
    virtual void Update(float /*deltaTime*/) {}
    // Only screens receive this.
    virtual void LateUpdate(float /*deltaTime*/) {}
    // Called on the way out.
    virtual void Destroy() {}

    // The name of the state's class, such as "MainMenuState".
    std::string ClassName() const;

    // Works on plain and shared pointers; either state may be null. A state may switch again from inside any of the
    // three calls: the nested switch finishes first, and both states are held until this one has.
    template <class Pointer>
    static void SwitchState(Pointer& stateField, std::type_identity_t<Pointer> newState)
    {
        const Pointer oldState = std::exchange(stateField, newState);
        if (newState)
            newState->Initialize();
        if (oldState)
            oldState->Destroy();
        if (newState)
            newState->PostInitialize();
    }

    // Goes back to a state that is already initialised.
    template <class Pointer>
    static void ReturnToState(Pointer& stateField, std::type_identity_t<Pointer> newState)
    {
        if (const Pointer oldState = std::exchange(stateField, std::move(newState)))
            oldState->Destroy();
    }

    // A shared state that does nothing.
    static GenericState& Idle();

private:
    class IdleSubState;
};

} // namespace thicket
