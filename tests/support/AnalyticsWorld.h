#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/EngineModules.h"
#include "engine/core/ProcessState.h"
#include "sdk/ads/MediationSdk.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/analytics/SecondAnalyticsSdk.h"
#include "sdk/common/SdkJournal.h"
#include "sdk/common/SdkProfile.h"
#include "services/analytics/TavixAnalysisManager.h"
#include "support/TestWorld.h"

namespace testing_support {

// One event as an analytics stand-in was given it.
struct SentEvent {
    std::string service;
    std::string name;
    nlohmann::ordered_json parameters;
    // "name=value" per parameter, in order, for comparing with a table.
    std::string text() const {
        std::string out = name;
        for (const auto& [key, value] : parameters.items())
            out += " " + key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
        return out;
    }
};

// The analytics services in-process with fresh process-wide state and the stand-ins' profiles.
class AnalyticsWorld : public TestWorld {
  public:
    explicit AnalyticsWorld(const sdk::SdkProfile& profile = {}) {
        engine::ProcessState::resetAll();
        engine::installEngineModules(runtime);
        sdk::MediationSdk::get().setProfile(profile.mediation);
        sdk::AnalyticsSdk::get().setProfile(profile.analytics);
        sdk::SecondAnalyticsSdk::get().setProfile(profile.secondAnalytics);
    }
    ~AnalyticsWorld() { engine::ProcessState::resetAll(); }

    // The hub on an object of its own; its first start-up attempt runs on the next frame.
    TavixAnalysisManager& addHub() {
        auto& hub = create("TavixAnalysisManager").add<TavixAnalysisManager>();
        frame();
        return hub;
    }
    // The hub, past its first dependency check (ready with the default profile).
    TavixAnalysisManager& readyHub() {
        TavixAnalysisManager& hub = addHub();
        seconds(0.5);
        return hub;
    }
    // The second service initialised, as its managers do when they wake.
    void initialiseSecondService() {
        sdk::SecondAnalyticsSdk::get().initialize();
        seconds(0.6);
    }

    // Events handed to the stand-ins from journal entry `from` on; one service, or all when empty.
    static std::vector<SentEvent> sent(const std::string& service = {}, std::size_t from = 0) {
        std::vector<SentEvent> out;
        const auto& all = sdk::SdkJournal::entries();
        for (std::size_t i = from; i < all.size(); ++i) {
            const auto& e = all[i];
            if (!e.call || (!service.empty() && e.sdk != service)) continue;
            const std::string parameters = e.field("parameters");
            if (parameters.empty()) continue;
            out.push_back({e.sdk, e.field("name"), nlohmann::ordered_json::parse(parameters)});
        }
        return out;
    }
    static std::vector<std::string> sentTexts(const std::string& service = {}, std::size_t from = 0) {
        std::vector<std::string> out;
        for (const auto& e : sent(service, from)) out.push_back(e.text());
        return out;
    }
    static std::size_t journalSize() { return sdk::SdkJournal::entries().size(); }
};

}  // namespace testing_support
