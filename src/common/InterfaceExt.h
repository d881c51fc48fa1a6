#pragma once

#include "engine/Forward.h"

#include <glm/vec2.hpp>

#include <functional>

// Screens share widgets, so each binding replaces whatever was bound before: a widget never calls a screen that has
// left, and never calls twice. The sender is the widget's own scene object. A null widget is skipped.
namespace thicket::InterfaceExt {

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

// Calls handler(object, parameters...) on a click, provided that the getter has an object at that moment.
template <class T, class Handler, class... Parameters>
void SafeOnClick(engine::Button* button, GetObjectDelegate<T> getObject, Handler handler, Parameters... parameters)
{
    SafeOnClick(button, [=] {
        if (T* object = getObject())
            handler(*object, parameters...);
    });
}

} // namespace thicket::InterfaceExt
