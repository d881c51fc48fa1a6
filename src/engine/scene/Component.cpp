/*
 * Keeps a component's hooks and its place in the scheduler in step with its enabled flag and its
 * object's active state, and holds the registry that makes components by name. Changes to the flag
 * go through Refresh, which wakes the component once and then starts or stops it.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"

#include <map>
#include <utility>

namespace engine {

Component::~Component()
{
    // Leaves the scheduler without OnDisable, as the derived part of the object is already gone by
    // now.
    if (running)
        Scene::Current().GetScheduler().Remove(*this);
    StopAllRoutines();
}

const std::string& Component::Name() const
{
    return object->Name();
}

void Component::SetObjectActive(bool active) const
{
    object->SetActive(active);
}

void Component::SetEnabled(bool value)
{
    enabled = value;
    Refresh();
}

void Component::StartRoutine(Routine routine)
{
    // Set before the start, because the routine's first step runs at once and may itself call
    // StopAllRoutines.
    hasRoutines = true;
    Scene::Current().GetScheduler().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    if (std::exchange(hasRoutines, false))
        Scene::Current().GetScheduler().StopRoutines(*this);
}

// Brings the hooks in line with the flags. Any hook may change the flags again, so each step reads them afresh.
void Component::Refresh()
{
    // Being enabled does not matter here: a disabled component on an active object still wakes.
    if (!awake && object->IsActiveInHierarchy()) {
        awake = true;
        Guarded([this] { Awake(); });
    }

    const bool shouldRun = enabled && object->IsActiveInHierarchy();
    if (running == shouldRun)
        return;
    // Set before the hook, so that an OnEnable which disables the component finds it running and
    // stops it properly.
    running = shouldRun;
    Scheduler& scheduler = Scene::Current().GetScheduler();
    if (shouldRun) {
        scheduler.Add(*this);
        Guarded([this] { OnEnable(); });
    } else {
        scheduler.Remove(*this);
        Guarded([this] { OnDisable(); });
    }
}

namespace ComponentRegistry {

namespace {

std::map<std::string_view, Factory>& Factories()
{
    // Made on first use, since registrations run during static initialisation, in no fixed order
    // between source files. Keys are views, so the names must outlive the map; the macro passes
    // literals.
    static std::map<std::string_view, Factory> factories;
    return factories;
}

} // namespace

bool Add(std::string_view name, Factory factory)
{
    // A name already taken keeps its first factory, and the result is false.
    return Factories().emplace(name, factory).second;
}

Factory Find(std::string_view name)
{
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

} // namespace ComponentRegistry

} // namespace engine
