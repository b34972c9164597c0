/*
 * Takes one interstitial through load, show and close. loadAd() sets ready_ after a delay, and
 * showAd() spends it by handing the card to MediationSdk, which also reports when the card closes.
 * Events are queued behind two life tokens, this object's and the SDK's, so an answer needs both
 * to be alive. shown_ stays set after a successful show, so another ad needs a new object.
 */
#include "sdk/ads/MediationInterstitialAd.h"

#include "sdk/ads/MediationSdk.h"
#include "sdk/common/SdkDelivery.h"
#include "sdk/common/SdkJournal.h"

namespace sdk {

namespace {
constexpr const char* kSdk = MediationSdk::kJournalName;
}

MediationInterstitialAd::MediationInterstitialAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {
    SdkJournal::call(kSdk, "CreateInterstitial", {{"adUnitId", adUnitId_}});
}

MediationInterstitialAd::~MediationInterstitialAd() { life_.reset(); }

void MediationInterstitialAd::answer(std::function<void()> fn) {
    // Both this object and the SDK that made it must still be there when the answer falls due.
    std::weak_ptr<void> sdkLife = MediationSdk::get().life();
    // Takes a weak reference to the SDK, so a pending answer doesn't prolong its life token.
    SdkDelivery::later(0.0, life_, [sdkLife, fn = std::move(fn)] {
        if (!sdkLife.expired()) fn();
    });
}

void MediationInterstitialAd::loadAd() {
    SdkJournal::call(kSdk, "LoadInterstitial", {{"adUnitId", adUnitId_}});
    // A load is started just when none is running and no ad is waiting to be shown; other calls
    // are journalled and get no event.
    if (!life_ || loading_ || ready_) return;
    MediationSdk& sdk = MediationSdk::get();
    // Sampled now and not when the answer falls due: a load begun before initialisation fails at
    // once, without the profile's load delay.
    const bool initialised = sdk.initialised();
    const bool fill = sdk.profile().interstitial.fill;
    loading_ = true;
    std::weak_ptr<void> sdkLife = sdk.life();
    SdkDelivery::later(
        initialised ? sdk.profile().interstitial.loadSeconds : 0.0, life_, [this, sdkLife, initialised, fill] {
            if (sdkLife.expired()) return;
            loading_ = false;
            if (!initialised || !fill) {
                const MediationError error = loadError(initialised);
                SdkJournal::callback(kSdk, "InterstitialLoadFailed",
                                     {{"adUnitId", adUnitId_}, {"code", error.code}, {"message", error.message}});
                loadFailed.raise(error);
                return;
            }
            ready_ = true;
            SdkJournal::callback(kSdk, "InterstitialLoaded", {{"adUnitId", adUnitId_}});
            loaded.raise(info());
        });
}

bool MediationInterstitialAd::isAdReady() const { return life_ && ready_; }

void MediationInterstitialAd::showAd(const std::string& placement) {
    SdkJournal::call(kSdk, "ShowInterstitial", {{"adUnitId", adUnitId_}, {"placement", placement}});
    if (!life_) return;
    MediationSdk& sdk = MediationSdk::get();
    // Failures go through answer() too, so displayFailed is not raised inside the showAd() call
    // that caused it.
    auto fail = [this](int code, const std::string& message) {
        answer([this, code, message] {
            SdkJournal::callback(kSdk, "InterstitialDisplayFailed",
                                 {{"adUnitId", adUnitId_}, {"code", code}, {"message", message}});
            displayFailed.raise(MediationError{code, message}, info());
        });
    };
    // The checks run in this order, so an unloaded ad reports 509 even while another card is up.
    if (!ready_ || shown_) return fail(509, "the interstitial is not ready");
    if (sdk.profile().interstitial.showFails) return fail(1036, "the SDK profile fails every interstitial show");
    // An interstitial has no reward, hence the null earned callback. The closing callback stays
    // with the card and may outlive this object, so it tests the weak token before it touches any
    // member.
    const bool shown = sdk.presentFullScreen(
        "INTERSTITIAL", false, sdk.profile().interstitial, nullptr, [this, self = std::weak_ptr<void>(life_)](bool) {
            if (self.expired()) return;  // destroyed while its card was up
            answer([this] {
                SdkJournal::callback(kSdk, "InterstitialClosed", {{"adUnitId", adUnitId_}});
                closed.raise(info());
            });
        });
    if (!shown) return fail(1037, "another full-screen ad is showing");
    // Spent only once the card is up; after error 1036 or 1037 the ad stays ready and showAd() can
    // be tried again.
    ready_ = false;
    shown_ = true;
    answer([this] {
        SdkJournal::callback(kSdk, "InterstitialDisplayed", {{"adUnitId", adUnitId_}});
        displayed.raise(info());
        MediationSdk::get().reportImpression(adUnitId_, "interstitial");
    });
}

void MediationInterstitialAd::destroyAd() {
    SdkJournal::call(kSdk, "DestroyInterstitial", {{"adUnitId", adUnitId_}});
    // Ends this object's answers but leaves a card that is already up; the SDK still closes it and
    // restores the game's time scale.
    life_.reset();
    ready_ = false;
    loaded.clear();
    loadFailed.clear();
    displayed.clear();
    displayFailed.clear();
    clicked.clear();
    closed.clear();
    infoChanged.clear();
}

}  // namespace sdk
