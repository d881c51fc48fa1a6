#pragma once

#include <array>
#include <span>

namespace thicket {

enum class PatternType {
    None = 0,
    T = 1,
    L = 2,
    X = 4,
    O = 8,
    Hyper = 16, // a run of five or more
    Line = 32,  // a run of four
    AllComplex = 15,
};

constexpr PatternType operator|(PatternType a, PatternType b)
{
    return static_cast<PatternType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Includes(PatternType types, PatternType type)
{
    return (static_cast<int>(types) & static_cast<int>(type)) != 0;
}

// The shapes that match besides straight runs.
namespace Pattern {

// A cell relative to a shape's anchor: X to the right, Y downward.
struct Offset {
    int X;
    int Y;
};

// The cells of a shape, the anchor first. The anchor of a five-cell shape is also its first cell in reading
// order, which the match scan relies on.
using Shape = std::span<const Offset>;

inline constexpr PatternType FiveCells = PatternType::T | PatternType::L | PatternType::X;

// Left, right, up, down.
inline constexpr Offset Sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

inline constexpr Offset L1[] = {{0, 0}, {0, 1}, {0, 2}, {-1, 2}, {-2, 2}};
inline constexpr Offset L2[] = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}};
inline constexpr Offset L3[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}};
inline constexpr Offset L4[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
inline constexpr Offset T1[] = {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}};
inline constexpr Offset T2[] = {{0, 0}, {0, 1}, {0, 2}, {-1, 2}, {1, 2}};
inline constexpr Offset T3[] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 1}};
inline constexpr Offset T4[] = {{0, 0}, {0, 1}, {0, 2}, {-1, 1}, {-2, 1}};
inline constexpr Offset X1[] = {{0, 0}, {0, 1}, {0, 2}, {-1, 1}, {1, 1}};
inline constexpr Offset O1[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
inline constexpr Offset O2[] = {{0, 0}, {-1, 0}, {-1, 1}, {0, 1}};
inline constexpr Offset O3[] = {{0, 0}, {0, -1}, {1, -1}, {1, 0}};
inline constexpr Offset O4[] = {{0, 0}, {0, -1}, {-1, 0}, {-1, -1}};

inline constexpr std::array<Shape, 4> AllL{L1, L2, L3, L4};
inline constexpr std::array<Shape, 4> AllT{T1, T2, T3, T4};
inline constexpr std::array<Shape, 1> AllX{X1};
inline constexpr std::array<Shape, 4> AllO{O1, O2, O3, O4};

} // namespace Pattern

} // namespace thicket
