#pragma once

#include "engine/Event.h"
#include "engine/Forward.h"

#include <glm/vec2.hpp>

#include <concepts>
#include <functional>

// Screens share widgets, so each binding replaces whatever was bound before: a widget never calls a screen that has
// left, and never calls twice. The sender is the widget's own scene object. A null widget is skipped.
namespace thicket::InterfaceExt {

template <class... Args, class Listener>
void BindOnly(engine::Event<Args...>& event, Listener listener)
{
    event.RemoveAllListeners();
    event.AddListener(std::move(listener));
}

void SafeOnClick(engine::Event<>& clickEvent, std::function<void()> handler);
void SafeOnClick(engine::Button* button, std::function<void()> handler);
void SafeOnClick(engine::Button* button, std::function<void(engine::SceneObject* sender)> handler);

// The handler reads the new value from the toggle.
void SafeOnValueChange(engine::Toggle* toggle, std::function<void()> handler);
void SafeOnValueChange(engine::Toggle* toggle, std::function<void(engine::SceneObject* sender)> handler);
void SafeOnValueChange(engine::ScrollView* scrollView,
                       std::function<void(engine::SceneObject* sender, glm::vec2 position)> handler);

void RemoveAllListeners(engine::Button* button);

template <class T>
using GetObjectDelegate = std::function<T*()>;

// Calls handler(object, parameters...) on a click of a button or a click event, provided that the getter has an object
// at that moment.
template <class Clickable, class T, class Handler, class... Parameters>
void SafeOnClick(Clickable&& clickable, GetObjectDelegate<T> getObject, Handler handler, Parameters... parameters)
{
    SafeOnClick(clickable, [=] {
        if (T* object = getObject())
            handler(*object, parameters...);
    });
}

// The same for an event of a pointer trigger. A handler that takes it also receives the pointer's data.
template <class PointerData, class T, class Handler, class... Parameters>
void SafeOnAction(engine::Event<PointerData>& trigger, GetObjectDelegate<T> getObject, Handler handler,
                  Parameters... parameters)
{
    BindOnly(trigger, [=](PointerData pointer) {
        T* object = getObject();
        if (!object)
            return;
        if constexpr (std::invocable<const Handler&, T&, Parameters..., PointerData>)
            handler(*object, parameters..., pointer);
        else
            handler(*object, parameters...);
    });
}

} // namespace thicket::InterfaceExt
