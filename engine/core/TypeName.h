#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace Engine {

// The full name of a type with its namespaces joined by dots ("Managers.GameManager").
std::string DemangledTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName()
{
    static const std::string name = DemangledTypeName(typeid(T));
    return name;
}

}
