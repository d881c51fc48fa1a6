#pragma once

#include <string>
#include <typeinfo>

namespace thicket {

// A class's name without namespaces, for log messages.
std::string TypeName(const std::type_info& type);

// The name of the object's most derived class.
template <class T>
std::string TypeNameOf(const T& object)
{
    return TypeName(typeid(object));
}

} // namespace thicket
