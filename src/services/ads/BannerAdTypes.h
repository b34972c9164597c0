#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The banner slots of AdController::ShowBannerAd / HideBannerAd / DestroyBannerAd. BANNER and
// ADAPTIVE both mean the one mediated banner; the _ADMOB kinds belong to the direct formats.
enum class BannerAdTypes : std::int32_t {
    BANNER = 0,
    ADAPTIVE = 1,
    Mrec = 2,
    IDLE_NATIVE = 3,
    BANNER_ADMOB = 4,
    MREC_ADMOB = 5,
    ADAPTIVE_ADMOB = 6,
};

inline constexpr std::array<const char*, 7> kBannerAdTypeNames{
    "BANNER", "ADAPTIVE", "Mrec", "IDLE_NATIVE", "BANNER_ADMOB", "MREC_ADMOB", "ADAPTIVE_ADMOB"};

// "" for a value outside the enumeration.
const char* bannerAdTypeName(BannerAdTypes type);
std::optional<BannerAdTypes> bannerAdTypeNamed(std::string_view name);
