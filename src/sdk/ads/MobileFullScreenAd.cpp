/*
 * Carries a full-screen ad from load request through its one show to its destruction. requestLoad
 * answers later with an error or a ResponseInfo, from which loadAs builds the ad object. present
 * puts the card up through MediationSdk, and the card's callbacks come back through answer(),
 * which defers the ad's events. The life_ token ties these steps together: resetting it silences
 * whatever is still pending for the ad.
 */
#include "sdk/ads/MobileFullScreenAd.h"

#include "sdk/ads/MediationSdk.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/common/SdkDelivery.h"
#include "sdk/common/SdkJournal.h"

namespace sdk {

namespace {

constexpr const char* kSdk = MobileAds::kJournalName;

const char* cardKind(MobileAdFormat format) {
    switch (format) {
        case MobileAdFormat::Interstitial: return "DIRECT INTERSTITIAL";
        case MobileAdFormat::Rewarded: return "DIRECT REWARDED";
        case MobileAdFormat::RewardedInterstitial: return "DIRECT REWARDED INTERSTITIAL";
        case MobileAdFormat::AppOpen: break;
    }
    return "APP OPEN";
}

// Returns a reference into the profile, so it must not be kept after the profile is replaced.
const MobileAdsProfile::FullScreen& settingsOf(const MobileAdsProfile& p, MobileAdFormat format) {
    switch (format) {
        case MobileAdFormat::Interstitial: return p.interstitial;
        case MobileAdFormat::Rewarded: return p.rewarded;
        case MobileAdFormat::RewardedInterstitial: return p.rewardedInterstitial;
        case MobileAdFormat::AppOpen: break;
    }
    return p.appOpen;
}

bool rewards(MobileAdFormat format) {
    return format == MobileAdFormat::Rewarded || format == MobileAdFormat::RewardedInterstitial;
}

}  // namespace

const char* MobileFullScreenAd::formatName(MobileAdFormat format) {
    switch (format) {
        case MobileAdFormat::Interstitial: return "Interstitial";
        case MobileAdFormat::Rewarded: return "Rewarded";
        case MobileAdFormat::RewardedInterstitial: return "RewardedInterstitial";
        case MobileAdFormat::AppOpen: break;
    }
    return "AppOpen";
}

MobileFullScreenAd::MobileFullScreenAd(MobileAdFormat format, ResponseInfo info)
    : format_(format), info_(std::move(info)) {}

// Expires the token before any member is torn down, so pending callbacks that captured this find
// it gone and do not touch the object.
MobileFullScreenAd::~MobileFullScreenAd() { life_.reset(); }

const MobileAdsProfile::FullScreen& MobileFullScreenAd::settings() const {
    // Looked up at the time of the call, so a profile set after loading still governs the show.
    return settingsOf(MobileAds::get().profile(), format_);
}

void MobileFullScreenAd::requestLoad(MobileAdFormat format, const std::string& adUnitId, const AdRequest& request,
                                     Answer answer) {
    const std::string kind = formatName(format);
    SdkJournal::call(kSdk, "Load" + kind, {{"adUnitId", adUnitId}, {"nonPersonalizedAds", request.nonPersonalizedAds}});
    MobileAds& sdk = MobileAds::get();
    const bool initialised = sdk.initialised();
    const MobileAdsProfile::FullScreen& f = settingsOf(sdk.profile(), format);
    // Fill and initialisation are settled when the load is requested; start-up finishing during
    // the wait does not change the answer.
    const bool fill = sdk.profile().fills(f, adUnitId);
    SdkDelivery::later(initialised ? f.loadSeconds : 0.0, sdk.life(), [kind, adUnitId, initialised, fill, answer] {
        if (!initialised || !fill) {
            // Missing initialisation takes precedence over no fill. The error is a local, so the
            // receiver must copy what it wants to keep beyond the callback.
            const AdError error = initialised ? AdError{3, "No fill"} : AdError{0, "the SDK is not initialised"};
            SdkJournal::callback(kSdk, kind + "LoadFailed",
                                 {{"adUnitId", adUnitId}, {"code", error.code}, {"message", error.message}});
            return answer(&error, {});
        }
        // Numbers are drawn only for served ads, so failed loads leave no gaps in the response
        // ids.
        const ResponseInfo info{"standin-response-" + std::to_string(MobileAds::get().nextResponseNumber()), adUnitId};
        SdkJournal::callback(kSdk, kind + "Loaded", {{"adUnitId", adUnitId}, {"responseId", info.responseId}});
        answer(nullptr, info);
    });
}

// Says nothing about other ads: present can still fail with code 6 while another card is up.
bool MobileFullScreenAd::CanShowAd() const { return life_ && !shown_; }

// Defers fn so that listeners do not run inside the method that caused the event. Callers make
// sure life_ is still set, and fn may then capture this, since the token guards the delivery.
void MobileFullScreenAd::answer(std::function<void()> fn) {
    // Both this object and the SDK that made it must still be there when the answer falls due.
    std::weak_ptr<void> sdkLife = MobileAds::get().life();
    SdkDelivery::later(0.0, life_, [sdkLife, fn = std::move(fn)] {
        if (!sdkLife.expired()) fn();
    });
}

// Leaves shown_ as it is, so an ad refused with code 5 or 6 can be shown again later.
void MobileFullScreenAd::failToShow(int code, const std::string& message) {
    answer([this, code, message] {
        SdkJournal::callback(kSdk, std::string(formatName(format_)) + "ShowFailed",
                             {{"adUnitId", adUnitId()}, {"code", code}, {"message", message}});
        OnAdFullScreenContentFailed.raise(AdError{code, message});
    });
}

void MobileFullScreenAd::present(std::function<void(const Reward&)> onEarned) {
    const std::string kind = formatName(format_);
    SdkJournal::call(kSdk, "Show" + kind, {{"adUnitId", adUnitId()}});
    // A destroyed ad has its Show journaled but raises no event, not even a failure.
    if (!life_) return;
    if (shown_) return failToShow(4, "the ad has already been shown");
    const MobileAdsProfile::FullScreen& f = settings();
    if (f.showFails) return failToShow(5, "the SDK profile fails every show of this format");
    // The card's callbacks are held by MediationSdk and can outlive this ad, so they check this
    // weak pointer before using this.
    std::weak_ptr<void> self = life_;
    std::function<void()> earned;
    // Without a rewarded format and a listener, earned stays empty; the card is still told whether
    // the format rewards.
    if (rewards(format_) && onEarned)
        earned = [this, self, kind, onEarned] {
            if (self.expired()) return;
            answer([this, kind, onEarned] {
                SdkJournal::callback(kSdk, kind + "UserEarnedReward", {{"adUnitId", adUnitId()}});
                onEarned(Reward{});
            });
        };
    const bool up = MediationSdk::get().presentFullScreen(
        cardKind(format_), rewards(format_), f, std::move(earned), [this, self, kind](bool) {
            // The earned flag is ignored here because the reward travels through its own callback.
            if (self.expired()) return;
            answer([this, kind] {
                SdkJournal::callback(kSdk, kind + "Closed", {{"adUnitId", adUnitId()}});
                OnAdFullScreenContentClosed.raise();
            });
        });
    if (!up) return failToShow(6, "another full-screen ad is showing");
    // Set only once the card is really up, so a show blocked by another ad does not use this one
    // up.
    shown_ = true;
    answer([this, self, kind] {
        // Copied before any listener runs, so one that changes the profile does not alter the
        // value reported below.
        const AdValue value = MobileAds::get().profile().paid;
        SdkJournal::callback(kSdk, kind + "Opened", {{"adUnitId", adUnitId()}});
        // A listener may let go of the ad on any of these; the next one is then not raised.
        OnAdFullScreenContentOpened.raise();
        if (self.expired()) return;
        OnAdImpressionRecorded.raise();
        if (self.expired()) return;
        SdkJournal::callback(kSdk, kind + "Paid",
                             {{"adUnitId", adUnitId()},
                              {"valueMicros", static_cast<long long>(value.valueMicros)},
                              {"currency", value.currencyCode},
                              {"precision", adValuePrecisionName(value.precision)}});
        OnAdPaid.raise(value);
    });
}

void MobileFullScreenAd::Destroy() {
    SdkJournal::call(kSdk, std::string("Destroy") + formatName(format_), {{"adUnitId", adUnitId()}});
    // Dropped before the handlers are cleared, which also stops answers already queued. A card on
    // screen stays up, and its later callbacks find the token expired. A second Destroy is
    // journaled again but changes nothing.
    life_.reset();
    OnAdPaid.clear();
    OnAdImpressionRecorded.clear();
    OnAdClicked.clear();
    OnAdFullScreenContentOpened.clear();
    OnAdFullScreenContentClosed.clear();
    OnAdFullScreenContentFailed.clear();
}

}  // namespace sdk
