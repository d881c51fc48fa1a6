/*
 * Holds a list of components for each hook and a list of routines, and calls into both through
 * Guarded. A component stores its index in the hook lists it is on, so Remove can null that entry
 * at once, even in the middle of a pass. The next Run of that hook closes the gaps before it calls
 * anything. Run also begins with the waiting components, so a component that awaits its Start gets
 * it before its first hook.
 */
#include "engine/scene/Scheduler.h"

#include "engine/Time.h"

#include <algorithm>
#include <utility>

namespace engine {

void Scheduler::Add(Component& component)
{
    if (component.awaitsStart)
        unstarted.push_back(&component);
    for (int hook = 0; hook < Component::HookCount; ++hook) {
        if (component.overrides[hook]) {
            component.slots[hook] = static_cast<int>(running[hook].size());
            running[hook].push_back(&component);
        }
    }
}

void Scheduler::Remove(Component& component)
{
    if (component.awaitsStart)
        std::ranges::replace(unstarted, &component, nullptr);
    for (int hook = 0; hook < Component::HookCount; ++hook) {
        // The slot becomes -1, so a second removal finds nothing to null.
        if (const int slot = std::exchange(component.slots[hook], -1); slot >= 0) {
            running[hook][slot] = nullptr;
            hasGaps[hook] = true;
        }
    }
}

void Scheduler::StartNewComponents()
{
    // By index: one Start may bring in further components.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        if (Component* component = std::exchange(unstarted[i], nullptr)) {
            component->awaitsStart = false;
            Guarded([&] { component->Start(); });
        }
    }
    unstarted.clear();
}

void Scheduler::Run(Component::Hook hook, float deltaTime)
{
    static constexpr void (Component::*Calls[])(float) = {&Component::EarlyUpdate, &Component::Update,
                                                          &Component::LateUpdate};

    StartNewComponents();
    CloseGaps(hook);
    // Those that begin to run during the pass wait for the next one.
    const std::size_t count = running[hook].size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = running[hook][i])
            Guarded([&] { (component->*Calls[hook])(deltaTime); });
    }
}

void Scheduler::CloseGaps(Component::Hook hook)
{
    if (!std::exchange(hasGaps[hook], false))
        return;
    // From [A, null, C] the list becomes [A, C], and C's slot goes from 2 to 1.
    std::erase(running[hook], nullptr);
    for (int slot = 0; Component * component : running[hook])
        component->slots[hook] = slot++;
}

void Scheduler::StartRoutine(Component& owner, Routine routine)
{
    // The first step runs at once and marks the frame, so StepRoutines passes the routine over
    // until a later frame. The list keeps the reference valid if that step starts further
    // routines.
    routines.push_back({&owner, std::move(routine), 0});
    Step(routines.back());
}

void Scheduler::StopRoutines(const Component& owner)
{
    for (RunningRoutine& routine : routines) {
        if (routine.Owner == &owner)
            routine.Owner = nullptr;
    }
}

void Scheduler::StepRoutines()
{
    for (RunningRoutine& routine : routines) {
        if (routine.Owner && routine.LastFrame != Time::FrameCount() && !routine.Steps.WaitsForEndOfFrame())
            Step(routine);
    }
}

void Scheduler::StepRoutinesAtEndOfFrame()
{
    for (RunningRoutine& routine : routines) {
        if (routine.Owner && routine.Steps.WaitsForEndOfFrame())
            Step(routine);
    }
    // Stopped routines wait until here to be erased, since a step may stop others while a loop is
    // still on the list.
    routines.remove_if([](const RunningRoutine& routine) { return !routine.Owner || routine.Steps.IsDone(); });
}

void Scheduler::Step(RunningRoutine& routine)
{
    routine.LastFrame = Time::FrameCount();
    Guarded([&] { routine.Steps.Step(); });
}

} // namespace engine
