/*
 * Turns a runtime type into its bare name by demangling it and cutting off the leading qualifiers.
 */
#include "store/SimpleTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace velmora {

std::string simpleTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Qualifiers end at the last "::" before any template argument list.
    const std::size_t argsAt = name.find('<');
    // In "a::Box<b::C>" the search starts at the "<", giving "Box<b::C>".
    const std::size_t qualifierEnd = name.rfind("::", argsAt == std::string::npos ? std::string::npos : argsAt);
    if (qualifierEnd != std::string::npos && (argsAt == std::string::npos || qualifierEnd < argsAt))
        name.erase(0, qualifierEnd + 2);
    return name;
}

}  // namespace velmora
