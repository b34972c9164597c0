/*
 * Translates banner kinds to their names and back through the table beside the enum.
 */
#include "services/ads/BannerAdTypes.h"

#include "services/common/EnumNames.h"

const char* bannerAdTypeName(BannerAdTypes type) { return enumName(kBannerAdTypeNames, type); }

std::optional<BannerAdTypes> bannerAdTypeNamed(std::string_view name) {
    return enumNamed<BannerAdTypes>(kBannerAdTypeNames, name);
}
