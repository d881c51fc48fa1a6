#include "common/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace thicket {

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
    std::string_view name = demangled ? demangled.get() : type.name();
    // Namespaces are in lower case; the classes that a class is nested in are not, and stay.
    for (std::size_t end = name.find("::"); end != std::string_view::npos; end = name.find("::")) {
        if (name.front() >= 'A' && name.front() <= 'Z')
            break;
        name.remove_prefix(end + 2);
    }
    return std::string{name};
}

} // namespace thicket
