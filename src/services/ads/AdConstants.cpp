/*
 * Reads and writes the persisted ad settings through the current Runtime's settings store, and
 * resets the process-wide flags. Settings are not cached here, so a change is seen by the next
 * query, and those functions need a current Runtime.
 */
#include "services/ads/AdConstants.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace {
engine::SettingsStore& store() { return engine::Runtime::current().settings(); }
}  // namespace

bool AdConstants::shouldDisplayAds() { return store().getInt(adsKey, 1) == 1; }

void AdConstants::disableAds() {
    store().setInt(adsKey, 0);
    // Saved before the event is raised, so listeners already find ads switched off and the choice
    // is stored whatever they do.
    store().save();
    bannerWithdrawn.raise();
}

void AdConstants::userHasRatedApp() {
    // A missing key reads as 1, so the rate menu is offered until this 0 is stored.
    store().setInt(rateKey, 0);
    store().save();
    bannerWithdrawn.raise();
}

void AdConstants::EnableAds() {
    store().setInt(adsKey, 1);
    store().save();
}

void AdConstants::CountGameSession() { store().setInt(gameSessionKey, store().getInt(gameSessionKey, 0) + 1); }

int AdConstants::getGameSession() { return store().getInt(gameSessionKey, 0); }

bool AdConstants::shouldDisplayRateMenu() { return store().getInt(rateKey, 1) == 1; }

bool AdConstants::hasAdsConsent() { return store().getInt(adsConsentKey, 0) == 1; }

// Asks the consent SDK rather than the stored answer, because a refusal still permits
// non-personalised ads.
bool AdConstants::mayRequestAds() { return sdk::ConsentInformation::get().adsAllowed(); }

void AdConstants::setAdsConsent(bool given) { store().setInt(adsConsentKey, given ? 1 : 0); }

bool AdConstants::isInternetReachable() {
    return engine::Runtime::current().app().internetReachability() != engine::Reachability::NotReachable;
}

void AdConstants::DebugGreen(const std::string& message) { engine::Log::info("<color=green>" + message + "</color>"); }

std::string AdConstants::Colorize(const std::string& text, const std::string& color, bool bold) {
    return "<color=" + color + ">" + (bold ? "<b>" : "") + text + (bold ? "</b>" : "") + "</color>";
}

// Only in-memory state goes back; the persisted settings stay. Clearing the events drops their
// listeners, so they must subscribe again afterwards.
void AdConstants::reset() {
    adDelay = kAdDelay;
    AdDelayReward = kAdDelayReward;
    showRewardedAd = true;
    showBannerAd = true;
    isShowingLPIntersititialReward = false;
    sawRewarded = false;
    resumeFromAds = false;
    IsAdWasShowing = false;
    consentAnsweredLate.clear();
    bannerWithdrawn.clear();
}

namespace {
const engine::ProcessState::Registration kProcessState("AdConstants", &AdConstants::reset);
}  // namespace
