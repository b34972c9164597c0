/*
 * Converts ad types to and from their names through one table.
 */
#include "services/AdType.h"

#include "services/EnumNames.h"

const char* adTypeName(AdType type) { return enumName(kAdTypeNames, type); }

std::optional<AdType> adTypeNamed(std::string_view name) { return enumNamed<AdType>(kAdTypeNames, name); }
