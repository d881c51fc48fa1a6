/*
 * Compares and hashes arrays by content, so that arrays with equal elements in the same order can
 * serve as equal keys. The pointer forms settle null first and then pass the arrays on to the
 * reference forms.
 */
#pragma once

#include "common/Point.h"

#include <algorithm>
#include <ranges>
#include <type_traits>

// Element-wise equality and hashing of arrays. The pointer forms take null for an array that is absent.
namespace thicket::ArrayHelper {

template <std::ranges::range Array>
bool Equals(const Array& a1, const Array& a2)
{
    return std::ranges::equal(a1, a2);
}

template <std::ranges::range Array>
bool Equals(const Array* a1, const Array* a2)
{
    // The first test also covers two nulls; a null and an array, even an empty one, are unequal.
    return a1 == a2 || (a1 && a2 && Equals(*a1, *a2));
}

template <class T>
int HashValue(const T& element)
{
    // Numbers the cells row by row: the point (2, 3) gives 2 + 9 * 3 = 29. Points with X from 0 to
    // 8 never share a number.
    constexpr int BoardWidth = 9;
    if constexpr (std::is_same_v<T, Point>)
        return element.X + BoardWidth * element.Y;
    else if constexpr (std::is_class_v<T>)
        return element.GetHashCode();
    else
        return static_cast<int>(element);
}

template <std::ranges::range Array>
int HashCode(int start, const Array& array)
{
    // Unsigned arithmetic wraps on overflow, where signed overflow would be undefined. Order
    // counts: from 0, {1, 2} gives 399 and {2, 1} gives 795.
    auto hash = static_cast<unsigned>(start);
    for (const auto& element : array)
        hash = (hash * 397U) ^ static_cast<unsigned>(HashValue(element));
    return static_cast<int>(hash);
}

template <std::ranges::range Array>
int HashCode(int start, const Array* array)
{
    // Null hashes like an empty array, although Equals tells the two apart.
    return array ? HashCode(start, *array) : start;
}

} // namespace thicket::ArrayHelper
