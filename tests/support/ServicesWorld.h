#pragma once
#include <string>
#include <vector>

#include "engine/EngineModules.h"
#include "engine/core/ProcessState.h"
#include "scenes/BuildList.h"
#include "sdk/ads/MediationSdk.h"
#include "sdk/common/SdkJournal.h"
#include "sdk/common/SdkProfile.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/DirectAdFormats.h"
#include "support/TestWorld.h"

namespace testing_support {

// Real times of the journal entries of one name.
inline std::vector<double> journalTimes(const std::string& name) {
    std::vector<double> out;
    for (const auto& e : sdk::SdkJournal::entries())
        if (e.name == name) out.push_back(e.realTime);
    return out;
}

// Counts the three outcomes of rewarded requests while it lives.
struct RewardOutcomes {
    int gave = 0, cancelled = 0, none = 0;

    RewardOutcomes() {
        AdController::gaveRewardMethod.add(this, [this] { ++gave; });
        AdController::cancelRewardedAdMethod.add(this, [this] { ++cancelled; });
        AdController::noRewardedVideoMethod.add(this, [this] { ++none; });
    }
    ~RewardOutcomes() {
        AdController::gaveRewardMethod.remove(this);
        AdController::cancelRewardedAdMethod.remove(this);
        AdController::noRewardedVideoMethod.remove(this);
    }
    RewardOutcomes(const RewardOutcomes&) = delete;
    RewardOutcomes& operator=(const RewardOutcomes&) = delete;
    int total() const { return gave + cancelled + none; }
};

// A scripted direct-formats controller: records what reaches it and, when it takes a request,
// ends it the way a rewarded format must (through the controller's decision), one frame later.
class FakeDirectFormats : public DirectAdFormats {
  public:
    bool takes = true;
    std::vector<std::string> calls;

    FakeDirectFormats() { DirectAdFormats::setLive(this); }
    ~FakeDirectFormats() override { DirectAdFormats::setLive(nullptr); }

    bool showAd(AdType type, bool shouldUseAdBreak) override {
        calls.push_back(std::string("showAd ") + adTypeName(type) + (shouldUseAdBreak ? " true" : " false"));
        if (!takes) return false;
        const bool forReward = type == AdType::REWARD_ADMOB ||
                               (type == AdType::INTERSTITIAL_ADMOB && AdConstants::isShowingLPIntersititialReward);
        const bool noAd = type == AdType::REWARDED_INTERSTITIAL_ADMOB;
        if (forReward || noAd)
            engine::Runtime::current().dispatcher().post([noAd] {
                AdController* c = AdController::instance.get();
                if (!c) return;
                if (noAd) return c->NoAdAvailable();
                AdConstants::sawRewarded = true;
                c->DecideForReward();
                AdConstants::isShowingLPIntersititialReward = false;
            });
        return true;
    }
    void loadAd(AdType type) override { calls.push_back(std::string("loadAd ") + adTypeName(type)); }
    void ShowBannerAd(BannerAdTypes t) override { calls.push_back(std::string("ShowBannerAd ") + bannerAdTypeName(t)); }
    void HideBannerAd(BannerAdTypes t) override { calls.push_back(std::string("HideBannerAd ") + bannerAdTypeName(t)); }
    void DestroyBannerAd(BannerAdTypes t) override {
        calls.push_back(std::string("DestroyBannerAd ") + bannerAdTypeName(t));
    }
};

// The services in-process with scripted stand-ins and fresh process-wide state. bare(): only the
// ad controller on an object of its own; launched(): the plugin scene, which hands over to the
// game scene after 3 s.
class ServicesWorld : public TestWorld {
  public:
    enum class Start { bare, launched };

    explicit ServicesWorld(sdk::MediationProfile profile = {}, Start start = Start::bare) {
        engine::ProcessState::resetAll();
        engine::installEngineModules(runtime);
        // A player who agreed to ads, unless a test stores another answer before the start.
        AdConstants::setAdsConsent(true);
        sdk::MediationSdk::get().setProfile(std::move(profile));
        if (start == Start::launched) {
            // The mediated formats' world: no cold-start app-open ad holds the hop to the game.
            AppOpenAdManager::ConfigOpenApp = false;
            velmora::registerBuildList(runtime);
            runtime.loadScene("PluginScene");
        } else {
            runtime.create("AdController").add<AdController>();
        }
        frame();
    }
    ~ServicesWorld() { engine::ProcessState::resetAll(); }

    AdController& ads() { return *AdController::instance.get(); }
    sdk::MediationSdk& mediation() { return sdk::MediationSdk::get(); }
    // The mediation journal's entry names from `from` on.
    std::vector<std::string> journal(std::size_t from = 0) const {
        std::vector<std::string> out;
        const auto& all = sdk::SdkJournal::entries();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].sdk == sdk::MediationSdk::kJournalName) out.push_back(all[i].name);
        return out;
    }
    std::size_t journalSize() const { return sdk::SdkJournal::entries().size(); }
    bool journaled(const std::string& name, std::size_t from = 0) const {
        for (const auto& n : journal(from))
            if (n == name) return true;
        return false;
    }
    // Up and ready: initialised, an interstitial and a rewarded video loaded.
    void untilReady() { seconds(2.6); }
    // Moves the wall clock on without running frames.
    void clockForward(double s) { runtime.app().clock().advance(s); }
};

}  // namespace testing_support
