/*
 * Adds bit operators, name look-up and text output to enumerations that opt in. Specialising
 * IsBitSet switches on the operators, and a NamesOf function for the type switches on the
 * look-ups. The fmt formatter at the end goes through ToString, so a named enumeration can be
 * passed straight to fmt::format.
 */
#pragma once

#include "engine/EnumName.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace thicket {

// Specialise as true to give an enumeration the bit operators.
template <class E>
inline constexpr bool IsBitSet = false;

// Keeps the operators below away from enumerations that have not opted in.
template <class E>
concept BitSetEnum = IsBitSet<E>;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { NamesOf(value); };

template <BitSetEnum E>
constexpr E operator|(E a, E b)
{
    return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}

template <BitSetEnum E>
constexpr E operator&(E a, E b)
{
    return static_cast<E>(static_cast<int>(a) & static_cast<int>(b));
}

template <BitSetEnum E>
constexpr E operator~(E a)
{
    // Also sets bits that belong to no enumerator, so the result is meant as a mask for &.
    return static_cast<E>(~static_cast<int>(a));
}

template <BitSetEnum E>
constexpr E& operator|=(E& a, E b)
{
    return a = a | b;
}

template <BitSetEnum E>
constexpr E& operator&=(E& a, E b)
{
    return a = a & b;
}

template <BitSetEnum E>
constexpr bool HasAny(E set, E mask)
{
    // False for an empty mask, whereas HasAll is true for one.
    return (set & mask) != E{};
}

template <BitSetEnum E>
constexpr bool HasAll(E set, E mask)
{
    return (set & mask) == mask;
}

template <NamedEnum E>
bool IsDefined(E value)
{
    // Only exact values count: a mix of bits is defined only if the mix has a name itself.
    return std::ranges::any_of(NamesOf(value), [value](const auto& entry) { return entry.Value == value; });
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    // The match is exact and case-sensitive, and a list such as "Block, Chains1" is not taken
    // apart.
    for (const auto& entry : NamesOf(E{})) {
        if (entry.Name == name)
            return entry.Value;
    }
    return std::nullopt;
}

// The value's name; "Block, Chains1" for a mix of bits; the number when it has no name.
template <NamedEnum E>
std::string ToString(E value)
{
    // Whole values come first, so a mix with a name of its own is not split into its bits.
    for (const auto& entry : NamesOf(value)) {
        if (entry.Value == value)
            return std::string(entry.Name);
    }
    if constexpr (IsBitSet<E>) {
        std::string names;
        E unnamed = value;
        for (const auto& entry : NamesOf(value)) {
            // A zero entry would match anything, so it is passed over. Testing against the bits
            // still unnamed keeps an entry out once another has used one of its bits.
            if (entry.Value == E{} || !HasAll(unnamed, entry.Value))
                continue;
            names.append(names.empty() ? "" : ", ").append(entry.Name);
            unnamed &= ~entry.Value;
        }
        // Names are used only if they cover everything. With names for 1 and 2 alone, 3 gives both
        // names, but 5 leaves 4 over and becomes "5".
        if (unnamed == E{})
            return names;
    }
    return std::to_string(static_cast<int>(value));
}

} // namespace thicket

// Inherits the parsing for strings, so width and alignment work on enumeration names too.
template <thicket::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(thicket::ToString(value), context);
    }
};
