#include "levelrun/SoakFaults.h"

#include "sdk/ads/MediationSdk.h"
#include "sdk/ads/MobileAds.h"

namespace velmora {

namespace {
// Chances per format and level; together about one ad in two meets some trouble.
constexpr float kNoFill = 0.15f;
constexpr float kShowFails = 0.1f;
constexpr float kSlow = 0.15f;
constexpr float kEarlyClose = 0.2f;
constexpr float kSlowestLoad = 12.0f;  // seconds; slower than any screen waits for an answer
}  // namespace

template <class Format>
void SoakFaults::draw(Format& format) {
    format.fill = random_.value() >= kNoFill;
    if (!format.fill) ++injected_["noFill"];
    format.showFails = random_.value() < kShowFails;
    if (format.showFails) ++injected_["showFails"];
    if (random_.value() < kSlow) {
        format.loadSeconds = random_.range(3.0f, kSlowestLoad);
        ++injected_["slow"];
    }
    if (random_.value() < kEarlyClose) {
        // Closed by the player part way through the countdown: no reward is earned.
        format.closeAfterSeconds = random_.range(0.2f, static_cast<float>(format.adSeconds) - 0.2f);
        ++injected_["earlyClose"];
    }
}

void SoakFaults::applyNext() {
    sdk::MediationProfile mediation;
    draw(mediation.interstitial);
    draw(mediation.rewarded);
    mediation.banner.fill = random_.value() >= kNoFill;
    sdk::MediationSdk::get().setProfile(mediation);

    sdk::MobileAdsProfile direct;
    draw(direct.interstitial);
    draw(direct.rewarded);
    draw(direct.rewardedInterstitial);
    draw(direct.appOpen);
    sdk::MobileAds::get().setProfile(direct);
}

}  // namespace velmora
