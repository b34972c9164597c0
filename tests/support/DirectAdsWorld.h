#pragma once
#include <string>
#include <vector>

#include "engine/EngineModules.h"
#include "engine/core/ProcessState.h"
#include "scenes/BuildList.h"
#include "sdk/ads/MediationSdk.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/common/SdkJournal.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "services/ads/AdmobAdController.h"
#include "services/ads/AppOpenAdManager.h"
#include "support/TestWorld.h"

namespace testing_support {

// The plugin scene in-process with scripted stand-ins, on a device with memory to spare and a
// player who has agreed to ads, unless a test says otherwise before start().
class DirectAdsWorld : public TestWorld {
  public:
    DirectAdsWorld() {
        engine::ProcessState::resetAll();
        engine::installEngineModules(runtime);
        velmora::registerBuildList(runtime);
        runtime.app().overrideSystemMemoryMB(4096);
        AdConstants::setAdsConsent(true);
    }
    ~DirectAdsWorld() { engine::ProcessState::resetAll(); }

    sdk::MediationProfile& mediationProfile() { return mediation_; }
    sdk::MobileAdsProfile& profile() { return mobile_; }

    void start() {
        sdk::MediationSdk::get().setProfile(mediation_);
        sdk::MobileAds::get().setProfile(mobile_);
        runtime.loadScene("PluginScene");
        frame();
    }

    AdController& ads() { return *AdController::instance.get(); }
    AdmobAdController& direct() { return *AdmobAdController::Instance.get(); }
    AppOpenAdManager& appOpen() { return AppOpenAdManager::Instance(); }

    // Real times of the mobile ads journal's entries of one name.
    static std::vector<double> times(const std::string& name) {
        std::vector<double> out;
        for (const auto& e : sdk::SdkJournal::entries())
            if (e.sdk == sdk::MobileAds::kJournalName && e.name == name) out.push_back(e.realTime);
        return out;
    }
    static int count(const std::string& name) { return static_cast<int>(times(name).size()); }

    // Out to the background and back, `away` seconds later, as a device reports it.
    void awayAndBack(double away = 1.0) {
        runtime.app().setFocused(false);
        runtime.app().setPaused(true);
        seconds(away);
        runtime.app().setPaused(false);
        runtime.app().setFocused(true);
        frames(2);
    }

  private:
    sdk::MediationProfile mediation_;
    sdk::MobileAdsProfile mobile_;
};

}  // namespace testing_support
