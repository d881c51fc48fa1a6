#pragma once

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <list>
#include <vector>

namespace engine {

// Runs game code on the engine's behalf. Only a broken asset, with which the game cannot go on, gets past it.
template <class Call>
void Guarded(Call&& call)
{
    try {
        call();
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Uncaught(error.what());
    }
}

// Calls the hooks of the running components, in the order in which they began to run, and steps their routines.
// Components may come and go while it does so.
class Scheduler {
public:
    void Add(Component& component);
    void Remove(Component& component);

    void StartNewComponents();
    void Run(Component::Hook hook, float deltaTime);

    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void StepRoutines();
    void StepRoutinesAtEndOfFrame();
    void DropAllRoutines() { routines.clear(); }

private:
    struct RunningRoutine {
        Component* Owner; // null once it is stopped
        Routine Steps;
        std::int64_t LastFrame;
    };

    void CloseGaps(Component::Hook hook);
    static void Step(RunningRoutine& routine);

    // A component that stops leaves a null behind, so that the others keep their slots during a pass.
    std::vector<Component*> running[Component::HookCount];
    bool hasGaps[Component::HookCount] = {};
    std::vector<Component*> unstarted;
    std::list<RunningRoutine> routines;
};

} // namespace engine
