#pragma once

#include <span>
#include <string_view>

namespace engine {

// One value of an enumeration with the name it has in data files. An enumeration E is readable from scene data
// when `std::span<const EnumName<E>> NamesOf(E)` is declared beside it.
template <class E>
struct EnumName {
    E Value;
    std::string_view Name;
};

} // namespace engine
