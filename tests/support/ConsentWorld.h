#pragma once
#include <string>
#include <vector>

#include "engine/EngineModules.h"
#include "engine/core/ProcessState.h"
#include "scenes/BuildList.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/common/SdkJournal.h"
#include "sdk/consent/ConsentInformation.h"
#include "support/TestWorld.h"
#include "support/TraceQuery.h"

namespace testing_support {

// The app from its first scene in-process, with a scripted consent stand-in: the consent scene,
// the plugin scene and the game scene, as a fresh install on a device with memory to spare.
class ConsentWorld : public TestWorld {
  public:
    ConsentWorld() {
        engine::ProcessState::resetAll();
        engine::installEngineModules(runtime);
        velmora::registerBuildList(runtime);
        runtime.app().overrideSystemMemoryMB(4096);
        runtime.input().setScreenSize({1080, 1920});
    }
    ~ConsentWorld() { engine::ProcessState::resetAll(); }

    sdk::ConsentProfile& consent() { return consent_; }
    sdk::MobileAdsProfile& mobileAds() { return mobile_; }
    // What an earlier run left in the store.
    void storedAnswer(int value) { runtime.settings().setInt(sdk::ConsentInformation::kStoredAnswerKey, value); }

    void launch() {
        sdk::ConsentInformation::get().setProfile(consent_);
        sdk::MobileAds::get().setProfile(mobile_);
        runtime.loadScene("ConsentScene");
        frame();
    }

    // Run-clock times of the loads of one scene, or their game times.
    std::vector<double> loadsOf(const std::string& scene, bool gameClock = false) {
        std::vector<double> out;
        for (const std::string& line : traceLines(runtime.trace(), "sceneLoaded"))
            if (line.find("\"scene\":\"" + scene + "\"") != std::string::npos)
                out.push_back(gameClock ? traceGameTime(line) : traceTime(line));
        return out;
    }
    // Names of one SDK's journal entries, calls and callbacks alike.
    static std::vector<std::string> journal(const std::string& sdk) { return sdk::SdkJournal::names(sdk); }
    static int count(const std::string& sdk, const std::string& name) {
        int n = 0;
        for (const std::string& e : journal(sdk)) n += e == name ? 1 : 0;
        return n;
    }

  private:
    sdk::ConsentProfile consent_;
    sdk::MobileAdsProfile mobile_;
};

}  // namespace testing_support
