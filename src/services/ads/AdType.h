#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The kinds of ad a screen can ask AdController::ShowAd for. The value names are sent as
// analytics values and form parts of analytics keys, letter for letter.
enum class AdType : std::int32_t {
    STATIC = 0,
    INTERSTITIAL = 1,
    REWARDED = 2,
    LP_INTERSTITIAL_REWARDED = 3,  // an interstitial shown in place of a rewarded video; only reported
    OPEN_AD = 4,
    SECOND_INTERSTITIAL = 5,
    INTERSTITIAL_ADMOB = 6,
    REWARDED_INTERSTITIAL_ADMOB = 7,
    STATIC_ADMOB = 8,
    REWARD_ADMOB = 9,
};

inline constexpr std::array<const char*, 10> kAdTypeNames{
    "STATIC",       "INTERSTITIAL",        "REWARDED",           "LP_INTERSTITIAL_REWARDED",
    "OPEN_AD",      "SECOND_INTERSTITIAL", "INTERSTITIAL_ADMOB", "REWARDED_INTERSTITIAL_ADMOB",
    "STATIC_ADMOB", "REWARD_ADMOB"};

// "" for a value outside the enumeration.
const char* adTypeName(AdType type);
std::optional<AdType> adTypeNamed(std::string_view name);
