#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The listeners of one widget event. A listener may rebind the event while it runs.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener)
    {
        auto extended = listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
        extended->push_back(std::move(listener));
        listeners = std::move(extended);
    }

    void RemoveAllListeners() { listeners.reset(); }
    bool HasListeners() const { return listeners != nullptr; }

    void Invoke(Args... args) const
    {
        if (const auto held = listeners) {
            for (const Listener& listener : *held)
                listener(args...);
        }
    }

private:
    using List = std::vector<Listener>;
    std::shared_ptr<const List> listeners;
};

} // namespace engine
