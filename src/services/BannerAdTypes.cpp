/*
 * Converts banner types to names and back through one table, whose order must therefore match the
 * enum's values.
 */
#include "services/BannerAdTypes.h"

const char* bannerAdTypeName(BannerAdTypes type) {
    const auto i = static_cast<std::size_t>(type);
    return i < kBannerAdTypeNames.size() ? kBannerAdTypeNames[i] : "";
}

// The match is exact and case-sensitive; an unknown name gives nullopt.
std::optional<BannerAdTypes> bannerAdTypeNamed(std::string_view name) {
    for (std::size_t i = 0; i < kBannerAdTypeNames.size(); ++i)
        if (name == kBannerAdTypeNames[i]) return static_cast<BannerAdTypes>(i);
    return std::nullopt;
}
