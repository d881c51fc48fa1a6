/*
 * Names a board cell by two coordinates and a validity flag, and lets it serve as a hash key and a
 * fmt argument. The flag counts in equality and in the hash.
 */
#pragma once

#include <fmt/format.h>
#include <glm/vec2.hpp>

#include <cmath>
#include <functional>
#include <string>

namespace thicket {

// A cell of the board (row 0 is the top one), or no cell at all.
struct Point {
    int X = 0;
    int Y = 0;
    bool IsValid = false;

    static const Point Invalid;

    // Gives 0, 0 and not valid, which is not equal to Invalid, so test IsValid to find out whether
    // there is a cell.
    constexpr Point() = default;
    // A -1 in either place makes the point invalid; other negative numbers do not.
    constexpr Point(int x, int y)
        : Point(x, y, x != -1 && y != -1)
    {
    }
    constexpr Point(int x, int y, bool isValid)
        : X(x)
        , Y(y)
        , IsValid(isValid)
    {
    }
    // The nearest cell, halves going to the even side. Always valid.
    Point(float x, float y)
        : Point(static_cast<int>(std::lrint(x)), static_cast<int>(std::lrint(y)), true)
    {
    }

    constexpr bool operator==(const Point&) const = default;

    constexpr int GetHashCode() const
    {
        // Unsigned arithmetic wraps where int would overflow. For the valid point 1, 2: 397 ^ 2 is
        // 399, times 397 is 158403, and the flag makes it 158402.
        const unsigned cell = (static_cast<unsigned>(X) * 397U) ^ static_cast<unsigned>(Y);
        return static_cast<int>((cell * 397U) ^ (IsValid ? 1U : 0U));
    }

    glm::vec2 Vector() const { return {X, Y}; }
    std::string ToString() const { return fmt::format("{0}, {1}", X, Y); }
};

// Defined out here because a constexpr object needs the complete type.
inline constexpr Point Point::Invalid{-1, -1, false};

} // namespace thicket

template <>
struct std::hash<thicket::Point> {
    std::size_t operator()(const thicket::Point& point) const { return static_cast<unsigned>(point.GetHashCode()); }
};

template <>
struct fmt::formatter<thicket::Point> : fmt::formatter<std::string_view> {
    auto format(const thicket::Point& point, fmt::format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(point.ToString(), context);
    }
};
