// The SDK stand-ins' profile (--sdk-profile): every section the start-up reads, with the ad
// requests it may script.
#include "FuzzInput.h"
#include "sdk/ads/MobileAdsProfile.h"
#include "sdk/common/SdkProfile.h"
#include "sdk/consent/ConsentProfile.h"
#include "services/ads/ScriptedAdRequests.h"

// Writes the input once and runs four loaders over that same file. Each has its own
// expectLoadOrAssetError, so an AssetError from one ends only its own lambda and the loaders after
// it still run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::file(data, size, "profile.json");
    fuzz::expectLoadOrAssetError(path.string(), [&] {
        const sdk::MediationProfile m = sdk::SdkProfile::load(path).mediation;
        // The check states what must hold, so NaN fails as well: its comparisons are false.
        // Infinity fails the upper bound.
        for (double seconds : {m.initSeconds, m.interstitial.loadSeconds, m.interstitial.adSeconds,
                               m.rewarded.loadSeconds, m.rewarded.adSeconds, m.banner.loadSeconds})
            fuzz::check(seconds >= 0 && seconds < 1e7, "a latency that is negative or never ends");
    });
    fuzz::expectLoadOrAssetError(path.string(), [&] {
        for (const auto& r : ScriptedAdRequests::load(path)) fuzz::check(r.at >= 0, "a request before launch");
    });
    fuzz::expectLoadOrAssetError(path.string(), [&] { sdk::MobileAdsProfile::load(path); });
    fuzz::expectLoadOrAssetError(path.string(), [&] { sdk::ConsentProfile::load(path); });
    return 0;
}
