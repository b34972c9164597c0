#pragma once
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/MobileAdsTypes.h"
#include "sdk/consent/ConsentInformation.h"

// Process-wide ad flags and timings shared by the ad code, and the persisted ad settings.
// Everything runs on the main thread.
class AdConstants {
  public:
    static constexpr int kAdDelay = 10;
    static constexpr int kAdDelayReward = 1;

    static inline int adDelay = kAdDelay;              // seconds between interstitials
    static inline int AdDelayReward = kAdDelayReward;  // seconds from a rewarded close to the next show
    static inline bool showRewardedAd = true;
    static inline bool showBannerAd = true;
    static inline bool isShowingLPIntersititialReward = false;  // an interstitial stands in for a rewarded video
    static inline bool sawRewarded = false;                     // the current rewarded request earned its reward
    static inline bool resumeFromAds = false;  // the coming resume returns from one of the game's own ads
    static inline bool IsAdWasShowing = false;

    static inline const std::string adsKey = "ADS_KEY";
    static inline const std::string gameSessionKey = "GameSession";
    static inline const std::string rateKey = "RATE_KEY";
    // The player's answer to the personalised-ads question, as the consent SDK keeps it: 1 given
    // (or nobody had to be asked), 0 refused. Until the consent scene has settled it, nothing is
    // stored. Either answer lets ads load (mayRequestAds); the answer decides whether they are
    // personalised (hasAdsConsent), and every SDK's consent flag follows it.
    static inline const std::string adsConsentKey = sdk::ConsentInformation::kStoredAnswerKey;

    // Raised when the consent answer comes after the hand-over (the form was still open at the
    // fallback): the services already running take it up in the same run.
    static inline engine::Event<> consentAnsweredLate;
    // Raised when the player's settings take the banner away (ads switched off, or the app rated);
    // the ad controller destroys it.
    static inline engine::Event<> bannerWithdrawn;

    // "ADS_KEY" (default 1) equals 1; read afresh at every call.
    static bool shouldDisplayAds();
    static void disableAds();
    static void EnableAds();
    static void CountGameSession();
    static int getGameSession();
    static bool shouldDisplayRateMenu();
    // The player has rated: the prompt is never offered again, and the banner goes.
    static void userHasRatedApp();
    // Personalised ads: only a stored 1 counts; absent or anything else does not.
    static bool hasAdsConsent();
    // Ads of any kind may be loaded: an answer was gathered, either answer, and the player is not
    // tagged under the age of consent (the consent SDK's can-request-ads).
    static bool mayRequestAds();
    // The request every direct load carries: non-personalised unless the player accepted.
    static sdk::AdRequest adRequest() { return sdk::AdRequest{!hasAdsConsent()}; }
    static void setAdsConsent(bool given);

    static bool isInternetReachable();
    static bool GetInternetStatus() { return isInternetReachable(); }

    static void DebugGreen(const std::string& message);
    static std::string Colorize(const std::string& text, const std::string& color, bool bold);

    // The flags back at their first values and the events without listeners (a fresh process, for
    // in-process tests).
    static void reset();
};
