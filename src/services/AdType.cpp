#include "services/AdType.h"

const char* adTypeName(AdType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < kAdTypeNames.size() ? kAdTypeNames[i] : "";
}

std::optional<AdType> adTypeNamed(std::string_view name) {
    for (std::size_t i = 0; i < kAdTypeNames.size(); ++i)
        if (name == kAdTypeNames[i]) return static_cast<AdType>(i);
    return std::nullopt;
}
