/*
 * Holds the process-wide mediation state: initialisation, the one rewarded video and the single
 * full-screen card that rewarded and interstitial ads share. init() starts the SDK after a delay
 * and then begins the rewarded loop, in which a load makes the video ready, a show spends it and
 * the close starts the next load. Ad objects call presentFullScreen() to show a card and
 * reportImpression() after a display. Calls are journalled at once, while results are queued under
 * life_, which goes with the instance on reset().
 */
#include "sdk/ads/MediationSdk.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "sdk/common/SdkDelivery.h"
#include "sdk/common/SdkJournal.h"

namespace sdk {

namespace {

constexpr const char* kSdk = MediationSdk::kJournalName;
constexpr const char* kRewardedPlacement = "DefaultRewardedVideo";

std::unique_ptr<MediationSdk>& slot() {
    static std::unique_ptr<MediationSdk> sdk;
    return sdk;
}

// Joins with commas and no trailing one: two items "A" and "B" give "A,B", and an empty list gives
// an empty string.
std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : ",") + i;
    return out;
}

}  // namespace

MediationSdk::MediationSdk() = default;

// Creates the instance on first use, so the next call after reset() starts with fresh state.
// References taken before a reset() must not be used after it.
MediationSdk& MediationSdk::get() {
    if (!slot()) slot().reset(new MediationSdk());
    return *slot();
}

void MediationSdk::reset() {
    // The card is reached through the instance, so it has to go before the slot is emptied.
    if (slot() && slot()->card_.get()) {
        // A card left from the last run goes with the SDK that showed it.
        slot()->card_->runtime().destroy(slot()->card_->entity());
    }
    slot().reset();
}

namespace {
const engine::ProcessState::Registration kProcessState("sdk::MediationSdk", &sdk::MediationSdk::reset);
}  // namespace

void MediationSdk::validateIntegration() { SdkJournal::call(kSdk, "ValidateIntegration"); }

std::string MediationSdk::version() {
    SdkJournal::call(kSdk, "GetVersion", {{"version", profile_.version}});
    return profile_.version;
}

void MediationSdk::initAdQuality(const std::string& appKey) {
    SdkJournal::call(kSdk, "InitAdQuality", {{"appKey", appKey}});
}

void MediationSdk::setPauseGameWhileAdShows(bool on) {
    // Either this switch or the legacy one is enough to stop game time. They are read as a card
    // opens, so a change while it shows affects the next card.
    pauseWhileAdShows_ = on;
    SdkJournal::call(kSdk, "SetPauseGameWhileAdShows", {{"value", on}});
}

void MediationSdk::setMetaData(const std::string& key, const std::string& value) {
    metaData_.emplace_back(key, value);
    SdkJournal::call(kSdk, "SetMetaData", {{"key", key}, {"value", value}});
}

void MediationSdk::setLegacyPauseGame(bool on) {
    legacyPause_ = on;
    SdkJournal::call(kSdk, "LegacySetPauseGame", {{"value", on}});
}

void MediationSdk::setConsent(bool granted) {
    consent_ = granted;
    SdkJournal::call(kSdk, "SetConsent", {{"value", granted}});
}

void MediationSdk::init(const std::string& appKey, const std::string& userId,
                        const std::vector<std::string>& adFormats) {
    SdkJournal::call(kSdk, "Init", {{"appKey", appKey}, {"userId", userId}, {"adFormats", joined(adFormats)}});
    const bool rewarded = std::find(adFormats.begin(), adFormats.end(), "REWARDED") != adFormats.end();
    if (initStarted_) {
        // A later call only announces formats the first one left out; the SDK starts once.
        if (rewarded && !rewardedAnnounced_) {
            rewardedAnnounced_ = true;
            // If the start is still pending, the flag alone is enough, as the queued callback
            // below reads it on success. Once initialised, that callback has already run, so the
            // load must begin here.
            if (initialised_) loadRewarded(0.0);
        }
        return;
    }
    initStarted_ = true;
    appKey_ = appKey;
    rewardedAnnounced_ = rewarded;
    SdkDelivery::later(profile_.initSeconds, life_, [this] {
        // The profile is read when the delay ends, so changes made to it while the start is
        // pending still count.
        if (!profile_.initSucceeds) {
            const MediationError error{508, profile_.initError};
            SdkJournal::callback(kSdk, "InitFailed", {{"code", error.code}, {"message", error.message}});
            initFailed.raise(error);
            return;
        }
        initialised_ = true;
        SdkJournal::callback(kSdk, "InitSucceeded");
        initSucceeded.raise();
        // Only the formats announced so far are preloaded.
        if (rewardedAnnounced_) loadRewarded(0.0);
    });
}

// Journals the call and starts nothing; init() is what leads to initialised_.
void MediationSdk::initLegacy(const std::string& appKey) { SdkJournal::call(kSdk, "LegacyInit", {{"appKey", appKey}}); }

void MediationSdk::onApplicationPause(bool paused) {
    SdkJournal::call(kSdk, "OnApplicationPause", {{"paused", paused}});
}

MediationAdInfo MediationSdk::rewardedInfo() const { return {kRewardedPlacement, "rewarded_video"}; }

// Keeps at most one load running or video ready. Without fill it reports the video unavailable and
// schedules itself again, waiting the retry time plus the load time: a retry of 10 s and a load of
// 2 s make the next answer due after 12 s.
void MediationSdk::loadRewarded(double afterSeconds) {
    if (rewardedLoading_ || rewardedReady_) return;
    rewardedLoading_ = true;
    SdkDelivery::later(afterSeconds + profile_.rewarded.loadSeconds, life_, [this] {
        // Cleared before the retry below, which the guard at the top would otherwise turn away.
        rewardedLoading_ = false;
        if (!profile_.rewarded.fill) {
            SdkJournal::callback(kSdk, "RewardedVideoUnavailable");
            rewardedUnavailable.raise();
            loadRewarded(profile_.rewardedRetrySeconds);
            return;
        }
        rewardedReady_ = true;
        SdkJournal::callback(kSdk, "RewardedVideoAvailable");
        rewardedAvailable.raise(rewardedInfo());
    });
}

bool MediationSdk::isRewardedVideoAvailable() {
    // A loaded video counts as unavailable while a full-screen card is up, since showing it then
    // would be refused.
    const bool ready = rewardedReady_ && !fullScreenShowing();
    SdkJournal::call(kSdk, "IsRewardedVideoAvailable", {{"result", ready}});
    return ready;
}

// Shows the loaded video and turns the card's two callbacks into queued events. The placement goes
// to the journal, while the events carry the info from rewardedInfo().
void MediationSdk::showRewardedVideo(const std::string& placement) {
    SdkJournal::call(kSdk, "ShowRewardedVideo", {{"placement", placement.empty() ? kRewardedPlacement : placement}});
    const MediationAdInfo info = rewardedInfo();
    auto fail = [this, info](int code, std::string message) {
        SdkDelivery::later(0.0, life_, [this, info, code, message] {
            SdkJournal::callback(kSdk, "RewardedVideoShowFailed", {{"code", code}, {"message", message}});
            rewardedShowFailed.raise(MediationError{code, message}, info);
        });
    };
    if (!rewardedReady_) return fail(509, "no rewarded video is loaded");
    if (profile_.rewarded.showFails) return fail(1023, "the SDK profile fails every rewarded show");
    // Chooses the order of the events and is captured for the whole show. Normally the reward is
    // queued when the ad's time runs out, ahead of the close; when late, it follows the closed
    // event and needs earned to be true.
    const bool late = profile_.rewardAfterClose;
    const bool shown = presentFullScreen(
        "REWARDED VIDEO", true, profile_.rewarded,
        [this, info, late] {
            if (late) return;
            SdkDelivery::later(0.0, life_, [this, info] {
                SdkJournal::callback(kSdk, "RewardedVideoRewarded");
                rewardedRewarded.raise(info);
            });
        },
        [this, info, late](bool earned) {
            SdkDelivery::later(0.0, life_, [this, info, late, earned] {
                SdkJournal::callback(kSdk, "RewardedVideoClosed");
                rewardedClosed.raise(info);
                if (late && earned) {
                    SdkJournal::callback(kSdk, "RewardedVideoRewarded");
                    rewardedRewarded.raise(info);
                }
                // Begins the next load after the closed event and any late reward have been
                // raised.
                loadRewarded(0.0);
            });
        });
    if (!shown) return fail(1022, "another full-screen ad is showing");
    // Reached only when the card is up, so a refused show keeps the video ready for another try.
    rewardedReady_ = false;
    SdkDelivery::later(0.0, life_, [this, info] {
        SdkJournal::callback(kSdk, "RewardedVideoOpened");
        rewardedOpened.raise(info);
        reportImpression(info.adUnitId, info.format);
    });
}

// Opens the shared card, or returns false without changing anything when one is up or there is no
// runtime. onEarned may be null, but onClosed is called unchecked and must be set.
bool MediationSdk::presentFullScreen(const std::string& kind, bool rewarded, const MediationProfile::FullScreen& format,
                                     std::function<void()> onEarned, std::function<void(bool earned)> onClosed) {
    if (fullScreenShowing() || !engine::Runtime::hasCurrent()) return false;
    engine::Runtime& rt = engine::Runtime::current();
    if (pauseWhileAdShows_ || legacyPause_) {
        // holding_ records that this card stopped the time, so the close restores it even if the
        // switches have changed since. A game running at 0.5 is set to 0 and gets 0.5 back.
        holding_ = true;
        heldTimeScale_ = rt.time().timeScale;
        rt.time().timeScale = 0.0;
    }
    const AdCardContent content{kind, rewarded, format.adSeconds, format.closeAfterSeconds, closesByItself_};
    std::weak_ptr<void> life = life_;
    card_ = &AdTestCard::open(rt, content, std::move(onEarned),
                              [this, &rt, life, onClosed = std::move(onClosed)](bool earned) {
                                  // Checked before any member is touched, as the card can outlive
                                  // the SDK that opened it. The runtime is held by reference and
                                  // must outlive the card.
                                  if (life.expired()) return;
                                  card_ = nullptr;
                                  if (holding_) {
                                      holding_ = false;
                                      rt.time().timeScale = heldTimeScale_;
                                  }
                                  // Runs last, so the caller's callback finds the card gone and
                                  // the time scale restored.
                                  onClosed(earned);
                              });
    return true;
}

// Queues the revenue data for one display, if the profile provides any. The callers do this after
// raising their own displayed or opened event, so listeners hear that first.
void MediationSdk::reportImpression(const std::string& adUnitId, const std::string& format) {
    if (!profile_.impressionData) return;
    const MediationImpressionData data{adUnitId, format, "standin", profile_.impressionRevenue, "USD"};
    SdkDelivery::later(0.0, life_, [this, data] {
        SdkJournal::callback(kSdk, "ImpressionDataReady",
                             {{"adUnitId", data.adUnitId}, {"format", data.format}, {"revenue", data.revenue}});
        impressionDataReady.raise(data);
    });
}

}  // namespace sdk
