#pragma once
#include <string>
#include <typeinfo>

namespace velmora {

// The type's own name without its namespaces or enclosing classes: velmora::VibrationsManager →
// "VibrationsManager". Template arguments are kept as written.
std::string simpleTypeName(const std::type_info& type);

}  // namespace velmora
