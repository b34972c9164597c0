/*
 * Both conversions share kAdTypeNames, whose order must follow the enumeration's values.
 */
#include "services/ads/AdType.h"

#include "services/common/EnumNames.h"

const char* adTypeName(AdType type) { return enumName(kAdTypeNames, type); }

std::optional<AdType> adTypeNamed(std::string_view name) { return enumNamed<AdType>(kAdTypeNames, name); }
