/*
 * Reports gameplay moments to two analytics services: level and ad events go to the second one,
 * while summary, shop and fail events go to the first. Each send runs inside a shared wrapper that
 * logs the event in orange once it has gone through, or logs an error if it throws a standard
 * exception. The first copy to wake holds the shared handle and is kept across scenes; later
 * copies destroy their entity.
 */
#include "services/analytics/GameEventManager.h"

#include <array>
#include <exception>

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/analytics/SecondAnalyticsSdk.h"
#include "services/common/EnumNames.h"

engine::Handle<GameEventManager> GameEventManager::Instance;

namespace {
const engine::ProcessState::Registration kProcessState("GameEventManager", [] { GameEventManager::Instance.reset(); });

// Names stand in the order of the enum values, as in the three tables below; a new state needs its
// name at the matching position.
constexpr std::array<const char*, 3> kLevelStates{"Started", "Completed", "Failed"};
constexpr std::array<const char*, 3> kSummaries{"Open", "Use", "NotNow"};
constexpr std::array<const char*, 4> kShopStates{"Open", "Closed", "Random", "Claimed"};
constexpr std::array<const char*, 2> kFailStates{"TimeFinished", "CrossedTheLine"};

void orange(const std::string& text) { engine::Log::info("<color=orange>" + text + "</color>"); }

// The orange line follows the send, so it appears only for a send that returned without throwing.
template <class Send>
void reported(const std::string& event, Send send) {
    try {
        send();
        orange(event);
    } catch (const std::exception& e) {
        engine::Log::error("Game event " + event + " not sent: " + e.what());
    }
}

}  // namespace

const char* levelStateName(LevelState state) { return enumName(kLevelStates, state); }

void GameEventManager::onWake() {
    if (Instance && Instance.get() != this) {
        runtime().destroy(entity());
        return;
    }
    Instance = this;
    runtime().markPersistent(entity());
}

void GameEventManager::LevelEvent(LevelState levelState, int levelNumber) {
    const std::string status = levelStateName(levelState);
    // Emitted ahead of the readiness check, so the engine event goes out even when the service
    // gets nothing.
    runtime().emit("LevelEvent", {{"level", levelNumber}, {"status", status}});
    sdk::SecondAnalyticsSdk& service = sdk::SecondAnalyticsSdk::get();
    if (!service.isInitialized()) return;
    const std::string level = std::to_string(levelNumber);
    reported("LEVEL_ANALYSIS level " + level + " status " + status, [&] {
        service.newCustomEvent("LEVEL_ANALYSIS", {{"LEVEL", level}, {"STATUS", status}});
        // Completed and Failed both end as "LevelEnded"; only the status in the event before tells
        // them apart. Failing level 7 sends "LEVEL_ANALYSIS" with "7" and "Failed", then
        // "LevelEnded".
        service.newCustomEvent(levelState == LevelState::Started ? "Started" : "LevelEnded");
    });
}

void GameEventManager::LevelSummaryEvent(LevelSummary levelSummaryState) {
    reported("LevelSummary", [&] {
        sdk::AnalyticsSdk::get().logEvent("LevelSummary", {{"Status", enumName(kSummaries, levelSummaryState)}});
    });
}

void GameEventManager::ShopEvent(ShopState shopState) {
    reported("ShopItems", [&] {
        sdk::AnalyticsSdk::get().logEvent("ShopItems", {{"Status", enumName(kShopStates, shopState)}});
    });
}

void GameEventManager::FailEvent(FailState failState, int levelNumber) {
    reported("FailLevelAnalysis", [&] {
        // The fail reason is the parameter's key and the level its value, so running out of time
        // on level 12 sends "TimeFinished" with "12".
        sdk::AnalyticsSdk::get().logEvent("FailLevelAnalysis",
                                          {{enumName(kFailStates, failState), std::to_string(levelNumber)}});
    });
}

// The given text becomes the event name as it stands, with no parameters.
void GameEventManager::AdEvent(const std::string& adType) {
    reported(adType, [&] { sdk::SecondAnalyticsSdk::get().newCustomEvent(adType); });
}
