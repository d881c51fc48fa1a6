#pragma once

#include "engine/Forward.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// A behaviour or a picture attached to a scene object. The hooks must be public; the scene calls only those that a
// class overrides. An exception that leaves a hook is logged, and the frame goes on.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // Takes the component's fields from scene data. Every object of the scene or template exists by then, but
    // others may not have read their own fields yet.
    virtual void Read(Fields&) {}
    // Once, when the component is first on an active object.
    virtual void Awake() {}
    // Whenever it starts or stops running (see IsRunning).
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before its first update and before it is first drawn.
    virtual void Start() {}
    // Once a frame while it runs, with the scaled frame time.
    virtual void EarlyUpdate(float) {}
    virtual void Update(float) {}
    virtual void LateUpdate(float) {}

    // Whether what is below its object is cut off at the object's rectangle.
    virtual bool ClipsChildren() const { return false; }

    SceneObject& Object() const { return *object; }
    // The name of its object.
    const std::string& Name() const;
    // Shows or hides its whole object.
    void SetObjectActive(bool active) const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, and on an object that is active along with all its ancestors.
    bool IsRunning() const { return running; }

    // Runs the routine's first step now and one more in each later frame, for as long as the component exists.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    enum Hook { EarlyUpdateHook, UpdateHook, LateUpdateHook, HookCount };

    template <class T, class... Args>
    static std::unique_ptr<T> Make(Args&&... args)
    {
        using Inherited = void (Component::*)(float);
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        Component& base = *made;
        base.overrides[EarlyUpdateHook] = !std::is_same_v<decltype(&T::EarlyUpdate), Inherited>;
        base.overrides[UpdateHook] = !std::is_same_v<decltype(&T::Update), Inherited>;
        base.overrides[LateUpdateHook] = !std::is_same_v<decltype(&T::LateUpdate), Inherited>;
        base.awaitsStart = !std::is_same_v<decltype(&T::Start), void (Component::*)()>;
        return made;
    }

private:
    friend class Scheduler;
    friend class SceneObject;
    friend class SceneBuilder;

    void Refresh();

    SceneObject* object = nullptr;
    int slots[HookCount] = {-1, -1, -1};
    bool overrides[HookCount] = {};
    bool enabled = true, awake = false, running = false, awaitsStart = false, hasRoutines = false;
};

// The component classes that scene data can name.
namespace ComponentRegistry {

using Factory = std::unique_ptr<Component> (*)();
bool Add(std::string_view name, Factory factory);
Factory Find(std::string_view name);

} // namespace ComponentRegistry

} // namespace engine

// Lets scene data name the class. Goes in its .cpp file, inside its namespace.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool registered##Class = ::engine::ComponentRegistry::Add(                           \
        #Class, []() -> std::unique_ptr<::engine::Component> { return ::engine::Component::Make<Class>(); })
