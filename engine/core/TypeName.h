#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// The full name of a type with its namespaces joined by dots ("Engine.Camera").
std::string DemangledTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName()
{
    static const std::string name = DemangledTypeName(typeid(T));
    return name;
}

}
