#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace thicket {

// Owns objects of any type until it is destroyed itself, newest first. Objects never move, so they may point at each
// other freely.
class Arena {
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    ~Arena()
    {
        while (!objects.empty())
            objects.pop_back();
    }

    template <class T, class... Args>
    T& Make(Args&&... args)
    {
        Owner owner(new T(std::forward<Args>(args)...), [](void* object) { delete static_cast<T*>(object); });
        return *static_cast<T*>(objects.emplace_back(std::move(owner)).get());
    }

private:
    using Owner = std::unique_ptr<void, void (*)(void*)>;
    std::vector<Owner> objects;
};

} // namespace thicket
