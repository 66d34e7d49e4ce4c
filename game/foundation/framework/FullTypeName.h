#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace Kov {

// The type's name with its namespaces ("Kov::UI::TooltipManager", "DragManager"): the name
// the singletons give the objects they make.
template <class T>
std::string FullTypeName() {
    const char* mangled = typeid(T).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    return name;
}

}  // namespace Kov
