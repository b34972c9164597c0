/*
 * Drives the ad controller by hand from a debug panel and echoes the log on it. Each button
 * reaches a method through the table in operations, and the method calls one of two small helpers
 * that do nothing while no controller exists. While the component is enabled it subscribes to the
 * log, and each line replaces the panel's text. Disabling ends the subscription, so onEnable and
 * onDisable must stay a pair.
 */
#include "services/ads/TestingAds.h"

#include "engine/core/NamedOps.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ads/AdController.h"

namespace {
const engine::ProcessState::Registration kProcessState("TestingAds", [] { TestingAds::panelRequested = false; });

void banner(bool show, BannerAdTypes type) {
    AdController* ads = AdController::instance.get();
    if (!ads) return;
    if (show)
        ads->ShowBannerAd(type);
    else
        ads->HideBannerAd(type);
}

void show(AdType type) {
    if (AdController* ads = AdController::instance.get()) ads->ShowAd(type);
}

}  // namespace

const engine::OpTable* TestingAds::operations() const {
    // Static, because the caller receives a pointer that must outlive this call. A method missing
    // from the table cannot be reached by name.
    static const engine::OpTable table = engine::OpTable::of<TestingAds>({
        {"showBannerad", &TestingAds::showBannerad},
        {"hideBannerad", &TestingAds::hideBannerad},
        {"showMrecBannerad", &TestingAds::showMrecBannerad},
        {"hideMrecBannerad", &TestingAds::hideMrecBannerad},
        {"showAdmobBannerad", &TestingAds::showAdmobBannerad},
        {"hideAdmobBannerad", &TestingAds::hideAdmobBannerad},
        {"showMrecAdmobBannerad", &TestingAds::showMrecAdmobBannerad},
        {"hideMrecAdmobBannerad", &TestingAds::hideMrecAdmobBannerad},
        {"showIntersititial", &TestingAds::showIntersititial},
        {"showRewarded", &TestingAds::showRewarded},
        {"showIntersititialAdmob", &TestingAds::showIntersititialAdmob},
        {"showRewardedAdmob", &TestingAds::showRewardedAdmob},
        {"showStaticAdmob", &TestingAds::showStaticAdmob},
        {"showRewardedIntersititialAdmob", &TestingAds::showRewardedIntersititialAdmob},
        {"CheckAndShowRewardedAd", &TestingAds::CheckAndShowRewardedAd},
        {"togglePanel", &TestingAds::togglePanel},
    });
    return &table;
}

// Walks up from the text's entity through its parents and returns the text only if it meets this
// panel's entity. It yields null when no text is set or when the text sits elsewhere, so callers
// need only one test.
engine::Text* TestingAds::panelText() const {
    engine::Text* text = debugText.get();
    if (!text) return nullptr;
    for (const engine::Entity* e = &text->entity(); e; e = e->parent())
        if (e == &entity()) return text;
    return nullptr;
}

void TestingAds::onEnable() {
    if (debugText && !panelText())
        engine::Log::warning("TestingAds: debugText is not part of the panel; the log is not mirrored on it");
    if (engine::Text* text = panelText())
        if (auto* rect = text->entity().get<engine::RectTransform>()) textSize = rect->sizeDelta;
    // The callback captures this, so the subscription must not outlive the component; the id is
    // kept for onDisable.
    logSubscription_ = engine::Log::subscribe([this](const engine::LogLine& line) { mirror(line.text); });
}

void TestingAds::onDisable() {
    // An id of 0 or more is a live subscription and -1 means none. Resetting it keeps a second
    // call from unsubscribing the same id again.
    if (logSubscription_ >= 0) engine::Log::unsubscribe(logSubscription_);
    logSubscription_ = -1;
}

void TestingAds::mirror(const std::string& message) {
    // Assigns rather than appends, so the text stays one line long however much is logged.
    if (engine::Text* text = panelText()) text->text = kRule + message;
}

void TestingAds::showBannerad() { banner(true, BannerAdTypes::BANNER); }
void TestingAds::hideBannerad() { banner(false, BannerAdTypes::BANNER); }
void TestingAds::showMrecBannerad() { banner(true, BannerAdTypes::Mrec); }
void TestingAds::hideMrecBannerad() { banner(false, BannerAdTypes::Mrec); }
void TestingAds::showAdmobBannerad() { banner(true, BannerAdTypes::BANNER_ADMOB); }
void TestingAds::hideAdmobBannerad() { banner(false, BannerAdTypes::BANNER_ADMOB); }
void TestingAds::showMrecAdmobBannerad() { banner(true, BannerAdTypes::MREC_ADMOB); }
void TestingAds::hideMrecAdmobBannerad() { banner(false, BannerAdTypes::MREC_ADMOB); }
void TestingAds::showIntersititial() { show(AdType::INTERSTITIAL); }
void TestingAds::showRewarded() { show(AdType::REWARDED); }
void TestingAds::showIntersititialAdmob() { show(AdType::INTERSTITIAL_ADMOB); }
void TestingAds::showRewardedAdmob() { show(AdType::REWARD_ADMOB); }
void TestingAds::showStaticAdmob() { show(AdType::STATIC_ADMOB); }
void TestingAds::showRewardedIntersititialAdmob() { show(AdType::REWARDED_INTERSTITIAL_ADMOB); }

// Only reports availability and requests no ad. The answer is a log line, which reaches the panel
// through mirror.
void TestingAds::CheckAndShowRewardedAd() {
    AdController* ads = AdController::instance.get();
    if (!ads) return;
    engine::Log::info(ads->IsRewardedAdAvailable() ? "========== Rewarded Ad Available =========="
                                                   : "========== No Rewarded Ad Available ==========");
}

// Closing the panel deactivates its own entity, so whatever calls this to reopen it must not
// depend on that entity being active.
void TestingAds::togglePanel() { entity().setActive(!entity().activeSelf()); }
