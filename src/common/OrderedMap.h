#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace thicket {

// A small dictionary that keeps its entries in the order they were added. Look-ups are linear; adding or removing an
// entry invalidates references to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial)
    {
        for (const auto& [key, value] : initial)
            Add(key, value);
    }

    int Count() const { return static_cast<int>(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // Null when the key is absent.
    const Value* Find(const Key& key) const
    {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found == entries.end() ? nullptr : &found->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    Value GetOrDefault(const Key& key, Value fallback = {}) const
    {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    // Throws when the key is absent.
    const Value& At(const Key& key) const
    {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("The key is not in the dictionary");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    // Adds a zero value when the key is absent.
    Value& operator[](const Key& key)
    {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value{}).second;
    }

    bool TryAdd(const Key& key, Value value)
    {
        if (Contains(key))
            return false;
        entries.emplace_back(key, std::move(value));
        return true;
    }

    // Throws when the key is already present.
    void Add(const Key& key, Value value)
    {
        if (!TryAdd(key, std::move(value)))
            throw std::invalid_argument("The key is already in the dictionary");
    }

    bool Remove(const Key& key)
    {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        if (found == entries.end())
            return false;
        entries.erase(found);
        return true;
    }

    void Clear() { entries.clear(); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

} // namespace thicket
