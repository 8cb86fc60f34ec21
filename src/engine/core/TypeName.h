#pragma once

#include <string>
#include <typeinfo>

/// A class's name with all its scopes.
std::string QualifiedTypeName(const std::type_info& type);
/// A class's name as it is written in the code, without its namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}
