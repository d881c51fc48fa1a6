#pragma once

#include "common/TypeName.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace thicket {

// The free list of every pool: a stack that allocates only when it outgrows its capacity.
template <class T>
class ArrayStack {
public:
    static constexpr int DefaultCapacity = 16;

    ArrayStack()
        : ArrayStack(DefaultCapacity)
    {
    }
    explicit ArrayStack(int size)
        : array(static_cast<std::size_t>(size))
    {
    }

    int Count() const { return static_cast<int>(index); }
    int Capacity() const { return static_cast<int>(array.size()); }
    bool IsEmpty() const { return index == 0; }

    T& Push(T value)
    {
        if (index == array.size())
            array.resize(std::max<std::size_t>(1, array.size() * 2));
        return array[index++] = std::move(value);
    }

    T Pop()
    {
        ThrowIfEmpty();
        return std::exchange(array[--index], T{});
    }

    const T& Peek() const
    {
        ThrowIfEmpty();
        return array[index - 1];
    }

    void Clear()
    {
        while (index > 0)
            array[--index] = T{};
    }

    // From the bottom to the top. Valid until the next push or pop.
    std::span<const T> Items() const { return {array.data(), index}; }

    // A storage slot, whether or not it holds an element.
    const T& DebugGet(int i) const { return array.at(static_cast<std::size_t>(i)); }

private:
    void ThrowIfEmpty() const
    {
        if (IsEmpty())
            throw std::logic_error(TypeNameOf(*this) + " is empty");
    }

    std::vector<T> array;
    std::size_t index = 0;
};

} // namespace thicket
