/*
 * Starts the analytics services under the player's consent, fetches remote configuration, and
 * reports shown ads and ad revenue. Start-up applies consent, checks the analytics dependencies
 * and, once they are available, sets sendAnalytics; an unsuccessful attempt is repeated after a
 * delay. Ad-shown and revenue reports check that flag and send nothing before it is set. Remote
 * configuration runs as a separate cycle that fills remote_Data and then tells its listeners.
 * Revenue takes one of two paths: mobile ads impressions are summed per format until a threshold
 * is reached, while mediation impressions are reported one by one.
 */
#include "services/analytics/TavixAnalysisManager.h"

#include <exception>
#include <stdexcept>

#include "engine/core/NamedOps.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "sdk/ads/MediationSdk.h"
#include "sdk/ads/MediationTypes.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/analytics/AttributionSdk.h"
#include "sdk/analytics/SecondAnalyticsSdk.h"
#include "sdk/remoteconfig/RemoteConfigSdk.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdRevenueLabels.h"
#include "services/analytics/TavixByteBrewAnalyticsManager.h"
#include "services/common/AsciiLower.h"
#include "services/common/DecimalText.h"
#include "services/remoteconfig/RemoteConfigFetch.h"
#include "services/remoteconfig/RemoteDataBinding.h"

namespace {

using engine::Log;
using sdk::AnalyticsSdk;

const char* adShownEvent(AdType type) {
    switch (type) {
        case AdType::STATIC: return "ad_static";
        case AdType::INTERSTITIAL: return "ad_interstitial";
        case AdType::REWARDED: return "ad_rewarded";
        case AdType::LP_INTERSTITIAL_REWARDED: return "ad_interstitial_rewarded";
        case AdType::OPEN_AD: return "ad_app_open";
        case AdType::SECOND_INTERSTITIAL: return "ad_second_interstitial";
        case AdType::INTERSTITIAL_ADMOB: return "ad_admob_interstitial";
        case AdType::REWARDED_INTERSTITIAL_ADMOB: return "ad_admob_interstitial_rewarded";
        case AdType::STATIC_ADMOB: return "ad_admob_static";
        case AdType::REWARD_ADMOB: return "ad_admob_rewarded";
    }
    // Reached only by a value outside the enumerators above; AdAnalysis takes null as "no event".
    return nullptr;
}

const char* adShownEvent(BannerAdTypes type) {
    switch (type) {
        case BannerAdTypes::BANNER: return "ad_banner";
        case BannerAdTypes::ADAPTIVE: return "ad_adaptive_banner";
        case BannerAdTypes::Mrec: return "ad_mrec";
        // This type has no event of its own, so AdAnalysis sends nothing for it.
        case BannerAdTypes::IDLE_NATIVE: return nullptr;
        case BannerAdTypes::BANNER_ADMOB: return "ad_admob_banner";
        case BannerAdTypes::MREC_ADMOB: return "ad_admob_mrec";
        case BannerAdTypes::ADAPTIVE_ADMOB: return "ad_admob_adaptive_banner";
    }
    return nullptr;
}

// Only the searched text is lowered, so the part must be passed in lower case or it will not
// match.
bool contains(const std::string& text, const char* part) { return asciiLower(text).find(part) != std::string::npos; }

// What the mobile ads SDK's micros come to in currency units: through a 32-bit float, then kept
// to the 7 significant digits such a float holds (4,000 micros is 0.004, not 0.0040000002).
double impressionRevenue(std::int64_t micros) {
    const float units = static_cast<float>(micros) / 1000000.0f;
    return DecimalText::rounded(static_cast<double>(units), 7);
}

// Sums are kept to 15 significant digits, so three impressions of 0.004 make exactly 0.012.
constexpr int kSumDigits = 15;

}  // namespace

// The error is logged but null is still returned, so callers have to check the result.
TavixAnalysisManager* TavixAnalysisManager::instance() {
    if (!Instance)
        Log::error("TavixAnalysisManager instance is null. Make sure the instance is initialized before accessing it.");
    return Instance.get();
}

// Unlike instance(), this asks without logging. It is true only when a live copy exists and its
// start-up has succeeded.
bool TavixAnalysisManager::ready() { return Instance && Instance->sendAnalytics; }

const engine::OpTable* TavixAnalysisManager::operations() const {
    // AdAnalysis is overloaded, so the cast is needed to pick the text version for the table.
    static const engine::OpTable table = engine::OpTable::of<TavixAnalysisManager>({
        {"firebaseAnalysis", &TavixAnalysisManager::firebaseAnalysis},
        {"FetchFireBase", &TavixAnalysisManager::FetchFireBase},
        {"AdAnalysis",
         static_cast<void (TavixAnalysisManager::*)(const std::string&)>(&TavixAnalysisManager::AdAnalysis)},
    });
    return &table;
}

void TavixAnalysisManager::onWake() {
    if (TavixAnalysisManager* live = Instance.get(); live && live != this) {
        runtime().destroy(entity());
        return;
    }
    Instance = this;
    // The game scene and its reloads call the hub; it goes with the process, not with a scene.
    runtime().markPersistent(entity());
}

void TavixAnalysisManager::onEnable() {
    subscriptions().add(runtime().onApplicationPause, this, &TavixAnalysisManager::OnApplicationPause);
    subscriptions().add(AdConstants::consentAnsweredLate, this, &TavixAnalysisManager::onConsentAnsweredLate);
}

void TavixAnalysisManager::onStart() {
    // Only the copy that claimed the handle starts the services, so a duplicate cannot begin a
    // second chain of attempts.
    if (Instance.get() == this) firebaseAnalysis();
}

void TavixAnalysisManager::onDestroy() {
    if (Instance.get() == this) Instance.reset();
}

// ---------------------------------------------------------------- start-up

// Every analytics service follows the player's stored answer on personalised ads (none yet is
// no): the analytics consent types, the attribution service and the second analytics service.
void TavixAnalysisManager::applyConsent(bool consent) {
    using Type = AnalyticsSdk::ConsentType;
    AnalyticsSdk::get().setConsent({{Type::AdUserData, consent},
                                    {Type::AnalyticsStorage, consent},
                                    {Type::AdPersonalization, consent},
                                    {Type::AdStorage, consent}});
    sdk::AttributionSdk::get().setConsent(consent);
    sdk::SecondAnalyticsSdk::get().setConsent(consent);
}

// An answer after the consent scene had handed over counts from now on.
void TavixAnalysisManager::onConsentAnsweredLate() {
    // The stored answer is read afresh here. Crash collection is switched as well, because
    // start-up set it from the earlier answer; unlike start-up, a failure here is only logged and
    // not tried again.
    const bool consent = AdConstants::hasAdsConsent();
    try {
        applyConsent(consent);
        AnalyticsSdk::get().setCrashCollectionEnabled(consent);
    } catch (const std::exception& e) {
        Log::error(std::string("Analytics consent not updated: ") + e.what());
    }
}

// One start-up attempt, run from onStart and again by each retry. Consent is read anew every time
// and applied before the dependency check. The check's answer continues in dependenciesAnswered; a
// throw ends the attempt here instead, and both ways finish with attemptEnded.
void TavixAnalysisManager::firebaseAnalysis() {
    ++attempts_;
    const bool consent = AdConstants::hasAdsConsent();
    try {
        applyConsent(consent);
        AnalyticsSdk& service = AnalyticsSdk::get();
        Log::info("Checking Dependencies");
        // The answer may come after this component is gone. The handle then tests false and the
        // answer is dropped, where a raw pointer would dangle.
        engine::Handle<TavixAnalysisManager> self(this);
        service.checkAndFixDependencies([self, consent](AnalyticsSdk::DependencyStatus status) {
            if (self) self->dependenciesAnswered(status == AnalyticsSdk::DependencyStatus::Available, consent);
        });
    } catch (const std::exception& e) {
        // The attempt ends here; the gate stays closed, so the next attempt is still due.
        Log::error(std::string("Analytics start-up failed: ") + e.what());
        scheduleRetry();
        attemptEnded();
    }
}

// Crash collection follows consent whether or not the dependencies are there. The default app is
// created before sendAnalytics is set, so if its creation throws, the flag stays false and the
// handler schedules another attempt.
void TavixAnalysisManager::dependenciesAnswered(bool available, bool consent) {
    try {
        AnalyticsSdk& service = AnalyticsSdk::get();
        service.setCrashCollectionEnabled(consent);
        if (available) {
            service.createDefaultApp();
            sendAnalytics = true;
            AdConstants::DebugGreen("-------- Analytics dependencies available; analytics ready --------");
        } else {
            Log::info("Could not resolve all analytics dependencies; retrying in 10 s");
            scheduleRetry();
        }
    } catch (const std::exception& e) {
        Log::error(std::string("Analytics start-up failed: ") + e.what());
        // A throw after the flag was set must not restart services that are already running, hence
        // the check.
        if (!sendAnalytics) scheduleRetry();
    }
    attemptEnded();
}

// The pending check keeps a single retry waiting, however many failures ask for one.
void TavixAnalysisManager::scheduleRetry() {
    if (!isInvoking("firebaseAnalysis")) invoke("firebaseAnalysis", kRetrySeconds);
}

// Runs after failed attempts too, so listeners must check sendAnalytics rather than take the event
// as success. Two failures followed by a success raise it three times, the last with attempt 3.
void TavixAnalysisManager::attemptEnded() {
    runtime().emit("OnFirebaseInitialized", {{"attempt", attempts_}, {"sendAnalytics", sendAnalytics}});
    OnFirebaseInitialized.raise();
}

void TavixAnalysisManager::OnApplicationPause(bool paused) { sdk::MediationSdk::get().onApplicationPause(paused); }

// ---------------------------------------------------------------- remote configuration

void TavixAnalysisManager::FetchFireBase() {
    // A call is ignored while a fetch is running or a retry is already waiting, so cycles never
    // overlap. Each outcome below clears fetching_; one that left it set would block all later
    // fetches.
    if (fetching_ || isInvoking("FetchFireBase")) return;
    fetching_ = true;
    runtime().emit("FetchFireBase", {{"by", "TavixAnalysisManager"}});
    engine::Handle<TavixAnalysisManager> self(this);
    RemoteConfigFetch fetch;
    fetch.activated = [self] {
        if (!self) return;
        // Cleared before the listeners run, so that one of them may ask for a new fetch. Binding
        // comes before the notification, so listeners find remote_Data already filled.
        self->fetching_ = false;
        self->bindRemoteData();
        self->remoteConfigInitialized();
    };
    fetch.failed = [self](sdk::RemoteConfigSdk::FailureReason) {
        if (!self) return;
        self->fetching_ = false;
        Log::info(AdConstants::Colorize("Remote config fetch failed; the local values stay active", "red", true));
        // Listeners are told after a failure as well and can go on with the local values. A retry
        // that succeeds tells them again, so they must cope with more than one call.
        self->remoteConfigInitialized();
        self->invoke("FetchFireBase", kRetrySeconds);
    };
    // A fetch still pending ends the cycle: no event, no retry.
    fetch.pending = [self] {
        if (self) self->fetching_ = false;
    };
    try {
        fetch.start();
    } catch (const std::exception& e) {
        // A fetch that throws while starting frees the flag, but it neither notifies listeners nor
        // schedules a retry.
        fetching_ = false;
        Log::error(e.what());
    }
}

// Fills remote_Data first, then hands listeners the same values as plain text. If binding throws,
// the relay is skipped and the error logged, yet the fetch cycle still goes on to
// remoteConfigInitialized.
void TavixAnalysisManager::bindRemoteData() {
    try {
        const sdk::RemoteConfigValues& values = sdk::RemoteConfigSdk::get().allValues();
        const int fills = RemoteDataBinding::bind(remote_Data, values);
        RemoteValues relayed;
        for (const auto& [key, value] : values) relayed.emplace(key, value.stringValue());
        remoteValuesBound.raise(relayed);
        runtime().emit("RemoteConfigBound", {{"keys", static_cast<int>(values.size())}, {"fills", fills}});
        Log::info(AdConstants::Colorize("Remote config custom values fetched", "green", true));
    } catch (const std::exception& e) {
        Log::error(e.what());
        Log::error(AdConstants::Colorize(std::string("Remote config binding failed: ") + e.what(), "red", true));
    }
}

void TavixAnalysisManager::remoteConfigInitialized() {
    runtime().emit("OnRemoteConfigInitialized");
    OnRemoteConfigInitialized.raise();
}

// Only logs the settings text it is given; nothing is stored or applied, and the same holds for
// the low-end variant below.
void TavixAnalysisManager::OnFetchAdsSettings(const FirebaseRemoteData& data) {
    Log::info(AdConstants::Colorize("Android Ads Settings Fetched Sucessfully Data: " + data.DefaultValue_Json, "green",
                                    true));
}

void TavixAnalysisManager::OnFetchLowEndDevicesSettings(const FirebaseRemoteData& data) {
    Log::info(AdConstants::Colorize("Low End Devices Ads Settings Fetched Sucessfully Data: " + data.DefaultValue_Json,
                                    "green", true));
}

// ---------------------------------------------------------------- ad-shown events

void TavixAnalysisManager::AdAnalysis(AdType adType) {
    if (const char* event = adShownEvent(adType)) AdAnalysis(std::string(event));
}

void TavixAnalysisManager::AdAnalysis(BannerAdTypes adType) {
    if (const char* event = adShownEvent(adType)) AdAnalysis(std::string(event));
}

// The enum overloads end here, so this one check of sendAnalytics covers all of them. Events that
// arrive before it is set are dropped, not queued.
void TavixAnalysisManager::AdAnalysis(const std::string& adType) {
    if (!sendAnalytics) return;
    try {
        AnalyticsSdk::get().logEvent(adType);
    } catch (const std::exception& e) {
        Log::error("Ad event " + adType + " not logged: " + e.what());
    }
}

// ---------------------------------------------------------------- revenue

std::string TavixAnalysisManager::getAdValue(const std::string& str) const {
    // Each format has its own running sum, kept as decimal text; a format with no sum yet reads as
    // "0".
    return runtime().settings().getString(kRevenueKeyPrefix + str, "0");
}

void TavixAnalysisManager::setAdValue(const std::string& str, const std::string& val) {
    runtime().settings().setString(kRevenueKeyPrefix + str, val);
}

// Mobile ads records keep their micros, because that path does its own rounding. Other sources are
// converted to currency units here: 2,500,000 micros become 2.5.
void TavixAnalysisManager::PaidAdAnalytics(const AdRevenueRecord& record) {
    if (record.source == AdRevenueSource::MobileAds) return mobileAdsRevenue(record);
    mediationRevenue({record.network, record.format, record.instanceName, record.adUnit,
                      static_cast<double>(record.valueMicros) / 1000000.0});
}

void TavixAnalysisManager::PaidAdAnalytics(const sdk::MediationImpressionData* impressionData) {
    // A missing record is an error only once analytics is running; before that nothing would have
    // been sent anyway.
    if (!impressionData) {
        if (sendAnalytics) Log::error("Paid ad event without an impression record");
        return;
    }
    // The stand-in's record names the placement's format ("interstitial", "rewarded_video") and
    // its ad unit; the format is also what tells a rewarded impression from an interstitial one.
    mediationRevenue({impressionData->network, impressionData->format, impressionData->adUnitId, impressionData->format,
                      impressionData->revenue});
}

// The two names are tested separately, so the setting "both" sends two events with the same
// parameters.
void TavixAnalysisManager::logRevenueEvents(const sdk::AnalyticsParameters& parameters) {
    AnalyticsSdk& service = AnalyticsSdk::get();
    if (impressionType == PaidAdEvent::ad_impression || impressionType == PaidAdEvent::both)
        service.logEvent("ad_impression", parameters);
    if (impressionType == PaidAdEvent::new_ad_impression || impressionType == PaidAdEvent::both)
        service.logEvent("new_ad_impression", parameters);
}

// Analytics gets the summed revenue of a format, and only when the threshold is reached. The
// attribution service and the second analytics manager get each impression at once with its own
// amount.
void TavixAnalysisManager::mobileAdsRevenue(const AdRevenueRecord& record) {
    const std::string& kind = record.format;
    AdConstants::DebugGreen("-------- GP Paid Ad Evemt " + kind);
    // Returning here also skips the sum, so an impression shown before analytics is ready is not
    // added later.
    if (!sendAnalytics) return;
    try {
        const double revenue = impressionRevenue(record.valueMicros);
        const std::string stored = getAdValue(kind);
        const std::optional<double> sum = DecimalText::parse(stored);
        if (!sum) Log::warning("Stored revenue of " + kind + " is unreadable (\"" + stored + "\"); counted as 0");
        // With "0.008" stored, an impression of 0.004 makes 0.012; the rounding drops binary
        // residue before the sum is compared and stored again.
        const double total = DecimalText::rounded(sum.value_or(0.0) + revenue, kSumDigits);
        // Reaching the threshold exactly is enough. The whole total is reported and the sum
        // restarts at zero, with no remainder carried over.
        if (total >= kRevenueThreshold) {
            logRevenueEvents({{"value", total},
                              {"currency", record.currency},
                              {"precision", analyticsPrecisionName(record.precision)},
                              {"network", record.network}});
            // Cleared only after the events were logged, so a throw while logging leaves the
            // earlier sum in the store.
            setAdValue(kind, "0");
        } else {
            setAdValue(kind, DecimalText::format(total));
        }
        // This is the single impression's revenue, not the total, so it goes out below the
        // threshold too.
        sdk::AttributionSdk::get().logAdRevenue({AdRevenueLabels::kMobileAdsLayer,
                                                 record.network,
                                                 record.currency,
                                                 revenue,
                                                 {{"ad_unit", record.adUnit}, {"ad_type", kind}}});
        if (TavixByteBrewAnalyticsManager* second = TavixByteBrewAnalyticsManager::instance.get()) {
            // "reward" is tested first because a rewarded interstitial contains both words and has
            // to count as rewarded. A format with neither word, such as a banner, is not passed
            // on.
            if (contains(kind, "reward"))
                second->RewardPaidAdImpression(AdRevenueLabels::kMobileAdsProvider, AdRevenueLabels::kMobileAdsAdUnit,
                                               revenue);
            else if (contains(kind, "inter"))
                second->InterstitialPaidAdImpression(AdRevenueLabels::kMobileAdsProvider,
                                                     AdRevenueLabels::kMobileAdsAdUnit, revenue);
        }
    } catch (const std::exception& e) {
        Log::error("Paid ad event of " + kind + " not reported: " + e.what());
    }
}

// Reports each impression straight away with no stored sum. Amounts are labelled "USD" whatever
// the source, as the impression carries no currency here.
void TavixAnalysisManager::mediationRevenue(const MediationRevenue& impression) {
    // The instance name is the placement's ad-unit id: journaled, never logged in full.
    AdConstants::DebugGreen("-------- IS Paid Ad Evemt " + impression.format + " " +
                            sdk::maskedId(impression.instanceName));
    if (!sendAnalytics) return;
    try {
        // A missing revenue is turned into an exception before the first send, so none of the
        // services gets a partial report. A revenue of zero is a value and passes.
        if (!impression.revenue) throw std::runtime_error("the impression record has no revenue");
        const double revenue = *impression.revenue;
        // The format goes under "ad_unit_name" and the instance under "ad_format": the names the
        // reports have always used, kept so their history reads on.
        logRevenueEvents({{"ad_platform", AdRevenueLabels::kMediationPlatform},
                          {"ad_source", impression.network},
                          {"ad_unit_name", impression.format},
                          {"ad_format", impression.instanceName},
                          {"currency", "USD"},
                          {"value", revenue}});
        sdk::AttributionSdk::get().logAdRevenue(
            {AdRevenueLabels::kMediationLayer,
             impression.network,
             "USD",
             revenue,
             {{"ad_unit", impression.format}, {"ad_type", impression.instanceName}}});
        TavixByteBrewAnalyticsManager* second = TavixByteBrewAnalyticsManager::instance.get();
        // The ad unit name decides the kind of impression, so without one the second analytics
        // manager is skipped; the other two services have their reports by then.
        if (second && !impression.adUnitName.empty()) {
            if (contains(impression.adUnitName, "reward"))
                second->RewardPaidAdImpression(AdRevenueLabels::kMediationPlatform, impression.network, revenue);
            else if (contains(impression.adUnitName, "inter"))
                second->InterstitialPaidAdImpression(AdRevenueLabels::kMediationPlatform, impression.network, revenue);
        }
    } catch (const std::exception& e) {
        Log::error("Paid ad event of " + impression.format + " not reported: " + e.what());
    }
}

// Clears what outlives a single component: the shared handle and the listeners of
// remoteValuesBound.
void TavixAnalysisManager::resetProcessState() {
    Instance.reset();
    remoteValuesBound.clear();
}

namespace {
// Constructed during static initialisation, which registers the reset without any other code
// having to call it.
const engine::ProcessState::Registration kProcessState("TavixAnalysisManager",
                                                       &TavixAnalysisManager::resetProcessState);
}  // namespace
