/*
 * Attaches handlers to buttons, toggles and scroll views, in each case by way of BindOnly.
 * Overloads whose handler wants a sender wrap it in a lambda; for buttons and toggles the lambda
 * goes to the simpler overload, which holds the null check.
 */
#include "common/InterfaceExt.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"

namespace thicket::InterfaceExt {

void SafeOnClick(engine::Event<>& clickEvent, std::function<void()> handler)
{
    BindOnly(clickEvent, std::move(handler));
}

void SafeOnClick(engine::Button* button, std::function<void()> handler)
{
    if (button)
        BindOnly(button->Clicked, std::move(handler));
}

void SafeOnClick(engine::Button* button, std::function<void(engine::SceneObject* sender)> handler)
{
    // The lambda takes no argument, so this picks the overload above and not itself again. It may
    // capture a null button, because it is then never bound.
    SafeOnClick(button, [button, handler = std::move(handler)] { handler(&button->Object()); });
}

void SafeOnValueChange(engine::Toggle* toggle, std::function<void()> handler)
{
    // The event passes the new value as a bool, which is dropped here.
    if (toggle)
        BindOnly(toggle->ValueChanged, [handler = std::move(handler)](bool) { handler(); });
}

void SafeOnValueChange(engine::Toggle* toggle, std::function<void(engine::SceneObject* sender)> handler)
{
    SafeOnValueChange(toggle, [toggle, handler = std::move(handler)] { handler(&toggle->Object()); });
}

void SafeOnValueChange(engine::ScrollView* scrollView,
                       std::function<void(engine::SceneObject* sender, glm::vec2 position)> handler)
{
    if (scrollView) {
        // The lambda keeps a bare pointer, read only when the scroll view's own event fires.
        BindOnly(scrollView->ValueChanged, [scrollView, handler = std::move(handler)](glm::vec2 position) {
            handler(&scrollView->Object(), position);
        });
    }
}

void RemoveAllListeners(engine::Button* button)
{
    if (button)
        button->Clicked.RemoveAllListeners();
}

} // namespace thicket::InterfaceExt
