/*
 * Readies the runtime's clock and the process-wide service singletons from the launch options, in
 * one pass. The clock is set first, then the ad ids are loaded, then one profile file configures
 * mediation, analytics, remote config, push, mobile ads, scripted ad requests and consent.
 * Headless and screenshot runs share one flag that decides the default clock and whether ads and
 * the consent form proceed unattended.
 */
#include "app/ServiceStartup.h"

#include "engine/core/Runtime.h"
#include "sdk/ads/MediationSdk.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/ads/MobileAdsProfile.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/analytics/SecondAnalyticsSdk.h"
#include "sdk/common/SdkJournal.h"
#include "sdk/common/SdkProfile.h"
#include "sdk/consent/ConsentInformation.h"
#include "sdk/consent/ConsentProfile.h"
#include "sdk/engagement/PushMessagingSdk.h"
#include "sdk/remoteconfig/RemoteConfigSdk.h"
#include "services/ads/AdsIds.h"
#include "services/ads/ScriptedAdRequests.h"
#include "services/ads/TestingAds.h"

namespace velmora::app {

void setUpServices(engine::Runtime& runtime, const LaunchOptions& options) {
    const bool reproducible = options.headless || options.screenshot();
    engine::WallClock& clock = runtime.app().clock();
    // An explicit time wins in every mode; without one, only a windowed run follows the system
    // clock.
    if (!options.now.empty()) {
        const auto start = engine::WallClock::parse(options.now);
        clock.set(start->utc, start->offset);
    } else if (!reproducible) {
        clock.followSystem();
    }  // else the clock's fixed start

    AdsIds::load(AdsIds::defaultFile());
    // Four separate loaders below read this one path, so a custom profile replaces the default for
    // all of them together.
    const std::filesystem::path profile =
        options.sdkProfile.empty() ? sdk::SdkProfile::defaultFile() : options.sdkProfile;
    const sdk::SdkProfile loaded = sdk::SdkProfile::load(profile);
    sdk::MediationSdk& mediation = sdk::MediationSdk::get();
    mediation.setProfile(loaded.mediation);
    sdk::AnalyticsSdk::get().setProfile(loaded.analytics);
    sdk::SecondAnalyticsSdk::get().setProfile(loaded.secondAnalytics);
    sdk::RemoteConfigSdk::get().setProfile(loaded.remoteConfig);
    sdk::PushMessagingSdk::get().setProfile(loaded.push);
    // A headless or screenshot run has no player to dismiss an ad.
    mediation.setClosesByItself(reproducible);
    sdk::MobileAds::get().setProfile(sdk::MobileAdsProfile::load(profile));
    ScriptedAdRequests::set(ScriptedAdRequests::load(profile));
    sdk::ConsentInformation& consent = sdk::ConsentInformation::get();
    consent.setProfile(sdk::ConsentProfile::load(profile));
    // In the window the form waits for the player; headless its answer comes from the profile
    // or a scripted tap.
    consent.setAnswersByItself(reproducible);
    TestingAds::panelRequested = options.adTestPanel;
    sdk::SdkJournal::writeFilesUnder(options.dataDir);
}

}  // namespace velmora::app
