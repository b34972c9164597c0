#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "sdk/ads/MediationTypes.h"
#include "sdk/ads/MobileAdsTypes.h"
#include "sdk/common/SdkProfile.h"

namespace sdk {

// How the mobile ads stand-in behaves (section "mobileAds" of the SDK profile). The code defaults
// are the shipped default profile's values; every duration is in real seconds.
struct MobileAdsProfile {
    using FullScreen = MediationProfile::FullScreen;

    struct Adapter {
        std::string name;
        AdapterStatus status;
    };

    std::string version = "9.0.0-standin";
    double initSeconds = 0.5;
    // The initialise request itself throws (no completion follows) with this message.
    bool initThrows = false;
    std::string initThrowMessage = "initialisation refused by the SDK profile";
    std::vector<Adapter> adapters{{"standin.Direct", {true, "Ready", 12}},
                                  {"standin.Partner", {false, "Adapter not configured", 0}}};

    FullScreen interstitial;
    FullScreen rewarded{true, 2.0, false, 5.0, 5.5};
    FullScreen rewardedInterstitial{true, 2.0, false, 5.0, 5.5};
    FullScreen appOpen{true, 1.0, false, 4.0, 4.5};
    // Loads for these ad units come back empty whatever their format says (an app-open tier).
    std::vector<std::string> noFillAdUnits;
    AdValue paid{1500, "USD", AdValuePrecision::Estimated};

    bool fills(const FullScreen& format, const std::string& adUnitId) const;
    // The "mobileAds" section of an SDK profile file (the defaults when it has none). Throws
    // AssetError naming the file, the field and the reason.
    static MobileAdsProfile load(const std::filesystem::path& file);
    static MobileAdsProfile parse(const std::string& text, const std::string& name);
};

}  // namespace sdk
